/*
 * Turns the board's highlight circles and their jumper panels into a numbered list of
 * instructions. The constructor reads the groups once through ReadGroup, which gathers title,
 * setting, blocks, jumpers and labels and lets StepsFor word the steps from where the labels lie
 * around each jumper. Text then lays the stored groups out as a plain table. Steps and settings
 * are texts fixed at that moment, while circles and jumpers stay pointers to widgets, which must
 * live as long as they are used through the plan.
 */
#include "TJumperPlan.h"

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
    // A label counts as hidden only when it was hidden itself, so the labels of a panel that is
    // not on the screen are still read.
    for (const QLabel* label : Panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->isHidden())
            labels << TPlanLabel{label->text(), label->geometry()};
    }
    return labels;
}

// The nearest label on the jumper's row, to its left: the jumper's name.
const TPlanLabel* LabelBeside(const QList<TPlanLabel>& Labels, const QRect& Jumper)
{
    // The largest right edge wins: with labels ending at 20 and 40 before a jumper starting at 50,
    // the second is its name. The result points into Labels, or is null when nothing lies to the
    // left.
    const TPlanLabel* beside = nullptr;
    for (const TPlanLabel& label : Labels) {
        const bool onRow = label.Place.top() <= Jumper.bottom() && label.Place.bottom() >= Jumper.top();
        if (onRow && label.Place.right() < Jumper.left() && (!beside || label.Place.right() > beside->Place.right()))
            beside = &label;
    }
    return beside;
}

// The labels over the jumper's two ends, from the nearest row of labels
// above it that lies over the jumper: they name its two sides.
std::pair<QString, QString> SideLabels(const QList<TPlanLabel>& Labels, const QRect& Jumper)
{
    const auto over = [&](const TPlanLabel& label) {
        return label.Place.bottom() < Jumper.top() && label.Place.left() <= Jumper.right()
               && label.Place.right() >= Jumper.left();
    };
    // The row is the lowest bottom edge above the jumper. With label bottoms at 10 and 24 over a
    // jumper whose top is 30, the row is 24 and the labels ending at 10 are ignored; a label must
    // match that edge exactly to belong to it.
    int row = -1;
    for (const TPlanLabel& label : Labels) {
        if (over(label))
            row = std::max(row, label.Place.bottom());
    }
    // A side without a label stays empty, which ThreePinWords takes as the sign to name the pins
    // alone. A label centred exactly over the jumper counts as the right side.
    std::pair<QString, QString> sides;
    for (const TPlanLabel& label : Labels) {
        if (!over(label) || label.Place.bottom() != row)
            continue;
        (label.Place.center().x() < Jumper.center().x() ? sides.first : sides.second) = label.Text;
    }
    return sides;
}

// What to do with a jumper, for one jumper or for several alike.
struct TJumperWords {
    QString One;
    QString Several;
};

TJumperWords TwoPinWords(const TTwoJumper* Jumper)
{
    if (Jumper->Closed())
        return {"cap on", "caps on"};
    return {"no cap", "no caps"};
}

TJumperWords ThreePinWords(const TThreeJumper* Jumper, const std::pair<QString, QString>& Sides)
{
    if (Jumper->JumperState() == jsOpen)
        return {"no cap", "no caps"};
    const bool left = Jumper->JumperState() == jsLeft;
    const QString side = left ? Sides.first : Sides.second;
    const QString pins = left ? "(pins 1-2)" : "(pins 2-3)";
    // Without a side name the brackets are cut off: "(pins 1-2)" has ten characters, and the eight
    // from position 1 give "cap on pins 1-2".
    if (side.isEmpty())
        return {"cap on " + pins.mid(1, pins.size() - 2), "caps on " + pins.mid(1, pins.size() - 2)};
    return {"cap on " + side + " side " + pins, "caps on the " + side + " side " + pins};
}

TJumperWords WordsFor(const TCustomJumper* Jumper, const QList<TPlanLabel>& Labels)
{
    if (const auto* two = qobject_cast<const TTwoJumper*>(Jumper))
        return TwoPinWords(two);
    // Whatever is not a two-pin jumper must be a TThreeJumper, as the cast's result is used
    // unchecked; a further kind of jumper needs its own branch before this.
    return ThreePinWords(qobject_cast<const TThreeJumper*>(Jumper), SideLabels(Labels, Jumper->geometry()));
}

// The jumpers without a label of their own are named after the group: one
// alone as "Title", several as "Title, jumper 2", or on one line when they
// are all set alike.
QStringList UnnamedSteps(const QString& Title, const QList<TJumperWords>& Words)
{
    if (Words.size() == 1)
        return {Title + ": " + Words.first().One};
    // Comparing One is enough, because equal single wordings come with equal plural ones. Words
    // must not be empty, which StepsFor ensures.
    const bool alike =
        std::all_of(Words.begin(), Words.end(), [&](const TJumperWords& w) { return w.One == Words.first().One; });
    if (alike)
        return {Title + ", jumpers 1-" + QString::number(Words.size()) + ": " + Words.first().Several};
    QStringList steps;
    for (int i = 0; i < Words.size(); ++i)
        steps << Title + ", jumper " + QString::number(i + 1) + ": " + Words[i].One;
    return steps;
}

