/*
 * Scans images pixel by pixel, to collect their colours or to bound one of them.
 */
#include "Pictures.h"

QSet<QRgb> ColoursOf(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours << image.pixel(x, y);
    return colours;
}

QRect BoundsOf(const QImage& image, QRgb colour, QRect area)
{
    if (area.isEmpty())
        area = image.rect();
    // An area wholly outside the image becomes empty here, so the loops do not run.
    area &= image.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}
