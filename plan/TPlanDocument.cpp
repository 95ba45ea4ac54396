#include "TPlanDocument.h"

#include "CardPhotographRenderer.h"
#include "Colors.h"
#include "JumperNames.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TCustomJumper.h"
#include "TJumperPlan.h"
#include "TRadioPanel.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <optional>

namespace {

// The layout, in its own pixels: a column 600 pixels wide (the photograph's
// width) with a margin of 20 on each side.
constexpr qreal Margin = 20;
constexpr qreal TitleHeight = 26;
constexpr qreal LineHeight = 17;
constexpr qreal GroupGap = 14;
// A section's heading and its "On the card" line, above its jumpers.
constexpr qreal SectionHeadHeight = 2 * LineHeight + 4;
constexpr qreal AreaPadding = 4;
constexpr int BadgeSize = 15;
// The legend: a row for each mark, its sample first, then its meaning.
constexpr int LegendLines = 5;
constexpr qreal LegendRow = 22;
constexpr qreal LegendText = 70;
// The overview is drawn for the page's own dots up to this fineness: finer
// dots of a printer make the picture larger, not sharper to the eye.
constexpr qreal FinestDotsPerInch = 300;

// A picture Qt cannot get the memory for comes back null, and painting on
// it paints nothing without a word: the plan would lose its photograph or
// its picture and still pass for whole.
QImage Allocated(QImage Picture)
{
    if (Picture.isNull())
        throw std::bad_alloc();
    return Picture;
}

QFont FontOf(int PixelSize, bool Bold = false)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(PixelSize);
    font.setBold(Bold);
    return font;
}

// A white disc with a group's number.
void PaintNumber(QPainter& Painter, const QRectF& Badge, int Number)
{
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(Qt::black, 1));
    Painter.setBrush(Qt::white);
    Painter.drawEllipse(Badge);
    Painter.setFont(FontOf(10, true));
    Painter.drawText(Badge, Qt::AlignCenter, QString::number(Number));
    Painter.restore();
}

// The cap a drawn jumper puts on `Row` of its block: a two-pin jumper's over
// both pins, a three-pin jumper's over pins 1-2 or 2-3; none where it is open.
std::optional<TJumperCap> CapOf(const TCustomJumper* Jumper, int Row)
{
    if (const auto* two = qobject_cast<const TTwoJumper*>(Jumper))
        return two->Closed() ? std::optional(TJumperCap{Row, 0}) : std::nullopt;
    const TJumperState state = qobject_cast<const TThreeJumper*>(Jumper)->JumperState();
    if (state == jsOpen)
        return std::nullopt;
    return TJumperCap{Row, state == jsLeft ? 0 : 1};
}

// The card's blocks with their caps where the plan's sections set them: a
// jumper stands for a row of each block its markings name, the block's
// first or, for jumpers in rows, its own.
QList<TJumperBlock> BlocksAsPlanned(const TJumperPlan& Plan)
{
    QList<TJumperBlock> blocks = JumperBlocks();
    for (const TPlanGroup& group : Plan.Groups()) {
        for (const TCustomJumper* jumper : group.Jumpers) {
            if (!jumper->isEnabled())
                continue; // drawn here, set in the section that holds it enabled
            for (const QString& marking : jumper->Markings()) {
                const auto block = std::find_if(blocks.begin(), blocks.end(),
                                                [&](const TJumperBlock& b) { return b.Names.contains(marking); });
                if (block == blocks.end())
                    continue;
                const int row = int(block->Names.indexOf(marking)) + std::max(0, JumperRow(jumper) - 1);
                block->Caps.removeIf([row](const TJumperCap& cap) { return cap.Row == row; });
                if (const std::optional<TJumperCap> cap = CapOf(jumper, row))
                    block->Caps << *cap;
            }
        }
    }
    return blocks;
}

