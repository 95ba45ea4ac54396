#pragma once

#include "NotifyEvent.h"

#include <QComboBox>

// A drop-down combo box with an editable text field, as the selector boxes of
// the explanation panels use it. `OnChange` fires only on the user's doing:
// choosing an item from the list or editing the text. Setting the index from
// code never fires it.
class TComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)

public:
    explicit TComboBox(QWidget* parent = nullptr);

    // The selected item, or -1 when none is: before the first choice, and
    // after an edit whose text names no item exactly.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);

    // The height of a row in the drop-down list, in pixels; 0 leaves it to the style.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value) { FItemHeight = Value; }

    // Chooses item `index` as the user does from the list: OnChange fires.
    void ChooseItem(int index);

    // Replaces the items; none is selected afterwards.
    void SetItems(const QStringList& items);

    TNotifyEvent OnChange;

private:
    void UserChanged();
    void TextEdited(const QString& text);

    int FItemHeight = 0;
};
