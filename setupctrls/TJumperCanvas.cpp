/*
 * Draws a jumper's rectangles, rounded rectangles and ellipses to one of two targets, chosen by
 * the constructor. With a painter, shapes go out as vector fills and one-unit outlines in the
 * jumper's own coordinates; without one, the coordinates are scaled first and the image's pixels
 * are filled. The image or painter is kept by pointer, so it has to outlive the canvas.
 */
#include "TJumperCanvas.h"

#include "Rounding.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The area a shape covers, and the line along its outermost pixels that the
// outline takes: one pixel wide, drawn half a pixel inside the area.
QRectF Area(TBox box)
{
    return QRectF(box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1);
}

QRectF OutlineLine(TBox box)
{
    // A box from 0 to 10 gives a line from 0.5 to 9.5, whose pen covers 0 to 1 and 9 to 10, all
    // inside the fill.
    return Area(box).adjusted(0.5, 0.5, -0.5, -0.5);
}

} // namespace

// Scaled reads ratio_, so ratio_ must stay declared before outlineWidth_.
TJumperCanvas::TJumperCanvas(QImage& picture, QSize size, qreal ratio)
    : picture_(&picture)
    , size_(size)
    , ratio_(ratio)
    , outlineWidth_(std::max(1, Scaled(1)))
{
    const QSize device(Scaled(size.width()), Scaled(size.height()));
    if (picture.size() != device)
        picture = QImage(device, QImage::Format_RGB32);
}

TJumperCanvas::TJumperCanvas(QPainter& painter, QSize size)
    : painter_(&painter)
    , size_(size)
    , ratio_(1)
    , outlineWidth_(1)
{
}

int TJumperCanvas::Scaled(int measure) const
{
    return RoundHalfEven(measure * ratio_);
}

TBox TJumperCanvas::Scaled(TBox box) const
{
    return {Scaled(box.x1), Scaled(box.y1), Scaled(box.x2), Scaled(box.y2)};
}

void TJumperCanvas::Rectangle(TBox box, QRgb outline, QRgb fill)
{
    if (!painter_) {
        FillRectangle(*picture_, Scaled(box), outline, fill, outlineWidth_);
        return;
    }
    painter_->fillRect(Area(box), QColor(fill));
    painter_->setPen(QPen(QColor(outline), 1));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(OutlineLine(box));
}

void TJumperCanvas::RoundRect(TBox box, int corner, QRgb outline, QRgb fill)
{
    if (!painter_) {
        FillRoundRect(*picture_, Scaled(box), Scaled(corner), outline, fill, outlineWidth_);
        return;
    }
    // The corner size is a diameter, limited to the shorter side: 10 on a 20 by 6 box gives a
    // radius of 3.
    const qreal radius = std::min({qreal(corner), Area(box).width(), Area(box).height()}) / 2;
    QPainterPath area;
    area.addRoundedRect(Area(box), radius, radius);
    painter_->fillPath(area, QColor(fill));
    painter_->setPen(QPen(QColor(outline), 1));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRoundedRect(OutlineLine(box), radius - 0.5, radius - 0.5);
}

void TJumperCanvas::Ellipse(TBox box, QRgb fill)
{
    if (!painter_) {
        FillEllipse(*picture_, Scaled(box), fill);
        return;
    }
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(QColor(fill));
    painter_->drawEllipse(Area(box));
}
