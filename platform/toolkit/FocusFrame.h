#pragma once
// A focus indication that does not rely on colour: a dashed frame of
// alternating black and white dashes on a control's outermost pixels. It
// shows on dark and light pixels alike.

class QPainter;
class QRect;

// Draws the frame along the edges of `area`, as the last thing a control paints.
void DrawFocusFrame(QPainter& painter, const QRect& area);
