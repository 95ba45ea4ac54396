#pragma once
// The captions of the main window's File and Help menus in the user's
// language: the window that makes the menus and the controls that find them
// again (the supporter's entries, the circles' menus) ask here, so that both
// compare the same translation.

#include <QString>

QString FileMenuCaption();
QString HelpMenuCaption();
