#include "MainMenuCaptions.h"

#include <QCoreApplication>

QString FileMenuCaption()
{
    //: Menu of the menu bar, the first; its accelerator differs from those of the other menus (Settings, Help).
    return QCoreApplication::translate("MenuCaption", "&File");
}

QString HelpMenuCaption()
{
    //: Menu of the menu bar, the last; its accelerator differs from those of the other menus (File, Settings).
    return QCoreApplication::translate("MenuCaption", "&Help");
}