// How far `Point` is from the ring that `Circle` draws, the ellipse filling it.
qreal DistanceToRing(QPointF Point, const QRectF& Circle)
{
    constexpr int Steps = 90;
    qreal nearest = std::numeric_limits<qreal>::max();
    for (int i = 0; i < Steps; ++i) {
        const qreal angle = 2 * M_PI * i / Steps;
        const QPointF on =
            Circle.center() + QPointF(Circle.width() / 2 * std::cos(angle), Circle.height() / 2 * std::sin(angle));
        nearest = std::min(nearest, QLineF(Point, on).length());
    }
    return nearest;
}

// The places a number may take around its circle, clear of the ring: the
// top right first, where the eye looks for it, then ever further round
// either side, every 15 degrees, then a little further out.
QList<QRectF> BadgeCandidates(const QRectF& Circle)
{
    QList<QRectF> candidates;
    for (const qreal clearance : {1.0, 4.0, 8.0, 12.0}) {
        const qreal reach = BadgeSize / 2.0 + clearance;
        for (int step = 0; step < 24; ++step) {
            const int turn = (step + 1) / 2 * (step % 2 ? 1 : -1);
            const qreal angle = qDegreesToRadians(-45.0 + 15.0 * turn);
            const QPointF centre = Circle.center()
                                   + QPointF((Circle.width() / 2 + reach) * std::cos(angle),
                                             (Circle.height() / 2 + reach) * std::sin(angle));
            candidates << QRectF(centre - QPointF(BadgeSize / 2.0, BadgeSize / 2.0), QSizeF(BadgeSize, BadgeSize));
        }
    }
    return candidates;
}

// What a number must not cover on the card: what it prints beside its
// blocks, with a pixel around, and the circles, whose caps it would hide.
struct TKeepClear {
    QList<QRectF> Printed;
    QList<const TBoardHighlight*> Circles;
};

TKeepClear KeepClear(const TJumperPlan& Plan)
{
    TKeepClear clear;
    for (const QList<TPrintedMarking>* markings : {&PlaceMarkings(), &PinMarkings()}) {
        for (const TPrintedMarking& marking : *markings)
            clear.Printed << marking.Bounds().adjusted(-1, -1, 1, 1);
    }
    for (const TPlanGroup& group : Plan.Groups())
        clear.Circles << group.Circles;
    return clear;
}

// Whether a number may stand at `Place` beside `Circle`: within `Room`, on
// nothing to keep clear and no number placed before, and nearer to its own
// ring than to any other.
bool BadgeFits(const QRectF& Place, const TBoardHighlight* Circle, const TKeepClear& Clear,
               const QList<TPlanDocument::TBadge>& Placed, const QRectF& Room)
{
    if (!Room.contains(Place))
        return false;
    const auto meets = [&](const QRectF& other) { return other.intersects(Place); };
    if (std::any_of(Clear.Printed.begin(), Clear.Printed.end(), meets))
        return false;
    for (const TPlanDocument::TBadge& badge : Placed) {
        if (meets(badge.Place.adjusted(-1, -1, 1, 1)))
            return false;
    }
    const qreal own = DistanceToRing(Place.center(), Circle->geometry());
    for (const TBoardHighlight* other : Clear.Circles) {
        if (meets(other->geometry()) || (other != Circle && DistanceToRing(Place.center(), other->geometry()) <= own))
            return false;
    }
    return true;
}

// Where the number of the group that sets a jumper stands: right of it.
QRectF SetterBadge(const QRectF& Jumper)
{
    return QRectF(Jumper.right() + 3, Jumper.center().y() - BadgeSize / 2.0, BadgeSize, BadgeSize);
}

// A jumper that another group sets, faded, with that group's number beside it.
void PaintSetElsewhere(QPainter& Painter, const QRectF& Jumper, int Number)
{
    Painter.fillRect(Jumper, QColor(255, 255, 255, 150));
    PaintNumber(Painter, SetterBadge(Jumper), Number);
}

// The group's jumpers and labels with the numbers beside the jumpers that
// other groups set.
QRect DrawnArea(const TPlanGroup& Group)
{
    QRect area = Group.Area;
    for (const TCustomJumper* jumper : Group.SetIn.keys())
        area |= SetterBadge(jumper->geometry()).toAlignedRect();
    return area;
}

