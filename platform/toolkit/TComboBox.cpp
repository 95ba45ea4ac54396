#include "TComboBox.h"

#include "NameMatch.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// Draws the rows of the drop-down list as the style's own delegate does, at
// the box's item height.
class ItemHeightDelegate : public QAbstractItemDelegate
{
public:
    ItemHeightDelegate(TComboBox* box, QAbstractItemDelegate* styled)
        : QAbstractItemDelegate(box)
        , box_(box)
        , styled_(styled)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        styled_->paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = styled_->sizeHint(option, index);
        if (box_->ItemHeight() > 0)
            size.setHeight(box_->ItemHeight());
        return size;
    }

private:
    TComboBox* box_;
    QAbstractItemDelegate* styled_;
};

} // namespace

TComboBox::TComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setCurrentIndex(-1);
    setItemDelegate(new ItemHeightDelegate(this, itemDelegate()));
    connect(this, &QComboBox::activated, this, &TComboBox::UserChanged);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::TextEdited);
}

void TComboBox::SetItemIndex(int index)
{
    setCurrentIndex(index);
    ShowChoice();
}

void TComboBox::SetItems(const QStringList& items, const QStringList& otherNames)
{
    clear();
    addItems(items);
    FOtherNames = otherNames;
    SetItemIndex(-1);
}

QStringList TComboBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}

int TComboBox::IndexOfItem(const QString& name) const
{
    return int(IndexOfName(name, Items(), FOtherNames));
}

void TComboBox::TextEdited(const QString& text)
{
    // A text that names no item (one on its way to a name, or a stray key)
    // changes nothing, so that the card is never set otherwise than the
    // selector shows once left; nor does one naming the chosen item again.
    // The field keeps what is typed until it is left.
    const int item = IndexOfItem(text);
    if (item < 0 || item == ItemIndex())
        return;
    const int cursor = lineEdit()->cursorPosition();
    {
        const QSignalBlocker blocker(lineEdit());
        setCurrentIndex(item);
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(cursor);
    }
    UserChanged();
}

bool TComboBox::ShowChoice()
{
    const QString chosen = itemText(ItemIndex());
    if (lineEdit()->text() == chosen)
        return false;
    lineEdit()->setText(chosen);
    return true;
}

void TComboBox::keyPressEvent(QKeyEvent* event)
{
    // The first Escape takes back what was typed; only one with nothing to
    // take back goes on to close what holds the box.
    if (event->matches(QKeySequence::Cancel) && ShowChoice()) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ShowChoice();
    QComboBox::keyPressEvent(event);
}

void TComboBox::focusOutEvent(QFocusEvent* event)
{
    // The drop-down list and the field's own menu take the focus for a
    // while and give it back: the typed text stays for them.
    if (event->reason() != Qt::PopupFocusReason)
        ShowChoice();
    QComboBox::focusOutEvent(event);
}

void TComboBox::ChooseItem(int index)
{
    SetItemIndex(index);
    UserChanged();
}

void TComboBox::UserChanged()
{
    if (OnChange)
        OnChange(this);
}
