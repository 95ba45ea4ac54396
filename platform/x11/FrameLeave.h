#pragma once
// The pointer leaving a window through the frame that the window manager drew
// around it (caption bar, borders). The window itself is told only when the
// pointer leaves its client area; where it goes from there, into the frame
// and on out of it, only the frame's own events say.

#include <QPoint>

#include <functional>

class QWidget;

// Calls `left` with the pointer's place on the screen each time the pointer
// leaves the frame now around `window`
// (as drawn and reported, also where the window manager's frame window
// reaches beyond it), for as long as both exist; not when the pointer moves
// from the frame into the window. Call it again after the window was shown
// anew: the window manager may have built a new frame. Off X11, and for a window without a
// frame, nothing is watched.
void WatchFrameLeave(QWidget* window, std::function<void(QPoint)> left);
