#include "TJumperCanvas.h"

#include "Rounding.h"

#include <algorithm>

TJumperCanvas::TJumperCanvas(QImage& picture, QSize size, qreal ratio)
    : picture_(picture)
    , size_(size)
    , ratio_(ratio)
    , outlineWidth_(std::max(1, Scaled(1)))
{
    const QSize device(Scaled(size.width()), Scaled(size.height()));
    if (picture_.size() != device)
        picture_ = QImage(device, QImage::Format_RGB32);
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
    FillRectangle(picture_, Scaled(box), outline, fill, outlineWidth_);
}

void TJumperCanvas::RoundRect(TBox box, int corner, QRgb outline, QRgb fill)
{
    FillRoundRect(picture_, Scaled(box), Scaled(corner), outline, fill, outlineWidth_);
}

void TJumperCanvas::Ellipse(TBox box, QRgb fill)
{
    FillEllipse(picture_, Scaled(box), fill);
}
