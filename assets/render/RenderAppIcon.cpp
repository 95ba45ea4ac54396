// Renders the program's application icon from the card photograph: a square
// cut of the card around the communication-protocol jumpers on a tile with
// rounded corners, with the yellow highlight circle the program puts over
// those jumpers. One PNG per size a desktop menu uses.
//
//   RenderAppIcon <CardPhotograph.jpg> <output folder>
//
// writes AppIcon-48.png, AppIcon-128.png and AppIcon-256.png.

#include "JpegGraphic.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdio>

namespace {

// The place of the first highlight circle (over the port A protocol jumpers)
// in the photograph.
const QRectF Circle(108, 164, 37, 53);
const QColor Highlight(255, 214, 0);

// The part of the photograph an icon of `size` shows: the small icon shows
// less of the card around the circle, so that the jumpers stay visible.
QRect Cut(int size)
{
    const int side = size >= 128 ? 200 : 128;
    return QRect(0, 0, side, side).translated(QPoint(130, 194) - QPoint(side / 2, side / 2));
}

QImage RenderIcon(const QImage& photo, int size)
{
    const QRect cut = Cut(size);
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    const double margin = size / 16.0;
    const QRectF tile(margin, margin, size - 2 * margin, size - 2 * margin);
    QPainterPath outline;
    outline.addRoundedRect(tile, tile.width() * 0.16, tile.width() * 0.16);

    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling the cut down first averages whole areas of it, which keeps the
    // small sizes free of moiré.
    const QImage card = photo.copy(cut).scaled(tile.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setClipPath(outline);
    painter.drawImage(tile.topLeft(), card);
    painter.setClipping(false);
    painter.setPen(QPen(QColor(0, 40, 16, 160), std::max(1.0, size / 96.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);

    const double scale = tile.width() / cut.width();
    const QPointF centre = tile.topLeft() + (Circle.center() - QPointF(cut.topLeft())) * scale;
    const QSizeF ring = Circle.size() * scale * 1.35;
    const double width = std::max(2.0, size / 22.0);
    painter.setPen(QPen(QColor(0, 0, 0, 110), width + 2 * std::max(1.0, size / 128.0)));
    painter.drawEllipse(centre, ring.width() / 2, ring.height() / 2);
    painter.setPen(QPen(Highlight, width));
    painter.drawEllipse(centre, ring.width() / 2, ring.height() / 2);
    return icon;
}

} // namespace

int main(int argc, char* argv[])
{
    // Drawing needs a GUI application, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <CardPhotograph.jpg> <output folder>\n", argv[0]);
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QImage photo;
    try {
        photo = TJpegGraphic(input.readAll()).Image();
    } catch (const JpegError& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    for (int size : {48, 128, 256}) {
        const QString name = QString("%1/AppIcon-%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        if (!RenderIcon(photo, size).save(name)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
        std::printf("%s\n", qPrintable(name));
    }
    return 0;
}
