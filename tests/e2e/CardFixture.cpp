#include "CardFixture.h"

#include "Colors.h"
#include "JpegGraphic.h"
#include "TBoardHighlight.h"

#include <QFile>

#include <algorithm>

namespace Card {

QImage Photograph()
{
    QFile file(CARD_PHOTOGRAPH);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return TJpegGraphic(file.readAll()).Image().convertToFormat(QImage::Format_RGB32);
}

int PhotographMismatches(const QImage& shot, const QImage& photo, QPoint origin, const QList<QRect>& covers)
{
    const QRect screen = shot.rect();
    int mismatches = 0;
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            const QPoint at = origin + QPoint(x, y);
            const auto inCircle = [&](const QRect& circle) { return circle.contains(x, y); };
            const auto covered = [&](const QRect& cover) { return cover.contains(at); };
            if (std::any_of(Circles.begin(), Circles.end(), inCircle)
                || std::any_of(covers.begin(), covers.end(), covered))
                continue;
            if (!screen.contains(at) || shot.pixel(at) != photo.pixel(x, y))
                ++mismatches;
        }
    }
    return mismatches;
}

int NormalLookMismatches(const QImage& shot, const QImage& photo, QPoint origin, const QRect& circle)
{
    QImage expected = photo.copy(circle);
    TBoardHighlight::TintEllipse(expected, MakeColor(0xFF, 0xFF, 0x00), 0.5f, false);
    int mismatches = 0;
    for (int y = 0; y < circle.height(); ++y) {
        for (int x = 0; x < circle.width(); ++x) {
            const QPoint at = origin + circle.topLeft() + QPoint(x, y);
            if (!shot.rect().contains(at) || shot.pixel(at) != expected.pixel(x, y))
                ++mismatches;
        }
    }
    return mismatches;
}

} // namespace Card
