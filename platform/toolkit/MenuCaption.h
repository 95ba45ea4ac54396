#pragma once
// Menu items are found again by their captions, compared exactly. Some
// desktops rewrite the texts of menu actions on their own (automatic
// accelerators), so the caption given by the program is kept beside the text
// and read back from there.

#include <QList>
#include <QString>

class QAction;

// Gives `item` its caption (and its text).
void SetMenuCaption(QAction* item, const QString& caption);

// The caption the program gave `item`; for an item whose caption was set
// directly as its text, that text.
QString MenuCaption(const QAction* item);

enum class TCaptionedItem { Any, OpeningAMenu };

// The first of `items` whose caption is exactly `caption` (and that opens a
// menu, when asked for one); null when there is none.
QAction* ItemCaptioned(const QList<QAction*>& items, const QString& caption, TCaptionedItem kind = TCaptionedItem::Any);