// The height the group's jumpers take in its section, with their padding.
qreal JumpersHeight(const TPlanGroup& Group)
{
    return Group.Area.isEmpty() ? 0 : DrawnArea(Group).height() + 2 * AreaPadding + 6;
}

} // namespace

TPlanDocument::TPlanDocument(const TJumperPlan& Plan)
    : FPlan(Plan)
{
}

QImage TPlanDocument::Overview(qreal Ratio) const
{
    QImage picture = Allocated(RenderCard(BlocksAsPlanned(FPlan), Ratio));
    QPainter painter(&picture);
    for (const TPlanGroup& group : FPlan.Groups()) {
        for (const TBoardHighlight* circle : group.Circles) {
            const QRect place(circle->geometry().topLeft() * Ratio, circle->size() * Ratio);
            QImage ring = picture.copy(place);
            circle->TintRing(ring);
            painter.drawImage(place.topLeft(), ring);
        }
    }
    painter.scale(Ratio, Ratio);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const TBadge& badge : Badges())
        PaintNumber(painter, badge.Place, badge.Number);
    return picture;
}

QList<TPlanDocument::TBadge> TPlanDocument::Badges() const
{
    const QRectF room(0, 0, FPlan.Board()->Picture()->Width(), FPlan.Board()->Picture()->Height());
    const TKeepClear clear = KeepClear(FPlan);
    QList<TBadge> badges;
    for (const TPlanGroup& group : FPlan.Groups()) {
        for (const TBoardHighlight* circle : group.Circles) {
            const QList<QRectF> candidates = BadgeCandidates(circle->geometry());
            const auto fits = std::find_if(candidates.begin(), candidates.end(), [&](const QRectF& place) {
                return BadgeFits(place, circle, clear, badges, room);
            });
            // Where nothing fits, the number stands where the eye looks first.
            badges << TBadge{group.Number, circle, fits == candidates.end() ? candidates.first() : *fits};
        }
    }
    return badges;
}

qreal TPlanDocument::HeadingHeight() const
{
    return Margin + TitleHeight + LineHeight + GroupGap + FPlan.Board()->Picture()->Height() + GroupGap
           + LegendHeight();
}

qreal TPlanDocument::LegendHeight()
{
    return LineHeight + 4 + LegendLines * LegendRow + GroupGap;
}

// What the marks mean, each beside a sample drawn as the plan draws it.
void TPlanDocument::PaintLegend(QPainter& Painter, qreal Top) const
{
    Painter.setPen(Qt::black);
    Painter.setFont(FontOf(13, true));
    DrawLine(Painter, QRectF(Margin, Top, LayoutWidth - 2 * Margin, LineHeight + 4), Qt::AlignLeft | Qt::AlignVCenter,
             //: Heading of the jumper plan's legend, which explains how its jumpers are drawn.
             TJumperPlan::tr("How to read the drawings"));
    TTwoJumper capped;
    capped.SetClosed(true);
    TTwoJumper open;
    TThreeJumper threePin;
    threePin.SetJumperState(jsLeft);
    const QPointF sample(Margin + 12, Top + LineHeight + 4);
    const auto row = [&](int Index) { return sample + QPointF(0, Index * LegendRow); };
    const auto draw = [&](const TCustomJumper& Jumper, int Index) {
        Painter.save();
        Painter.translate(row(Index));
        Jumper.DrawOnPaper(Painter);
        Painter.restore();
    };
    draw(capped, 0);
    draw(open, 1);
    draw(capped, 2);
    PaintSetElsewhere(Painter, QRectF(row(2), capped.size()), 4);
    draw(threePin, 3);
    PaintNumber(Painter, QRectF(row(4) + QPointF(10, 1), QSizeF(BadgeSize, BadgeSize)), 1);
    const QStringList meanings = {
        TJumperPlan::tr("Cap fitted: a dark red cap joins both pins."),
        TJumperPlan::tr("No cap: grey, the pins stay open."),
        TJumperPlan::tr(
            "Faded, with a number: set in the section of that number; drawn here where it sits in the block."),
        TJumperPlan::tr("Three pins: the cap joins the middle pin and the side named above it (pins 1-2 or 2-3)."),
        TJumperPlan::tr("Numbered ring on the photograph: where the jumpers of that section are on the card."),
    };
    Painter.setPen(Qt::black);
    Painter.setFont(FontOf(11));
    for (qsizetype i = 0; i < meanings.size(); ++i) {
        DrawLine(
            Painter,
            QRectF(row(int(i)) + QPointF(LegendText, 0), QSizeF(LayoutWidth - Margin - 12 - LegendText - Margin, 18)),
            Qt::AlignLeft | Qt::AlignVCenter, meanings[i]);
    }
}

