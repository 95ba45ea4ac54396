#pragma once
// The real main window for tests: shown, with its circles painted (which
// makes the "&Settings" menu) and the help window put away, and the user's
// ways to open a group and to set its selector and jumpers.

#include "TMainForm.h"

#include <Qt>

#include <memory>

class QAction;
class QMenu;
class QWidget;
class TComboBox;
class TRadioPanel;

class MainFormFixture
{
public:
    // Shows the window; false when it did not come up with its Settings menu.
    bool Start();
    void Stop() { form.reset(); }

    // The "&Settings" menu the circles made (in the language of the
    // translators installed); null before they did.
    QMenu* SettingsMenu() const;
    // An entry of the "&Settings" menu by its caption; null when there is none.
    QAction* SettingsEntry(const QString& Caption) const;
    // Opens a group's popup from the Settings menu, which focuses its panel;
    // the popup, or null when it did not come up active.
    QWidget* OpenGroup(const QString& Caption, TRadioPanel* Panel);

    // The user picks item `Item` of a selector with the keyboard.
    static void Choose(TComboBox* Box, int Item);
    // The user clicks a jumper (or any control) in its middle.
    static void Click(QWidget* Control);
    // The user types a key, or a text, to whatever has the keyboard focus.
    static void Type(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);
    static void Type(const QString& Text);

    std::unique_ptr<TMainForm> form;
};
