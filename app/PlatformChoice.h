#pragma once
// Which Qt platform the program runs on. It places every popup window next to
// its highlight circle, and a Wayland compositor does not let a program place
// its own windows. So in a Wayland session that also offers an X display
// (XWayland) the program runs on the X display, unless the user chose a Qt
// platform themselves.

#include <QProcessEnvironment>
#include <QString>

// The platform to run on in `environment`: "xcb", or empty to leave the
// choice to Qt.
QString ChosenPlatform(const QProcessEnvironment& environment);

// Applies the choice for this process's environment (before the application
// object is made).
void ChoosePlatform();
