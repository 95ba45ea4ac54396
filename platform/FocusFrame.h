#pragma once
// A focus indication that does not rely on colour: a dashed frame of
// alternating black and white dashes on a control's outermost pixels, drawn
// over the control by a child that takes no mouse input. It shows on any
// background and leaves the control's own painting alone.

class QWidget;

// Shows or hides the frame over `control` (made the first time it is shown).
void ShowFocusFrame(QWidget* control, bool shown);

// Shows the frame over `control` while the control has the keyboard focus.
void FrameWhileFocused(QWidget* control);
