#pragma once

#include "Shapes.h"

#include <QImage>
#include <QSize>

// The layout picture of a jumper at the screen's device resolution. Shapes
// are given in the jumper's own pixels and drawn with every coordinate, the
// corner size and the outline width multiplied by the device pixel ratio and
// rounded to the nearest integer, halves to the even neighbour. At a ratio
// of one the shapes are drawn exactly as given.
class TJumperCanvas
{
public:
    // Makes `picture` the device size of a `size` jumper (size in the
    // jumper's pixels); its contents are left to the shapes drawn over them.
    TJumperCanvas(QImage& picture, QSize size, qreal ratio);

    // The picture's size in the jumper's pixels.
    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }

    void Rectangle(TBox box, QRgb outline, QRgb fill);
    void RoundRect(TBox box, int corner, QRgb outline, QRgb fill);
    void Ellipse(TBox box, QRgb fill);

private:
    int Scaled(int measure) const;
    TBox Scaled(TBox box) const;

    QImage& picture_;
    QSize size_;
    qreal ratio_;
    int outlineWidth_;
};
