#pragma once
// A jumper plan on paper, in a PDF or in one picture: the heading, an
// overview of the card with every cap where the plan puts it and each
// group's circles ringed and numbered, a legend of the marks, then a block
// for each group with its setting, where it is on the card, its jumpers
// drawn as the panel draws them (those that another group sets faded, with
// that group's number) and what to do with them. Text and jumpers are drawn
// as text and shapes, so they stay sharp and searchable.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class TBoardHighlight;
class TCustomJumper;
class TJumperPlan;
struct TPlanGroup;

class TPlanDocument
{
public:
    explicit TPlanDocument(const TJumperPlan& Plan);

    // Each of these throws std::bad_alloc where a picture cannot get its
    // memory.

    // The card as the photograph shows it, but with every cap where the plan
    // puts it, drawn at `Ratio` device pixels per pixel of the photograph,
    // with each group's circles ringed in the circles' colour and numbered as
    // the plan numbers the groups.
    QImage Overview(qreal Ratio) const;

    // Where a group's number stands beside one of its circles, in pixels of
    // the photograph: beside its own ring, nearer to it than to any other
    // group's, on nothing the card prints beside its blocks, no circle and
    // no other number.
    struct TBadge {
        int Number = 0;
        const TBoardHighlight* Circle = nullptr;
        QRectF Place;
    };
    QList<TBadge> Badges() const;

    // The plan on pages; a page ends only between groups.
    void Print(QPagedPaintDevice& Device) const;

    // The overview and the plan in one picture of `Ratio` device pixels per pixel.
    QImage Picture(qreal Ratio) const;

    // The width of the plan's layout, in its pixels; a page is as wide.
    static constexpr int LayoutWidth = 640;

    // Where `Jumper` is drawn when pages are `PageHeight` layout pixels high
    // (a picture is one endless page): the page, 0 up, and the rectangle on
    // it in layout pixels; page -1 for a jumper not in the plan.
    struct TPlace {
        int Page = -1;
        QRectF Rect;
    };
    TPlace PlaceOf(const TCustomJumper* Jumper, qreal PageHeight) const;

    // The lines of text (headings, legend, steps) that do not fit the room
    // the layout gives them and are cut where they are painted: none, in
    // every language the plan is worded in. The labels beside the jumpers
    // are the card's markings, in the places their panels give them.
    QStringList Overflowing() const;

private:
    // Where each group's block starts: its page and its top there.
    QList<std::pair<int, qreal>> GroupPlaces(qreal PageHeight) const;
    // The top left of a group's jumpers' area, for a block starting at `Top`.
    static QPointF JumpersAt(qreal Top);
    // The heading and the groups, starting a new page (`NewPage`) where a
    // group would not fit on a page `PageHeight` layout pixels high; the
    // overview drawn at `Ratio` device pixels per layout pixel.
    void Paint(QPainter& Painter, qreal PageHeight, qreal Ratio, const std::function<void()>& NewPage) const;
    qreal HeadingHeight() const;
    static qreal LegendHeight();
    void PaintLegend(QPainter& Painter, qreal Top) const;
    // One line of text in `Room`, cut where it is longer; counted when
    // FOverflowing is set.
    void DrawLine(QPainter& Painter, const QRectF& Room, int Flags, const QString& Text) const;
    qreal GroupHeight(const TPlanGroup& Group) const;
    void PaintHeading(QPainter& Painter, qreal Top, qreal Ratio) const;
    void PaintGroup(QPainter& Painter, const TPlanGroup& Group, qreal Top) const;
    void PaintJumpers(QPainter& Painter, const TPlanGroup& Group, QPointF At) const;

    const TJumperPlan& FPlan;
    mutable QStringList* FOverflowing = nullptr;
};
