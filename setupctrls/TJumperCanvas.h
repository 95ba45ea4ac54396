#pragma once

#include "Shapes.h"

#include <QImage>
#include <QSize>

class QPainter;

// The layout picture of a jumper at the screen's device resolution. Shapes
// are given in the jumper's own pixels and drawn with every coordinate, the
// corner size and the outline width multiplied by the device pixel ratio and
// rounded to the nearest integer, halves to the even neighbour. At a ratio
// of one the shapes are drawn exactly as given.
//
// On paper the same shapes are drawn as outlines and fills of a painter, in
// the jumper's own pixels, which the painter's transformation scales: a
// printed or PDF jumper stays sharp at any size.
class TJumperCanvas
{
public:
    // Makes `picture` the device size of a `size` jumper (size in the
    // jumper's pixels); its contents are left to the shapes drawn over them.
    TJumperCanvas(QImage& picture, QSize size, qreal ratio);
    // Draws a `size` jumper's shapes with `painter`, its top left at (0, 0).
    TJumperCanvas(QPainter& painter, QSize size);

    // The picture's size in the jumper's pixels.
    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }

    void Rectangle(TBox box, QRgb outline, QRgb fill);
    void RoundRect(TBox box, int corner, QRgb outline, QRgb fill);
    void Ellipse(TBox box, QRgb fill);

private:
    int Scaled(int measure) const;
    TBox Scaled(TBox box) const;

    QImage* picture_ = nullptr;
    QPainter* painter_ = nullptr;
    QSize size_;
    qreal ratio_;
    int outlineWidth_;
};
