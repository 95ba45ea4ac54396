#include "JumperFixture.h"

#include <QEvent>
#include <QTest>
#include <QTransform>
#include <QWidget>

QImage Picture(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect Box(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

bool RingIs(const QImage& image, QRect rect, QRgb colour)
{
    for (int x = rect.left(); x <= rect.right(); ++x)
        if (image.pixel(x, rect.top()) != colour || image.pixel(x, rect.bottom()) != colour)
            return false;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        if (image.pixel(rect.left(), y) != colour || image.pixel(rect.right(), y) != colour)
            return false;
    return true;
}

int CountOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

QImage Turned(const QImage& upright, TOrientationType orientation)
{
    // Qt turns clockwise for positive angles (y grows downwards); turns by
    // quarter turns copy pixels without resampling.
    const int angle[] = {0, 180, -90, 90};
    return upright.transformed(QTransform().rotate(angle[orientation])).convertToFormat(QImage::Format_RGB32);
}

PaintCounter::PaintCounter(QWidget* widget)
    : QObject(widget)
{
    widget->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++Count;
    return false;
}

PaintWatcher::PaintWatcher(QWidget* widget, std::function<void()> painted)
    : painted_(std::move(painted))
{
    widget->installEventFilter(this);
}

bool PaintWatcher::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        painted_();
    return false;
}

bool Repaints(QWidget* widget, const std::function<void()>& change)
{
    // A witness in the window's corner is repainted after the change. Its
    // repaint flushes every pending repaint of the window, so by then the
    // widget has been painted if the change asked for it.
    QWidget* window = widget->window();
    QWidget witness(window);
    witness.setGeometry(window->width() - 1, window->height() - 1, 1, 1);
    auto* witnessPaints = new PaintCounter(&witness);
    auto* paints = new PaintCounter(widget);
    witness.show();
    const bool flushed = QTest::qWaitFor([&] { return witnessPaints->Count > 0; });
    paints->Count = 0;
    witnessPaints->Count = 0;
    change();
    witness.update();
    const bool repainted = QTest::qWaitFor([&] { return witnessPaints->Count > 0; });
    const bool result = paints->Count > 0;
    delete paints;
    if (!flushed || !repainted)
        qFatal("the window was not repainted");
    return result;
}
