#include "JumperNames.h"

#include "TCustomJumper.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <limits>

namespace {

QList<QLabel*> LabelsBeside(const QWidget* Control)
{
    const QWidget* parent = Control->parentWidget();
    return parent ? parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly) : QList<QLabel*>();
}

// The label standing nearest to the end `End` along the jumper's long axis
// (the other axis breaks ties): labels stand above, below or beside the
// pins they name.
const QLabel* LabelAtEnd(const QWidget* Jumper, QPoint End, bool Horizontal)
{
    const QLabel* nearest = nullptr;
    std::pair<int, int> best{std::numeric_limits<int>::max(), 0};
    for (const QLabel* label : LabelsBeside(Jumper)) {
        const QPoint centre = label->geometry().center();
        const int along = Horizontal ? std::abs(centre.x() - End.x()) : std::abs(centre.y() - End.y());
        const int across = Horizontal ? std::abs(centre.y() - End.y()) : std::abs(centre.x() - End.x());
        if (!nearest || std::pair(along, across) < best) {
            best = {along, across};
            nearest = label;
        }
    }
    return nearest;
}

// The two ends of the upright picture (its left and right pin) on the
// jumper's parent, after the picture has been turned.
std::pair<QPoint, QPoint> Ends(const TCustomJumper* Jumper)
{
    const QRect r = Jumper->geometry();
    const QPoint left(r.left(), r.center().y());
    const QPoint right(r.right(), r.center().y());
    const QPoint top(r.center().x(), r.top());
    const QPoint bottom(r.center().x(), r.bottom());
    switch (Jumper->Orientation()) {
    case otUp: break;
    case otDown: return {right, left};
    case otLeft: return {bottom, top};
    case otRight: return {top, bottom};
    }
    return {left, right};
}

QList<TThreeJumper*> ThreePinSiblings(const TCustomJumper* Jumper)
{
    const QWidget* parent = Jumper->parentWidget();
    return parent ? parent->findChildren<TThreeJumper*>(Qt::FindDirectChildrenOnly) : QList<TThreeJumper*>();
}

} // namespace

const QLabel* LabelBeside(const TCustomJumper* Jumper)
{
    const bool horizontal = !IsVertical(Jumper->Orientation());
    const QPoint centre = Jumper->geometry().center();
    const QLabel* nearest = nullptr;
    std::pair<int, int> best;
    for (const QLabel* label : LabelsBeside(Jumper)) {
        const QPoint offset = label->geometry().center() - centre;
        const std::pair distance = horizontal ? std::pair(std::abs(offset.y()), std::abs(offset.x()))
                                              : std::pair(std::abs(offset.x()), std::abs(offset.y()));
        if (!nearest || distance < best) {
            best = distance;
            nearest = label;
        }
    }
    return nearest;
}

std::pair<QString, QString> SideNames(const TCustomJumper* Jumper)
{
    const bool horizontal = !IsVertical(Jumper->Orientation());
    const auto [leftEnd, rightEnd] = Ends(Jumper);
    const QLabel* left = LabelAtEnd(Jumper, leftEnd, horizontal);
    const QLabel* right = LabelAtEnd(Jumper, rightEnd, horizontal);
    if (!left || !right || left == right)
        return {};
    return {left->text(), right->text()};
}

QString JumperPlace(const TCustomJumper* Jumper)
{
    if (!Jumper->Markings().isEmpty())
        //: Joins the card's names of the jumpers that one drawing stands for ("AUTO A and AUTO B"); keep the
        //: spaces around it.
        return Jumper->Markings().join(QCoreApplication::translate("JumperNames", " and "));
    if (qobject_cast<const TTwoJumper*>(Jumper)) {
        if (const QLabel* label = LabelBeside(Jumper))
            return label->text();
    }
    return {};
}

int JumperRow(const TCustomJumper* Jumper)
{
    const QList<TThreeJumper*> siblings = ThreePinSiblings(Jumper);
    if (siblings.size() < 2)
        return 0;
    return int(std::find(siblings.begin(), siblings.end(), Jumper) - siblings.begin()) + 1;
}

QString RowName(const TCustomJumper* Jumper, int Row)
{
    if (Jumper->Markings().isEmpty())
        //: One of several alike three-pin jumpers that the card prints no name for, %1 its number.
        return QCoreApplication::translate("JumperNames", "jumper %1").arg(Row);
    //: A row of a jumper block, %1 its number as the card prints it: "JP1 and JP2, row 3".
    return QCoreApplication::translate("JumperNames", "row %1").arg(Row);
}

QString RowsName(const TCustomJumper* Jumper, int Count)
{
    if (Jumper->Markings().isEmpty())
        //: All of several alike three-pin jumpers that the card prints no name for, %1 how many.
        return QCoreApplication::translate("JumperNames", "jumpers 1-%1").arg(Count);
    //: All rows of a jumper block, %1 how many: "JP1 and JP2, rows 1-5: caps on ...".
    return QCoreApplication::translate("JumperNames", "rows 1-%1").arg(Count);
}

QString JumperName(const TCustomJumper* Jumper)
{
    const QString place = JumperPlace(Jumper);
    const int row = JumperRow(Jumper);
    if (row == 0)
        return place;
    const QString rowName = RowName(Jumper, row);
    return place.isEmpty() ? rowName : place + ", " + rowName;
}
