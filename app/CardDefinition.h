#pragma once

#include <QStringList>

class QComboBox;
class TBoardHighlight;
class TMainForm;

// Creates the card's explanation panels, the photograph with its highlight
// circles, and everything on them, in the order of the card's definition,
// owned by `form` and reachable through its members. References between the
// components are resolved after all of them exist.
void LoadCardDefinition(TMainForm& form);

// The card's names of the Com protocol block in port A and in port B, which
// each of the protocol jumpers made at run time stands for a row of.
const QStringList& ProtocolJumperMarkings();

// The English names of a circle's group (without "&") and of a selector's
// items, whatever the language the controls show: --set takes them, so that
// a script names the settings alike everywhere.
QString EnglishTitle(const TBoardHighlight* Circle);
QStringList EnglishItems(const QComboBox* Selector);