QStringList StepsFor(const TPlanGroup& Group)
{
    QStringList steps;
    QList<TJumperWords> unnamed;
    // Where the first unnamed jumper stood among the steps. All unnamed ones are worded together
    // at the end and inserted here: for jumpers A, unnamed, B, unnamed the steps are first A and B
    // with this at 1, and become A, jumper 1, jumper 2, B.
    qsizetype unnamedAt = -1;
    for (const TCustomJumper* jumper : Group.Jumpers) {
        if (!jumper->isEnabled())
            continue; // drawn for orientation only: its block is not set here
        const TJumperWords words = WordsFor(jumper, Group.Labels);
        if (const TPlanLabel* name = LabelBeside(Group.Labels, jumper->geometry())) {
            steps << name->Text + ": " + words.One;
            continue;
        }
        if (unnamed.isEmpty())
            unnamedAt = steps.size();
        unnamed << words;
    }
    if (!unnamed.isEmpty()) {
        const QStringList named = UnnamedSteps(Group.Title, unnamed);
        for (qsizetype i = 0; i < named.size(); ++i)
            steps.insert(unnamedAt + i, named[i]);
    }
    return steps;
}

// Lays rows of cells out in columns two spaces apart.
QString Table(const QList<QStringList>& Rows)
{
    // The first pass finds the widest cell of each column, so rows may differ in length; the
    // second pads to those widths.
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
        // The last cell is left unpadded, so its column adds no trailing spaces. Others are filled
        // to the column's width plus 2: a widest cell of 7 characters starts the next column 9
        // further on.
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
    // Counted up only for circles with a panel, so the numbers run from 1 without gaps.
    int number = 0;
    for (const TBoardHighlight* circle : Board->Groups()) {
        if (circle->RadioPanel())
            FGroups << ReadGroup(circle, ++number);
    }
}

TJumperPlan::~TJumperPlan() = default;

QList<const TCustomJumper*> TJumperPlan::JumpersOf(TRadioPanel* Panel)
{
    QList<const TCustomJumper*> jumpers;
    for (const TCustomJumper* jumper : Panel->findChildren<TCustomJumper*>(Qt::FindDirectChildrenOnly)) {
        if (!jumper->isHidden())
            jumpers << jumper;
    }
    // A panel never entered may supply further jumpers through its callback, which is given
    // FHolder as their holder. FHolder must therefore exist before the constructor reads any
    // group, and it lives as long as the plan.
    if (!Panel->EnteredOnce() && Panel->FirstEntryJumpers) {
        for (TCustomJumper* jumper : Panel->FirstEntryJumpers(FHolder.get()))
            jumpers << jumper;
    }
    return jumpers;
}

TPlanGroup TJumperPlan::ReadGroup(const TBoardHighlight* Circle, int Number)
{
    TRadioPanel* panel = Circle->RadioPanel();
    TPlanGroup group;
    group.Number = Number;
    group.Title = Circle->CaptionText();
    group.Default = !panel->EnteredOnce();
    // ShownSetting, where the panel has one, gives the index of the entry to report in place of
    // the selector's current one. A panel without a selector leaves the setting empty.
    if (const auto* selector = panel->findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly))
        group.Setting = panel->ShownSetting ? selector->itemText(panel->ShownSetting()) : selector->currentText();
    for (const TBoardHighlight* member : Circle->Group()) {
        group.Circles << member;
        group.Blocks << member->PlaceInGroup();
    }
    // Members without a place name would leave empty entries between the commas when the blocks
    // are joined. Blocks can thus be shorter than Circles.
    group.Blocks.removeAll(QString());
    group.Jumpers = JumpersOf(panel);
    group.Labels = LabelsOf(panel);
    // The area spans the jumpers and labels in the panel's coordinates. Disabled jumpers count
    // too: they get no step but are still drawn.
    for (const TCustomJumper* jumper : group.Jumpers)
        group.Area |= jumper->geometry();
    for (const TPlanLabel& label : group.Labels)
        group.Area |= label.Place;
    // Must come after title, jumpers and labels are filled in, as the steps are worded from them.
    group.Steps = StepsFor(group);
    return group;
}

QString TJumperPlan::Title() const
{
    return "Jumper plan for the " + FHeading.Maker + " " + FHeading.Card;
}

QString TJumperPlan::Subtitle() const
{
    return FHeading.Program + ", " + FHeading.Made.toString("yyyy-MM-dd HH:mm");
}

QString TJumperPlan::SettingText(const TPlanGroup& Group)
{
    return Group.Default ? Group.Setting + " (not yet chosen: default)" : Group.Setting;
}

QString TJumperPlan::Text() const
{
    QList<QStringList> rows = {{"No.", "Group", "Setting", "On the card", "What to do"}};
    for (const TPlanGroup& group : FGroups) {
        // The dash stands in for missing steps, so that the group keeps its row and first() has an
        // entry to return.
        const QStringList steps = group.Steps.isEmpty() ? QStringList{"-"} : group.Steps;
        rows << QStringList{QString::number(group.Number), group.Title, SettingText(group), group.Blocks.join(", "),
                            steps.first()};
        for (qsizetype i = 1; i < steps.size(); ++i)
            rows << QStringList{"", "", "", "", steps[i]};
    }
    return Title() + "\n" + Subtitle() + "\n\n" + Table(rows);
}
