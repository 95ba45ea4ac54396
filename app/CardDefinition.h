#pragma once

class TMainForm;

// Creates the card's explanation panels, the photograph with its highlight
// circles, and everything on them, in the order of the card's definition,
// owned by `form` and reachable through its members. References between the
// components are resolved after all of them exist.
void LoadCardDefinition(TMainForm& form);
