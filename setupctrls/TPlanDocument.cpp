/*
 * Lays a jumper plan out as a heading with the marked board picture, followed by one block per
 * group, and paints it on pages or into one tall image. Print and Picture share the same path:
 * GroupPlaces measures the groups and assigns positions, then PaintHeading and PaintGroup draw at
 * them in layout pixels, which the painter's scale turns into device pixels. PlaceOf uses the same
 * positions to tell where a jumper was drawn. Measuring and painting are separate code, so a
 * change to one must be made in the other.
 */
#include "TPlanDocument.h"

#include "Colors.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TCustomJumper.h"
#include "TJumperPlan.h"
#include "TRadioPanel.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

// The layout, in its own pixels: a column 600 pixels wide (the photograph's
// width) with a margin of 20 on each side.
constexpr qreal Margin = 20;
// These heights serve both the measuring and the painting methods.
constexpr qreal TitleHeight = 26;
constexpr qreal LineHeight = 17;
constexpr qreal GroupGap = 14;
constexpr qreal AreaPadding = 4;
constexpr int BadgeSize = 15;

// Sized in pixels, not points, so that the text follows the painter's scale and fits the line
// heights at any device resolution.
QFont FontOf(int PixelSize, bool Bold = false)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(PixelSize);
    font.setBold(Bold);
    return font;
}

// A white disc with the group's number at the circle's top right corner,
// kept inside the picture.
void PaintBadge(QPainter& Painter, const QRect& Circle, int Number, QSize Room)
{
    QRectF badge(Circle.right() - BadgeSize / 2.0, Circle.top() - BadgeSize / 2.0, BadgeSize, BadgeSize);
    // Near an edge the badge is pushed back in: for a circle ending at 598 in a 600 wide picture,
    // left 590.5 becomes 585. The picture must be at least BadgeSize in both directions, or the
    // clamp's limits would cross.
    badge.moveLeft(std::clamp(badge.left(), 0.0, Room.width() - badge.width()));
    badge.moveTop(std::clamp(badge.top(), 0.0, Room.height() - badge.height()));
    Painter.setPen(QPen(Qt::black, 1));
    Painter.setBrush(Qt::white);
    Painter.drawEllipse(badge);
    Painter.setFont(FontOf(10, true));
    Painter.drawText(badge, Qt::AlignCenter, QString::number(Number));
}

} // namespace

TPlanDocument::TPlanDocument(const TJumperPlan& Plan)
    : FPlan(Plan)
{
}

QImage TPlanDocument::Overview(qreal Ratio) const
{
    const TBoardImage* board = FPlan.Board();
    const TJpegGraphic* graphic =
        Ratio > 1 && board->DensePicture()->Graphic() ? board->DensePicture()->Graphic() : board->Picture()->Graphic();
    const QSize size(board->Picture()->Width(), board->Picture()->Height());
    // Without a picture the result is a null image, and drawing that leaves the space blank.
    if (!graphic || size.isEmpty())
        return {};
    QImage picture = graphic->Image().convertToFormat(QImage::Format_RGB32);
    // Taken from the image's real width, not from Ratio: an image 1200 wide for a 600 wide picture
    // gives 2, whatever was asked for.
    const qreal scale = qreal(picture.width()) / size.width();
    QPainter painter(&picture);
    for (const TPlanGroup& group : FPlan.Groups()) {
        for (const TBoardHighlight* circle : group.Circles) {
            const QRect place(circle->geometry().topLeft() * scale, circle->size() * scale);
            // The ring is tinted on a copy of the pixels painted so far and put back, so where
            // circles overlap the later one tints over the earlier.
            QImage ring = picture.copy(place);
            circle->TintRing(ring);
            painter.drawImage(place.topLeft(), ring);
        }
    }
    // Set only now, because the rings were placed in image pixels while the badges use the
    // circles' own coordinates. The badges get a second pass so that no ring covers them.
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const TPlanGroup& group : FPlan.Groups()) {
        for (const TBoardHighlight* circle : group.Circles)
            PaintBadge(painter, circle->geometry(), group.Number, size);
    }
    return picture;
}

qreal TPlanDocument::HeadingHeight() const
{
    // Adds up the steps PaintHeading takes: a picture 400 high starts at 77, ends at 477 and, with
    // the gap, gives 491.
    return Margin + TitleHeight + LineHeight + GroupGap + FPlan.Board()->Picture()->Height() + GroupGap;
}

void TPlanDocument::PaintHeading(QPainter& Painter, qreal Top, qreal Ratio) const
{
    qreal y = Top + Margin;
    Painter.setPen(Qt::black);
    Painter.setFont(FontOf(18, true));
    Painter.drawText(QRectF(Margin, y, LayoutWidth - 2 * Margin, TitleHeight), Qt::AlignLeft | Qt::AlignTop,
                     FPlan.Title());
    y += TitleHeight;
    Painter.setFont(FontOf(11));
    Painter.drawText(QRectF(Margin, y, LayoutWidth - 2 * Margin, LineHeight), Qt::AlignLeft | Qt::AlignTop,
                     FPlan.Subtitle());
    y += LineHeight + GroupGap;
    const QSizeF photograph(FPlan.Board()->Picture()->Width(), FPlan.Board()->Picture()->Height());
    Painter.drawImage(QRectF(QPointF(Margin, y), photograph), Overview(Ratio));
}

