/*
 * Builds test rectangles and reads drawn pictures back pixel by pixel, so that tests can compare
 * rings, colour counts and quarter turns with exact values.
 */
#include "JumperFixture.h"

#include <QTransform>

QRect Box(int x1, int y1, int x2, int y2)
{
    // QRect's corner constructor takes the last pixel inside, so Box(16, 12, 28, 24) ends at (27,
    // 23) and measures 12 x 12.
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
    // The orientation's numeric value picks the angle, so the table's order must match the enum's.
    return upright.transformed(QTransform().rotate(angle[orientation])).convertToFormat(QImage::Format_RGB32);
}
