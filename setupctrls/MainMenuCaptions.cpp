#include "MainMenuCaptions.h"

#include <QCoreApplication>

QString FileMenuCaption()
{
    return QCoreApplication::translate("MenuCaption", "&File");
}

QString HelpMenuCaption()
{
    return QCoreApplication::translate("MenuCaption", "&Help");
}
