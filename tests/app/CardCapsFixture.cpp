#include "CardCapsFixture.h"

#include "CardPhotographRenderer.h"
#include "JumperNames.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"

#include <QImage>

#include <algorithm>
#include <utility>

namespace {

// Whether a cap lies in `Place` (pixels of the photograph), in a picture of
// `Scale` pixels per pixel of the photograph: a third of it is bluer than
// red, as only the caps are on the card, also under the yellow that a circle
// lays over them and where its ring crosses them.
bool Capped(const QImage& Picture, qreal Scale, const QRectF& Place)
{
    const QRect pixels = QRectF(Place.topLeft() * Scale, Place.size() * Scale).toAlignedRect() & Picture.rect();
    int blue = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb pixel = Picture.pixel(x, y);
            blue += qBlue(pixel) - qRed(pixel) > 12 ? 1 : 0;
        }
    }
    return !pixels.isEmpty() && blue * 3 >= pixels.width() * pixels.height();
}

// The middle of a row's height across `Span`: the neighbouring rows' caps
// and JPEG's blur stay outside it.
QRectF RowMiddle(const TJumperBlock& Block, int Row, std::pair<qreal, qreal> Span)
{
    const qreal pitch = Block.Area.height() / Block.Rows;
    const qreal middle = Block.Pin(Row, 0).y();
    return QRectF(QPointF(Span.first, middle - pitch / 4), QPointF(Span.second, middle + pitch / 4));
}

} // namespace

QString CapOnCard(const QImage& Picture, qreal Scale, const TCustomJumper* Jumper, const QString& Marking)
{
    const QList<TJumperBlock>& blocks = JumperBlocks();
    const auto block = std::find_if(blocks.begin(), blocks.end(),
                                    [&](const TJumperBlock& drawn) { return drawn.Names.contains(Marking); });
    if (block == blocks.end())
        return "no block";
    // A block of several names has a row for each; rows of alike jumpers
    // stand in the block's rows.
    const int row = int(block->Names.indexOf(Marking)) + std::max(0, JumperRow(Jumper) - 1);
    const QRectF first = block->CapPlace({row, 0});
    if (block->Columns == 2)
        return Capped(Picture, Scale, RowMiddle(*block, row, {first.left(), first.right()})) ? "cap" : "open";
    // Each side is read where only its own cap can lie.
    const QRectF second = block->CapPlace({row, 1});
    const bool left = Capped(Picture, Scale, RowMiddle(*block, row, {first.left(), second.left()}));
    const bool right = Capped(Picture, Scale, RowMiddle(*block, row, {first.right(), second.right()}));
    return left && right ? "both" : left ? "left" : right ? "right" : "open";
}

QString CapOfJumper(const TCustomJumper* Jumper)
{
    if (const auto* two = qobject_cast<const TTwoJumper*>(Jumper))
        return two->Closed() ? "cap" : "open";
    switch (qobject_cast<const TThreeJumper*>(Jumper)->JumperState()) {
    case jsLeft: return "left";
    case jsRight: return "right";
    case jsOpen: break;
    }
    return "open";
}
