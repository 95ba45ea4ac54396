#pragma once
// Hints to the window manager about a secondary window of the program.

class QWidget;

// Keeps `window` out of the taskbar, the pager and the window switcher: only
// the main window is listed there. Call it before the window is first shown.
void KeepOutOfTaskbar(QWidget* window);
