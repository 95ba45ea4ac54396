#pragma once
// How a drawn jumper is named, for the jumper plan and for screen readers
// alike: by the card's markings of the places it stands for where it has
// them ("AUTO A and AUTO B"), otherwise by the label beside it on its panel;
// several alike three-pin jumpers of one panel by their row as well.

#include <QString>

#include <utility>

class QLabel;
class TCustomJumper;

// The label beside `Jumper` on its panel: the one in line with it (across
// its long axis), the nearest along it breaking ties; null without labels.
const QLabel* LabelBeside(const TCustomJumper* Jumper);

// The labels at a jumper's two ends (the left and right pin of its upright
// picture), nearest along its long axis; both empty when one label is the
// nearest to both ends, so that it names neither.
std::pair<QString, QString> SideNames(const TCustomJumper* Jumper);

// Where the jumper is: its markings joined ("BIAS1 and BIAS2"), or else the
// label beside a two-pin jumper; empty when neither says anything.
QString JumperPlace(const TCustomJumper* Jumper);

// Its number, 1 up, among the three-pin jumpers of its panel when there are
// several (they stand in rows); 0 when it is the only one.
int JumperRow(const TCustomJumper* Jumper);

// A row of the jumper's block, "row 3" where the jumper has markings (the
// card numbers the rows of a block), "jumper 3" otherwise; and all `Count`
// rows of it: "rows 1-5", "jumpers 1-5".
QString RowName(const TCustomJumper* Jumper, int Row);
QString RowsName(const TCustomJumper* Jumper, int Count);

// The place and the row together: "JP1 and JP2, row 3", "AUTO A and AUTO B",
// "jumper 2", or empty.
QString JumperName(const TCustomJumper* Jumper);
