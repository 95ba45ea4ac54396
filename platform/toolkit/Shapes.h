#pragma once
// The filled shapes of the drawing code, rasterised exactly and without
// antialiasing. A box (x1, y1)-(x2, y2) covers the pixels x1 <= x < x2 and
// y1 <= y < y2; the right and bottom edges are not part of it. Outlines lie
// on the shape's outermost pixels: `thickness` pixels wide (one unless told),
// they are the pixels of the shape within that distance of a pixel outside it.
// Pixels outside the image are clipped; an empty box draws nothing.

#include <QRgb>

class QImage;

struct TBox {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// The box filled with `fill`, outlined in `outline` on x1, x2 - 1, y1 and y2 - 1.
void FillRectangle(QImage& image, TBox box, QRgb outline, QRgb fill, int thickness = 1);

// Like FillRectangle, with each corner rounded along a quarter of an ellipse
// `corner` pixels wide and high (at most the box's own size).
void FillRoundRect(QImage& image, TBox box, int corner, QRgb outline, QRgb fill, int thickness = 1);

// The ellipse inscribed in the box, filled with `fill`, without an outline.
void FillEllipse(QImage& image, TBox box, QRgb fill);
