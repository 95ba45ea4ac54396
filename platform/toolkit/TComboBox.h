#pragma once

#include "NotifyEvent.h"

#include <QComboBox>

// A drop-down combo box with an editable text field, as the selector boxes of
// the explanation panels use it. `OnChange` fires only on the user's doing:
// choosing an item from the list, or typing a text that names another item.
// Setting the index from code never fires it. What the field shows once the
// user leaves it is the chosen item: a typed text that names no item changes
// nothing, and gives way to the chosen item's text again when the field is
// left, on Enter, and on the first Escape.
class TComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)

public:
    explicit TComboBox(QWidget* parent = nullptr);

    // The selected item, or -1 when none is: before the first choice.
    int ItemIndex() const { return currentIndex(); }
    // Selects item `index` and shows its text in the field.
    void SetItemIndex(int index);

    // The height of a row in the drop-down list, in pixels; 0 leaves it to the style.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value) { FItemHeight = Value; }

    // Chooses item `index` as the user does from the list: OnChange fires.
    void ChooseItem(int index);

    // Replaces the items; none is selected afterwards. `otherNames` are the
    // names the items answer to besides their texts, item by item (their
    // English names where the texts are translated).
    void SetItems(const QStringList& items, const QStringList& otherNames = {});
    QStringList Items() const;

    // The item `name` names, by its text or its other name, letter case
    // ignored; -1 when it names none.
    int IndexOfItem(const QString& name) const;

    TNotifyEvent OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void UserChanged();
    void TextEdited(const QString& text);
    // Puts the chosen item's text back into the field; false when it showed it already.
    bool ShowChoice();

    int FItemHeight = 0;
    QStringList FOtherNames;
};
