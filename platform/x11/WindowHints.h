#pragma once
// Hints to the window manager about a secondary window of the program.

class QWidget;

// Keeps `window` out of the taskbar, the pager and the window switcher: only
// the main window is listed there. Call it before the window is first shown;
// it holds for every native window the window gets (Qt makes a new one when
// a closed window is shown again).
void KeepOutOfTaskbar(QWidget* window);

// Asks the window manager to offer neither minimise nor maximise for
// `window`, a sizeable window with a close box only, nor to put the window
// menu's button in its caption bar. Call it before the window is first
// shown; it holds for every native window the window gets.
void AllowNeitherMinimiseNorMaximise(QWidget* window);