void TPlanDocument::PaintHeading(QPainter& Painter, qreal Top, qreal Ratio) const
{
    qreal y = Top + Margin;
    Painter.setPen(Qt::black);
    Painter.setFont(FontOf(18, true));
    DrawLine(Painter, QRectF(Margin, y, LayoutWidth - 2 * Margin, TitleHeight), Qt::AlignLeft | Qt::AlignTop,
             FPlan.Title());
    y += TitleHeight;
    Painter.setFont(FontOf(11));
    DrawLine(Painter, QRectF(Margin, y, LayoutWidth - 2 * Margin, LineHeight), Qt::AlignLeft | Qt::AlignTop,
             FPlan.Subtitle());
    y += LineHeight + GroupGap;
    const QSizeF photograph(FPlan.Board()->Picture()->Width(), FPlan.Board()->Picture()->Height());
    Painter.drawImage(QRectF(QPointF(Margin, y), photograph), Overview(Ratio));
    PaintLegend(Painter, y + photograph.height() + GroupGap);
}

qreal TPlanDocument::GroupHeight(const TPlanGroup& Group) const
{
    return SectionHeadHeight + JumpersHeight(Group) + Group.Steps.size() * LineHeight + GroupGap;
}

void TPlanDocument::PaintGroup(QPainter& Painter, const TPlanGroup& Group, qreal Top) const
{
    const qreal width = LayoutWidth - 2 * Margin;
    qreal y = Top;
    Painter.setPen(Qt::black);
    Painter.setFont(FontOf(13, true));
    DrawLine(Painter, QRectF(Margin, y, width, LineHeight + 4), Qt::AlignLeft | Qt::AlignVCenter,
             //: Heading of a section of the jumper plan: %1 its number, %2 the jumper group, %3 its setting.
             TJumperPlan::tr("%1. %2: %3").arg(Group.Number).arg(Group.Title, FPlan.SettingText(Group)));
    y += LineHeight + 4;
    Painter.setFont(FontOf(11));
    DrawLine(Painter, QRectF(Margin, y, width, LineHeight), Qt::AlignLeft | Qt::AlignVCenter,
             //: Under a section's heading in the jumper plan: %1 the card's names of the group's places ("JP1,
             //: JP2"), %2 the section's number, which rings them on the plan's photograph of the card.
             TJumperPlan::tr("On the card: %1 (ringed %2 on the photograph)")
                 .arg(Group.Blocks.join(", "))
                 .arg(Group.Number));
    y += LineHeight;
    if (!Group.Area.isEmpty())
        PaintJumpers(Painter, Group, JumpersAt(Top));
    y += JumpersHeight(Group);
    Painter.setPen(Qt::black);
    Painter.setFont(FontOf(11));
    for (const QString& step : Group.Steps) {
        DrawLine(Painter, QRectF(Margin + 12, y, width - 12, LineHeight), Qt::AlignLeft | Qt::AlignVCenter, step);
        y += LineHeight;
    }
}

QPointF TPlanDocument::JumpersAt(qreal Top)
{
    return QPointF(Margin, Top + SectionHeadHeight + 3);
}

