#pragma once
// Reading pictures back: the colours the program's jumpers are drawn in, and
// what a picture holds of them.

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSet>

// The colours of the default jumpers as they appear on screen.
inline const QRgb Black = qRgb(0, 0, 0);
inline const QRgb Grey = qRgb(0x80, 0x80, 0x80);
inline const QRgb Yellow = qRgb(0xFF, 0xFF, 0);
inline const QRgb Maroon = qRgb(0x80, 0, 0);

// The colours found in the image.
QSet<QRgb> ColoursOf(const QImage& image);

// The smallest rectangle holding every pixel of `colour` inside `area`
// (the whole image when `area` is empty); empty when there is none.
QRect BoundsOf(const QImage& image, QRgb colour, QRect area = QRect());
