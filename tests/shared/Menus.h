#pragma once
// Reading the program's menus back.

#include <QList>
#include <QStringList>

class QAction;

// The captions of the items of a menu bar or menu, in order, as the program
// gave them (some desktops rewrite the items' texts).
QStringList Captions(const QList<QAction*>& items);
