#pragma once

#include <QStringList>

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

// The English name of a circle's group (without "&"), whatever the language
// the controls show: --set takes it, so that a script names the groups alike
// everywhere. A selector's items know their English names themselves
// (TComboBox::IndexOfItem).
QString EnglishTitle(const TBoardHighlight* Circle);