qreal TPlanDocument::GroupHeight(const TPlanGroup& Group) const
{
    // The jumper strip is the area, its padding above and below, and 6 more, split by JumpersAt
    // into 3 above and 3 beneath. An area 50 high with two steps gives 38 + 64 + 34 + 14 = 150.
    const qreal jumpers = Group.Area.isEmpty() ? 0 : Group.Area.height() + 2 * AreaPadding + 6;
    return 2 * LineHeight + 4 + jumpers + Group.Steps.size() * LineHeight + GroupGap;
}

void TPlanDocument::PaintGroup(QPainter& Painter, const TPlanGroup& Group, qreal Top) const
{
    const qreal width = LayoutWidth - 2 * Margin;
    qreal y = Top;
    Painter.setPen(Qt::black);
    Painter.setFont(FontOf(13, true));
    Painter.drawText(QRectF(Margin, y, width, LineHeight + 4), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(Group.Number) + ". " + Group.Title + ": " + TJumperPlan::SettingText(Group));
    y += LineHeight + 4;
    Painter.setFont(FontOf(11));
    Painter.drawText(QRectF(Margin, y, width, LineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     "On the card: " + Group.Blocks.join(", "));
    y += LineHeight;
    if (!Group.Area.isEmpty()) {
        // Placed from the group's top rather than from y, so that PlaceOf can find the same spot
        // without painting.
        PaintJumpers(Painter, Group, JumpersAt(Top));
        y += Group.Area.height() + 2 * AreaPadding + 6;
    }
    Painter.setPen(Qt::black);
    Painter.setFont(FontOf(11));
    for (const QString& step : Group.Steps) {
        Painter.drawText(QRectF(Margin + 12, y, width - 12, LineHeight), Qt::AlignLeft | Qt::AlignVCenter, step);
        y += LineHeight;
    }
}

QPointF TPlanDocument::JumpersAt(qreal Top)
{
    return QPointF(Margin, Top + 2 * LineHeight + 4 + 3);
}

void TPlanDocument::PaintJumpers(QPainter& Painter, const TPlanGroup& Group, QPointF At) const
{
    const QRectF area = QRectF(Group.Area).adjusted(-AreaPadding, -AreaPadding, AreaPadding, AreaPadding);
    // Shifts panel coordinates to the layout. An area starting at (30, 20) is padded to (26, 16);
    // drawn at (20, 100) the shift is (-6, 84), and a jumper at (30, 20) lands at (24, 104), 4
    // inside the strip.
    const QPointF origin = At - area.topLeft();
    Painter.fillRect(QRectF(At, area.size()), ColorToQColor(clBtnFace));
    for (const TCustomJumper* jumper : Group.Jumpers) {
        // Keeps one jumper's shift and pen from carrying over to the next.
        Painter.save();
        Painter.translate(origin + jumper->pos());
        jumper->DrawOnPaper(Painter);
        Painter.restore();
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
        // A group moves to the next page whole. On a page 800 high a group of 150 at 491 ends at
        // 641 and stays; a second one would end at 791, past 780, and starts the next page at 20.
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
    // PageHeight must be the one used for painting, or the places differ. The list has one entry
    // per group in the plan's order, so one index serves both.
    const QList<std::pair<int, qreal>> places = GroupPlaces(PageHeight);
    for (qsizetype i = 0; i < places.size(); ++i) {
        const TPlanGroup& group = FPlan.Groups()[i];
        if (!group.Jumpers.contains(Jumper))
            continue;
        // The padding is added back because the strip begins that far outside the group's area.
        const QPointF areaAt = JumpersAt(places[i].second) + QPointF(AreaPadding, AreaPadding);
        return {places[i].first, QRectF(areaAt + Jumper->pos() - group.Area.topLeft(), Jumper->size())};
    }
    return {};
}

void TPlanDocument::Print(QPagedPaintDevice& Device) const
{
    QPainter painter(&Device);
    const qreal scale = painter.viewport().width() / qreal(LayoutWidth);
    painter.scale(scale, scale);
    PaintHeading(painter, 0, 2);
    // The viewport stays in device units despite the scale, so its height is divided back into
    // layout pixels.
    const QList<std::pair<int, qreal>> places = GroupPlaces(painter.viewport().height() / scale);
    for (qsizetype i = 0; i < places.size(); ++i) {
        if (i > 0 && places[i].first != places[i - 1].first)
            Device.newPage();
        PaintGroup(painter, FPlan.Groups()[i], places[i].second);
    }
}

QImage TPlanDocument::Picture(qreal Ratio) const
{
    qreal height = HeadingHeight();
    for (const TPlanGroup& group : FPlan.Groups())
        height += GroupHeight(group);
    // With this margin the last group ends exactly at the limit GroupPlaces tests, and an exact
    // fit stays. All groups therefore land on page 0, and the page number can be ignored below.
    height += Margin;
    // Rounded up so that a fractional last row is not cut off.
    QImage picture(QSize(LayoutWidth * Ratio, qCeil(height * Ratio)), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(Ratio, Ratio);
    PaintHeading(painter, 0, Ratio);
    const QList<std::pair<int, qreal>> places = GroupPlaces(height);
    for (qsizetype i = 0; i < places.size(); ++i)
        PaintGroup(painter, FPlan.Groups()[i], places[i].second);
    return picture;
}
