#pragma once
// Helpers for reading the jumpers' and panels' pictures back in tests.

#include "Colors.h"
#include "JumperTypes.h"
#include "Paints.h"
#include "Pictures.h"

#include <QImage>
#include <QRect>
#include <QRgb>

// The background of jumpers that are not on a radio panel.
inline QRgb Face()
{
    return ColorToRgb(clBtnFace);
}

// The box (x1, y1)-(x2, y2), right and bottom edges excluded.
QRect Box(int x1, int y1, int x2, int y2);

// Whether every pixel on the outermost ring of `rect` has `colour`.
bool RingIs(const QImage& image, QRect rect, QRgb colour);

// How many pixels of the image have `colour`.
int CountOf(const QImage& image, QRgb colour);

// The upright picture turned as a jumper of `orientation` shows it, made
// independently of the jumper's own turning.
QImage Turned(const QImage& upright, TOrientationType orientation);
