#include "Shapes.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdint>

namespace {

// Twice the distance of the centre of pixel `p` from the point at half of
// `twiceCentre`; doubling keeps every measure an exact integer.
std::int64_t TwiceOffset(int p, int twiceCentre)
{
    return std::int64_t(2) * p + 1 - twiceCentre;
}

// Whether a pixel centre at twice-offsets (dx, dy) from an ellipse's centre
// lies inside the ellipse of the given (whole) width and height.
bool InsideEllipse(std::int64_t dx, std::int64_t dy, std::int64_t width, std::int64_t height)
{
    return dx * dx * height * height + dy * dy * width * width <= width * width * height * height;
}

bool IsEmpty(TBox box)
{
    return box.x2 <= box.x1 || box.y2 <= box.y1;
}

// Whether a pixel outside the shape lies within `thickness` of pixel (x, y),
// counting the offsets (dx, dy) with dx * dx + dy * dy <= thickness * thickness;
// for a thickness of one these are the left, right, upper and lower neighbours.
template <typename Member>
bool NearOutside(int x, int y, int thickness, const Member& member)
{
    for (int dy = -thickness; dy <= thickness; ++dy) {
        for (int dx = -thickness; dx <= thickness; ++dx) {
            if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= thickness * thickness && !member(x + dx, y + dy))
                return true;
        }
    }
    return false;
}

// Fills the pixels of the shape inside the image; with an outline of
// `thickness` above 0, those near a pixel outside the shape take `outline`.
// `inside(x, y)` says whether pixel (x, y) belongs to the shape; it is only
// asked for pixels of the box, several times for each (a template, so that
// the question is not a call through a pointer per pixel).
template <typename Inside>
void FillShape(QImage& image, TBox box, const Inside& inside, int thickness, QRgb outline, QRgb fill)
{
    if (IsEmpty(box))
        return;
    const QRect visible = QRect(QPoint(box.x1, box.y1), QPoint(box.x2 - 1, box.y2 - 1)) & image.rect();
    if (visible.isEmpty())
        return;
    auto member = [&](int x, int y) { return x >= box.x1 && x < box.x2 && y >= box.y1 && y < box.y2 && inside(x, y); };
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = visible.left(); x <= visible.right(); ++x) {
            if (!inside(x, y))
                continue;
            const bool edge = thickness > 0 && NearOutside(x, y, thickness, member);
            line[x] = edge ? outline : fill;
        }
    }
}

// The offset of pixel `p` from the centre of the corner ellipse of its side,
// or 0 when the pixel lies between the two corner ellipses' centres.
std::int64_t CornerOffset(int p, int start, int end, int corner)
{
    const std::int64_t near = TwiceOffset(p, 2 * start + corner);
    if (near < 0)
        return near;
    const std::int64_t far = TwiceOffset(p, 2 * end - corner);
    return far > 0 ? far : 0;
}

} // namespace

void FillRectangle(QImage& image, TBox box, QRgb outline, QRgb fill, int thickness)
{
    FillShape(
        image, box, [](int, int) { return true; }, thickness, outline, fill);
}

void FillRoundRect(QImage& image, TBox box, int corner, QRgb outline, QRgb fill, int thickness)
{
    const int width = std::clamp(corner, 0, box.x2 - box.x1);
    const int height = std::clamp(corner, 0, box.y2 - box.y1);
    auto inside = [&](int x, int y) {
        const std::int64_t dx = CornerOffset(x, box.x1, box.x2, width);
        const std::int64_t dy = CornerOffset(y, box.y1, box.y2, height);
        return dx == 0 || dy == 0 || InsideEllipse(dx, dy, width, height);
    };
    FillShape(image, box, inside, thickness, outline, fill);
}

void FillEllipse(QImage& image, TBox box, QRgb fill)
{
    const int width = box.x2 - box.x1;
    const int height = box.y2 - box.y1;
    auto inside = [&](int x, int y) {
        return InsideEllipse(TwiceOffset(x, box.x1 + box.x2), TwiceOffset(y, box.y1 + box.y2), width, height);
    };
    FillShape(image, box, inside, 0, 0, fill);
}
