#pragma once
// Shared by the driver tests: the bound references, and the main window's
// first activation with a card-list handler assigned.

#include "TMainForm.h"

#include <QList>
#include <QString>

struct BoundReference {
    const char* name;
    void* address;
};

// The 33 driver references as they stand now, in lookup order.
QList<BoundReference> BoundReferences();

// The address the loaded driver library gives for `name` (null when the
// library is not loaded or lacks the name).
void* AddressInLoadedLibrary(const char* name);

// The program's main window whose supporter lists `texts[i]` for card i,
// with the driver reporting `count` cards.
class CardListFixture
{
public:
    CardListFixture(int count, const QStringList& texts);

    // Shows the window and waits until its first activation built the card list.
    bool Activate();

    QString ListText() const;
    QString Title() const;
    QStringList FileCaptions() const;

    TMainForm form;
    QList<int> asked;
};
