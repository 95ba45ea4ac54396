#pragma once
// Anchors: which edges of its parent a control keeps its distance to when the
// parent is resized.
//   left and right  - the control stretches horizontally;
//   left only       - it stays where it is;
//   right only      - it keeps its distance to the right edge;
//   neither         - its centre stays at the same fraction of the width.
// The same holds vertically with top and bottom. Qt delivers the resize of a
// hidden window when it is shown, so the controls of a hidden window follow then.

#include <QFlags>

class QWidget;

enum TAnchorKind { akLeft = 0x1, akTop = 0x2, akRight = 0x4, akBottom = 0x8 };
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAnchors)

inline constexpr TAnchors DefaultAnchors{akLeft | akTop};

// Gives `control` its anchors, measured against where it stands in its
// parent now; from then on it follows the parent's resizes. Call again after
// moving the control to another parent.
void SetAnchors(QWidget* control, TAnchors anchors);

// The anchors given to `control`, or left and top when none were given.
TAnchors Anchors(const QWidget* control);
