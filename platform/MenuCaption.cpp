#include "MenuCaption.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {
constexpr const char* CaptionProperty = "MenuCaption";
}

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

void SetMenuCaption(QAction* item, const QString& caption)
{
    item->setProperty(CaptionProperty, caption);
    item->setText(caption);
}

QString MenuCaption(const QAction* item)
{
    const QVariant caption = item->property(CaptionProperty);
    return caption.isValid() ? caption.toString() : item->text();
}

QAction* ItemCaptioned(const QList<QAction*>& items, const QString& caption, TCaptionedItem kind)
{
    for (QAction* item : items) {
        if (MenuCaption(item) == caption && (kind == TCaptionedItem::Any || item->menu()))
            return item;
    }
    return nullptr;
}
