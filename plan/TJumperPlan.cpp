#include "TJumperPlan.h"

#include "JumperNames.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TRadioPanel.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

namespace {

QList<TPlanLabel> LabelsOf(const TRadioPanel* Panel)
{
    QList<TPlanLabel> labels;
    for (const QLabel* label : Panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->isHidden())
            labels << TPlanLabel{label->text(), label->geometry()};
    }
    return labels;
}

// What to do with a drawn jumper (`One`) and with rows of alike ones
// (`Several`). A drawn jumper may stand for several of the card's jumpers
// ("AUTO A and AUTO B"), each with a cap of its own: `One` is worded for
// `Places` of them, which English says alike and other languages need not.
struct TJumperWords {
    QString One;
    QString Several;
};

TJumperWords TwoPinWords(const TTwoJumper* Jumper, int Places)
{
    if (Jumper->Closed()) {
        //: A step of the jumper plan, after the jumpers' names ("AUTO A and AUTO B: cap on"): fit a cap on
        //: each of them; the plural form is for a step that names several jumpers.
        return {TJumperPlan::tr("cap on", nullptr, Places),
                //: A step for rows of alike jumpers ("JP1 and JP2, rows 1-5: caps on"): fit a cap on each.
                TJumperPlan::tr("caps on")};
    }
    //: A step of the jumper plan, after the jumpers' names ("AUTO A and AUTO B: no cap"): take the cap off each
    //: of them, or leave it off; the plural form is for a step that names several jumpers.
    return {TJumperPlan::tr("no cap", nullptr, Places),
            //: A step for rows of alike jumpers: take their caps off, or leave them off.
            TJumperPlan::tr("no caps")};
}

TJumperWords ThreePinWords(const TThreeJumper* Jumper, const std::pair<QString, QString>& Sides, int Places)
{
    if (Jumper->JumperState() == jsOpen)
        return {TJumperPlan::tr("no cap", nullptr, Places), TJumperPlan::tr("no caps")};
    const bool left = Jumper->JumperState() == jsLeft;
    const QString side = left ? Sides.first : Sides.second;
    //: The pins of a three-pin jumper that its cap joins, in a step of the jumper plan: the first and the middle.
    const QString pinsLeft = TJumperPlan::tr("pins 1-2");
    //: The pins of a three-pin jumper that its cap joins, in a step of the jumper plan: the middle and the last.
    const QString pinsRight = TJumperPlan::tr("pins 2-3");
    const QString pins = left ? pinsLeft : pinsRight;
    if (side.isEmpty()) {
        //: A step of the jumper plan: %1 is "pins 1-2" or "pins 2-3"; the plural form is for a step that
        //: names several jumpers, each with a cap of its own.
        return {TJumperPlan::tr("cap on %1", nullptr, Places).arg(pins),
                //: A step for rows of alike jumpers: %1 is "pins 1-2" or "pins 2-3".
                TJumperPlan::tr("caps on %1").arg(pins)};
    }
    //: A step of the jumper plan: %1 is the side's name as the card prints it (X1, 232), %2 "pins 1-2" or
    //: "pins 2-3"; the plural form is for a step that names several jumpers, each with a cap of its own.
    return {TJumperPlan::tr("cap on %1 side (%2)", nullptr, Places).arg(side, pins),
            //: A step for rows of alike jumpers: %1 is the side's name as the card prints it (232, 422), %2
            //: "pins 1-2" or "pins 2-3".
            TJumperPlan::tr("caps on the %1 side (%2)").arg(side, pins)};
}

TJumperWords WordsFor(const TCustomJumper* Jumper)
{
    const int places = std::max(1, int(Jumper->Markings().size()));
    if (const auto* two = qobject_cast<const TTwoJumper*>(Jumper))
        return TwoPinWords(two, places);
    return ThreePinWords(qobject_cast<const TThreeJumper*>(Jumper), SideNames(Jumper), places);
}

// A step: where, and what to do there.
QString Step(const QString& Place, const QString& Action)
{
    //: A step of the jumper plan: %1 where (the card's names of the jumpers), %2 what to do there ("cap on").
    return TJumperPlan::tr("%1: %2").arg(Place, Action);
}

// Alike jumpers in rows, under one name: one line when they are all set
// alike ("JP1 and JP2, rows 1-5: caps on ..."), otherwise a line for each row.
QStringList RowSteps(const QString& Name, const QList<const TCustomJumper*>& Rows)
{
    QList<TJumperWords> words;
    for (const TCustomJumper* jumper : Rows)
        words << WordsFor(jumper);
    const bool alike =
        std::all_of(words.begin(), words.end(), [&](const TJumperWords& w) { return w.One == words.first().One; });
    if (alike)
        return {Step(Name + ", " + RowsName(Rows.first(), int(words.size())), words.first().Several)};
    QStringList steps;
    for (qsizetype i = 0; i < words.size(); ++i)
        steps << Step(Name + ", " + RowName(Rows.first(), int(i + 1)), words[i].One);
    return steps;
}

// A step for each jumper that this group sets (the disabled ones are set
// elsewhere), named by the card's markings, else by its label, else by the
// group; rows of alike jumpers share their steps.
QStringList StepsFor(const TPlanGroup& Group)
{
    const auto nameOf = [&](const TCustomJumper* jumper) {
        const QString place = JumperPlace(jumper);
        return place.isEmpty() ? Group.Title : place;
    };
    QStringList steps;
    QList<const TCustomJumper*> rows;
    qsizetype rowsAt = -1;
    for (const TCustomJumper* jumper : Group.Jumpers) {
        if (!jumper->isEnabled())
            continue;
        if (JumperRow(jumper) == 0) {
            steps << Step(nameOf(jumper), WordsFor(jumper).One);
            continue;
        }
        if (rows.isEmpty())
            rowsAt = steps.size();
        rows << jumper;
    }
    if (!rows.isEmpty()) {
        const QStringList rowSteps = RowSteps(nameOf(rows.first()), rows);
        for (qsizetype i = 0; i < rowSteps.size(); ++i)
            steps.insert(rowsAt + i, rowSteps[i]);
    }
    return steps;
}

