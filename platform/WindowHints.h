#pragma once
// Hints to the window manager about a secondary window of the program.

class QWidget;

// Keeps `window` out of the taskbar, the pager and the window switcher: only
// the main window is listed there. Call it before the window is first shown.
void KeepOutOfTaskbar(QWidget* window);

// Asks the window manager to offer neither minimise nor maximise for
// `window`, a sizeable window with a close box only. Call it before the
// window is first shown.
void AllowNeitherMinimiseNorMaximise(QWidget* window);
