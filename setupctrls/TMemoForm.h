#pragma once
// A small stay-on-top window built in code that shows a read-only text with
// a Close button under it (the support text, the installed-card list). Close
// and Escape hide the window; it is never destroyed before its owner.

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class TMemoForm : public QWidget
{
    Q_OBJECT

public:
    QPushButton* CloseButton = nullptr;

protected:
    // An empty window of the size a new window has, owned by `owner`.
    TMemoForm(QWidget* owner, const QString& name, const QString& caption);

    // The text box at 8, 8, 305 by 89 and the Close button at `closeLeft`,
    // 105, 73 by 25, first in the tab order and the cancel button.
    QPlainTextEdit* CreateMemo(const QString& name, int closeLeft);

    // Shrinks the window around its controls and lets the text box grow and
    // shrink with the window and the button keep its distance to the bottom.
    // When `centreButton` is set, the button is centred once fitted.
    void FitAround(QPlainTextEdit* memo, bool centreButton);
};
