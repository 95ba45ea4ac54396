#include "TComboBox.h"

#include <QLineEdit>
#include <QSignalBlocker>

TComboBox::TComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setCurrentIndex(-1);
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
    setCurrentIndex(-1);
}

void TComboBox::TextEdited(const QString& text)
{
    // The edited text stays as typed; only the selection follows it.
    const int cursor = lineEdit()->cursorPosition();
    {
        const QSignalBlocker blocker(lineEdit());
        setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(cursor);
    }
    UserChanged();
}

void TComboBox::UserChanged()
{
    if (OnChange)
        OnChange(this);
}
