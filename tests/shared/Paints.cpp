/*
 * Grabs widgets as images and observes their paint events through event filters that return false,
 * so painting goes on as usual. Repaints() builds on PaintPending(), and that on PaintedRegion:
 * the forced repaint of a one-pixel witness marks the moment when earlier update requests have
 * been painted too.
 */
#include "Paints.h"

#include <QEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>

QImage Picture(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage OnScreen(QWidget* widget)
{
    QWidget* window = widget->window();
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
    return shown.copy(QRect(widget->mapTo(window, QPoint()), widget->size())).convertToFormat(QImage::Format_RGB32);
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

PaintedRegion::PaintedRegion(QWidget* widget)
    : QObject(widget)
{
    widget->installEventFilter(this);
}

bool PaintedRegion::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        Region += static_cast<QPaintEvent*>(event)->region();
    return false;
}

// Has no parent, unlike the two filters above, so its creator decides how long it watches.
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

bool PaintPending(QWidget* widget)
{
    // A stack object may have the widget as parent here: destroyed first, it leaves the widget's
    // children by itself.
    PaintedRegion painted(widget);
    widget->update();
    return QTest::qWaitFor([&] { return !painted.Region.isEmpty(); });
}

bool Repaints(QWidget* widget, const std::function<void()>& change)
{
    // A witness in the window's corner is repainted after the change, and
    // with it whatever the change asked to repaint.
    QWidget* window = widget->window();
    QWidget witness(window);
    witness.setGeometry(window->width() - 1, window->height() - 1, 1, 1);
    witness.show();
    // Paints what was already pending before the change, so that it is not counted as the change's
    // effect.
    const bool flushed = PaintPending(&witness);
    PaintedRegion painted(widget);
    change();
    const bool repainted = PaintPending(&witness);
    if (!flushed || !repainted)
        qFatal("the window was not repainted");
    return !painted.Region.isEmpty();
}
