/*
 * Turns keys into button clicks through shortcuts owned by the button's window.
 */
#include "ButtonKeys.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QShortcut>

namespace {

void ClickOnKey(QAbstractButton* button, Qt::Key key)
{
    // The window is looked up once, here, so the button must already be in the window whose keys
    // it answers.
    auto* shortcut = new QShortcut(QKeySequence(key), button->window());
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isVisible() && button->isEnabled())
            button->click();
    });
}

} // namespace

void SetDefaultButton(QAbstractButton* button)
{
    if (auto* push = qobject_cast<QPushButton*>(button))
        push->setDefault(true);
    ClickOnKey(button, Qt::Key_Return);
    // Qt reports the keypad's Enter as a key of its own.
    ClickOnKey(button, Qt::Key_Enter);
}

void SetCancelButton(QAbstractButton* button)
{
    ClickOnKey(button, Qt::Key_Escape);
}
