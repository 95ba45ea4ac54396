/*
 * Reads captions through MenuCaption(), one per action, in the list's order.
 */
#include "Menus.h"

#include "MenuCaption.h"

QStringList Captions(const QList<QAction*>& items)
{
    QStringList captions;
    for (const QAction* item : items)
        captions << MenuCaption(item);
    return captions;
}