// Where a circle is on the card: the card's marking of the place, or its
// place in its group where the card prints none.
QString PlaceOnCard(const TBoardHighlight* Circle)
{
    return Circle->Marking().isEmpty() ? Circle->PlaceInGroup() : Circle->Marking();
}

// Lays rows of cells out in columns two spaces apart.
QString Table(const QList<QStringList>& Rows)
{
    QList<qsizetype> widths;
    for (const QStringList& row : Rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths << 0;
            widths[i] = std::max(widths[i], row[i].size());
        }
    }
    QString text;
    for (const QStringList& row : Rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row[i].leftJustified(widths[i] + 2) : row[i];
        text += line.trimmed().isEmpty() ? "\n" : line + "\n";
    }
    return text;
}

} // namespace

TJumperPlan::TJumperPlan(const TBoardImage* Board, THeading Heading)
    : FBoard(Board)
    , FHeading(std::move(Heading))
    , FHolder(std::make_unique<QWidget>())
{
    int number = 0;
    for (const TBoardHighlight* circle : Board->Groups()) {
        if (circle->RadioPanel())
            FGroups << ReadGroup(circle, ++number);
    }
    FindSetters();
}

TJumperPlan::~TJumperPlan() = default;

QList<const TCustomJumper*> TJumperPlan::JumpersOf(TRadioPanel* Panel)
{
    QList<const TCustomJumper*> jumpers;
    for (const TCustomJumper* jumper : Panel->findChildren<TCustomJumper*>(Qt::FindDirectChildrenOnly)) {
        if (!jumper->isHidden())
            jumpers << jumper;
    }
    if (!Panel->EnteredOnce() && Panel->FirstEntryJumpers) {
        // The jumpers are named by the labels around them, as on the panel.
        auto* stand = new QWidget(FHolder.get());
        for (const TPlanLabel& label : LabelsOf(Panel))
            (new QLabel(label.Text, stand))->setGeometry(label.Place);
        for (TCustomJumper* jumper : Panel->FirstEntryJumpers(stand))
            jumpers << jumper;
    }
    return jumpers;
}

void TJumperPlan::FindSetters()
{
    QHash<const QWidget*, int> numbers;
    for (const TPlanGroup& group : FGroups) {
        for (const TBoardHighlight* circle : group.Circles)
            numbers.insert(circle->RadioPanel(), group.Number);
    }
    for (TPlanGroup& group : FGroups) {
        for (const TCustomJumper* jumper : group.Jumpers) {
            const int setter = jumper->Twin() ? numbers.value(jumper->Twin()->parentWidget()) : 0;
            if (setter != 0 && setter != group.Number)
                group.SetIn.insert(jumper, setter);
        }
    }
}

TPlanGroup TJumperPlan::ReadGroup(const TBoardHighlight* Circle, int Number)
{
    TRadioPanel* panel = Circle->RadioPanel();
    TPlanGroup group;
    group.Number = Number;
    group.Title = Circle->CaptionText();
    group.Default = !panel->EnteredOnce();
    if (const auto* selector = panel->findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly))
        group.Setting = panel->ShownSetting ? selector->itemText(panel->ShownSetting()) : selector->currentText();
    for (const TBoardHighlight* member : Circle->GroupInCardOrder()) {
        group.Circles << member;
        group.Blocks << PlaceOnCard(member);
    }
    group.Blocks.removeAll(QString());
    group.Jumpers = JumpersOf(panel);
    group.Labels = LabelsOf(panel);
    for (const TCustomJumper* jumper : group.Jumpers)
        group.Area |= jumper->geometry();
    for (const TPlanLabel& label : group.Labels)
        group.Area |= label.Place;
    group.Steps = StepsFor(group);
    return group;
}

QString TJumperPlan::Title() const
{
    return tr("Jumper plan for the %1 %2").arg(FHeading.Maker, FHeading.Card);
}

QString TJumperPlan::Subtitle() const
{
    return FHeading.Program + ", " + FHeading.Made.toString("yyyy-MM-dd HH:mm");
}

QString TJumperPlan::SettingText(const TPlanGroup& Group) const
{
    return Group.Default ? Group.Setting + " (" + FHeading.DefaultNote + ")" : Group.Setting;
}

QString TJumperPlan::Text() const
{
    //: Heading of the plan's text table: the column of the sections' numbers, abbreviated as the column is narrow.
    QList<QStringList> rows = {{tr("No."),
                                //: Heading of the plan's text table: the column of the jumper groups' names.
                                tr("Group"),
                                //: Heading of the plan's text table: the column of the groups' settings.
                                tr("Setting"),
                                //: Heading of the plan's text table: the column of the card's names of the places.
                                tr("On the card"),
                                //: Heading of the plan's text table: the column of the steps.
                                tr("What to do")}};
    for (const TPlanGroup& group : FGroups) {
        const QStringList steps = group.Steps.isEmpty() ? QStringList{"-"} : group.Steps;
        rows << QStringList{QString::number(group.Number), group.Title, SettingText(group), group.Blocks.join(", "),
                            steps.first()};
        for (qsizetype i = 1; i < steps.size(); ++i)
            rows << QStringList{"", "", "", "", steps[i]};
    }
    return Title() + "\n" + Subtitle() + "\n\n" + Table(rows);
}
