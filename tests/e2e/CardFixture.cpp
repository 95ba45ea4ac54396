/*
 * Holds screenshots of the card against its photograph by counting differing pixels, so 0 means a
 * match. Photograph supplies the decoded reference, PhotographMismatches compares the whole board
 * outside the excluded areas, and NormalLookMismatches compares a single circle with the
 * photograph as NormalLook tints it.
 */
#include "CardFixture.h"

#include "Colors.h"
#include "DenseScreen.h"
#include "JpegGraphic.h"
#include "TBoardHighlight.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>

namespace Card {

QImage Photograph(int ratio)
{
    QFile file(ratio == 1 ? QString(CARD_PHOTOGRAPH) : QString(CARD_PHOTOGRAPH).replace(".jpg", "@2x.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return TJpegGraphic(file.readAll()).Image().convertToFormat(QImage::Format_RGB32);
}

namespace {

// The largest difference of the two colours in one of their channels.
int ChannelDifference(QRgb a, QRgb b)
{
    // For example, (255, 255, 0) against (250, 255, 3) gives 5, the difference in red.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

} // namespace

int PhotographMismatches(const QImage& shot, const QImage& photo, QPoint origin, const QList<QRect>& covers,
                         const Comparison& comparison)
{
    const QRect screen = shot.rect();
    QList<QRect> circles;
    if (!comparison.withCircles) {
        for (const QRect& circle : Circles)
            circles << InDevicePixels(circle, comparison.ratio);
    }
    int mismatches = 0;
    for (int y = 0; y < photo.height(); y += comparison.step) {
        for (int x = 0; x < photo.width(); x += comparison.step) {
            const QPoint at = origin + QPoint(x, y);
            const auto inCircle = [&](const QRect& circle) { return circle.contains(x, y); };
            // Covers are in screen coordinates, circles in the photograph's: with origin (164,
            // 123), photograph pixel (0, 0) is looked up in the covers as (164, 123).
            const auto covered = [&](const QRect& cover) { return cover.contains(at); };
            if (std::any_of(circles.begin(), circles.end(), inCircle)
                || std::any_of(covers.begin(), covers.end(), covered))
                continue;
            // The bounds are checked first because pixel() needs a position inside the image; a
            // photograph pixel beyond the shot counts as a mismatch.
            if (!screen.contains(at) || ChannelDifference(shot.pixel(at), photo.pixel(x, y)) > comparison.tolerance)
                ++mismatches;
        }
    }
    return mismatches;
}

QImage NormalLook(QImage beneath)
{
    TBoardHighlight::TintEllipse(beneath, MakeColor(0xFF, 0xFF, 0x00), 0.5f, false);
    return beneath;
}

int NormalLookMismatches(const QImage& shot, const QImage& photo, QPoint origin, const QRect& circle)
{
    const QImage expected = NormalLook(photo.copy(circle));
    int mismatches = 0;
    for (int y = 0; y < circle.height(); ++y) {
        for (int x = 0; x < circle.width(); ++x) {
            // The expected image is cut to the circle and starts at (0, 0), so the shot's position
            // adds the circle's corner: for RTSA, origin + (466, 93).
            const QPoint at = origin + circle.topLeft() + QPoint(x, y);
            if (!shot.rect().contains(at) || shot.pixel(at) != expected.pixel(x, y))
                ++mismatches;
        }
    }
    return mismatches;
}

} // namespace Card
