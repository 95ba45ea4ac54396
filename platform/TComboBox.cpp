/*
 * Makes an editable combo box that tells the user's changes from those made by code. Qt's
 * activated and textEdited signals, which programmatic changes do not raise, both end in
 * UserChanged; a text edit first brings the index into line with the typed text. The list's
 * delegate hands painting to the one it replaces and alters only the row height.
 */
#include "TComboBox.h"

#include <QAbstractItemDelegate>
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
    // Qt's default completer ignores case and would extend the typed text to a matching item.
    setCompleter(nullptr);
    setCurrentIndex(-1);
    setItemDelegate(new ItemHeightDelegate(this, itemDelegate()));
    connect(this, &QComboBox::activated, this, &TComboBox::UserChanged);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::TextEdited);
}

void TComboBox::SetItemIndex(int index)
{
    setCurrentIndex(index);
}

void TComboBox::SetItems(const QStringList& items)
{
    clear();
    addItems(items);
    // Qt selects the first item added to an empty box, which this undoes.
    setCurrentIndex(-1);
}

void TComboBox::TextEdited(const QString& text)
{
    // The edited text stays as typed; only the selection follows it.
    const int cursor = lineEdit()->cursorPosition();
    {
        const QSignalBlocker blocker(lineEdit());
        // With an item "Red", typing "red" gives -1. Changing the index also rewrites the line
        // edit, hence the text and cursor are put back.
        setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(cursor);
    }
    UserChanged();
}

void TComboBox::ChooseItem(int index)
{
    SetItemIndex(index);
    // Setting the index does not raise activated, so the callback is called here.
    UserChanged();
}

void TComboBox::UserChanged()
{
    if (OnChange)
        OnChange(this);
}
