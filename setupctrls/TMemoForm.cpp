/*
 * Builds the window in two steps for a derived class: CreateMemo makes the text box and the Close
 * button, then FitAround sizes the window to them. The order is fixed, since FitAround uses the
 * CloseButton that CreateMemo sets.
 */
#include "TMemoForm.h"

#include "Anchors.h"
#include "ButtonKeys.h"
#include "FormLayout.h"
#include "WindowHints.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The size of a memo window that nothing has sized yet.
constexpr QSize NewMemoWindowSize(320, 240);

} // namespace

TMemoForm::TMemoForm(QWidget* owner, const QString& name, const QString& caption)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(name);
    setWindowTitle(caption);
    KeepOutOfTaskbar(this);
    resize(NewMemoWindowSize);
}

QPlainTextEdit* TMemoForm::CreateMemo(const QString& name, int closeLeft)
{
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(name);
    memo->setGeometry(8, 8, 305, 89);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    //: Button that closes the technical support's window or the list of installed cards.
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName("CloseButton");
    CloseButton->setGeometry(closeLeft, 105, 73, 25);
    SetCancelButton(CloseButton);
    // Created after the text box, the button would otherwise come second in the tab order.
    setTabOrder(CloseButton, memo);
    CloseButton->setFocus();
    return memo;
}

void TMemoForm::FitAround(QPlainTextEdit* memo, bool centreButton)
{
    FitToControls(this);
    SetAnchors(memo, akLeft | akTop | akRight | akBottom);
    // Centring needs the fitted width, so it follows FitToControls: a width of 321 puts the 73
    // wide button at 124.
    if (centreButton)
        CloseButton->move((width() - CloseButton->width()) / 2, CloseButton->y());
    SetAnchors(CloseButton, akBottom);
}