void TPlanDocument::PaintJumpers(QPainter& Painter, const TPlanGroup& Group, QPointF At) const
{
    const QRectF area = QRectF(DrawnArea(Group)).adjusted(-AreaPadding, -AreaPadding, AreaPadding, AreaPadding);
    const QPointF origin = At - area.topLeft();
    Painter.fillRect(QRectF(At, area.size()), ColorToQColor(clBtnFace));
    for (const TCustomJumper* jumper : Group.Jumpers) {
        Painter.save();
        Painter.translate(origin + jumper->pos());
        jumper->DrawOnPaper(Painter);
        Painter.restore();
        if (Group.SetIn.contains(jumper))
            PaintSetElsewhere(Painter, QRectF(origin + jumper->pos(), jumper->size()), Group.SetIn[jumper]);
    }
    Painter.setPen(Qt::black);
    Painter.setFont(FontOf(11));
    for (const TPlanLabel& label : Group.Labels)
        Painter.drawText(QRectF(label.Place).translated(origin), Qt::AlignLeft | Qt::AlignVCenter, label.Text);
}

QList<std::pair<int, qreal>> TPlanDocument::GroupPlaces(qreal PageHeight) const
{
    QList<std::pair<int, qreal>> places;
    int page = 0;
    qreal y = HeadingHeight();
    for (const TPlanGroup& group : FPlan.Groups()) {
        if (y + GroupHeight(group) > PageHeight - Margin) {
            ++page;
            y = Margin;
        }
        places.append({page, y});
        y += GroupHeight(group);
    }
    return places;
}

TPlanDocument::TPlace TPlanDocument::PlaceOf(const TCustomJumper* Jumper, qreal PageHeight) const
{
    const QList<std::pair<int, qreal>> places = GroupPlaces(PageHeight);
    for (qsizetype i = 0; i < places.size(); ++i) {
        const TPlanGroup& group = FPlan.Groups()[i];
        if (!group.Jumpers.contains(Jumper))
            continue;
        const QPointF areaAt = JumpersAt(places[i].second) + QPointF(AreaPadding, AreaPadding);
        return {places[i].first, QRectF(areaAt + Jumper->pos() - DrawnArea(group).topLeft(), Jumper->size())};
    }
    return {};
}

void TPlanDocument::Paint(QPainter& Painter, qreal PageHeight, qreal Ratio, const std::function<void()>& NewPage) const
{
    PaintHeading(Painter, 0, Ratio);
    const QList<std::pair<int, qreal>> places = GroupPlaces(PageHeight);
    for (qsizetype i = 0; i < places.size(); ++i) {
        if (i > 0 && places[i].first != places[i - 1].first)
            NewPage();
        PaintGroup(Painter, FPlan.Groups()[i], places[i].second);
    }
}

void TPlanDocument::Print(QPagedPaintDevice& Device) const
{
    QPainter painter(&Device);
    const qreal scale = painter.viewport().width() / qreal(LayoutWidth);
    painter.scale(scale, scale);
    const qreal ratio = scale * std::min(1.0, FinestDotsPerInch / Device.logicalDpiX());
    Paint(painter, painter.viewport().height() / scale, ratio, [&Device] { Device.newPage(); });
}

QImage TPlanDocument::Picture(qreal Ratio) const
{
    qreal height = HeadingHeight();
    for (const TPlanGroup& group : FPlan.Groups())
        height += GroupHeight(group);
    height += Margin;
    QImage picture = Allocated(QImage(QSize(LayoutWidth * Ratio, qCeil(height * Ratio)), QImage::Format_RGB32));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(Ratio, Ratio);
    // One endless page.
    Paint(painter, height, Ratio, [] {});
    return picture;
}

void TPlanDocument::DrawLine(QPainter& Painter, const QRectF& Room, int Flags, const QString& Text) const
{
    QRectF needed;
    Painter.drawText(Room, Flags, Text, &needed);
    // Less than a pixel beyond is the last letter's spacing, not ink.
    if (FOverflowing && needed.width() > Room.width() + 1)
        *FOverflowing << Text;
}

QStringList TPlanDocument::Overflowing() const
{
    QStringList overflowing;
    FOverflowing = &overflowing;
    QImage page(1, 1, QImage::Format_RGB32);
    QPainter painter(&page);
    Paint(painter, std::numeric_limits<qreal>::max(), 1, [] {});
    FOverflowing = nullptr;
    return overflowing;
}
