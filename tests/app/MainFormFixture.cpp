#include "MainFormFixture.h"

#include "AccessibleControls.h"
#include "TBoardHighlight.h"
#include "TComboBox.h"
#include "TRadioPanel.h"
#include "TSetupSupporter.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

bool MainFormFixture::Start()
{
    // The program makes the controls' accessible interfaces known at its start.
    InstallAccessibleControls();
    form = std::make_unique<TMainForm>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())
        || !QTest::qWaitFor([&] { return SettingsEntry(form->TermA->Title()); }))
        return false;
    // The help window comes up shortly after the first activation; put it
    // away first, so that it takes no focus in the middle of a test.
    if (!QTest::qWaitFor([&] { return form->SetSup->HelpForm() && form->SetSup->HelpForm()->isVisible(); }))
        return false;
    form->SetSup->HelpForm()->hide();
    return true;
}

QMenu* MainFormFixture::SettingsMenu() const
{
    for (QAction* top : form->menuBar()->actions()) {
        if (top->text() == TBoardHighlight::KindCaption(htSettings) && top->menu())
            return top->menu();
    }
    return nullptr;
}

QAction* MainFormFixture::SettingsEntry(const QString& Caption) const
{
    const QMenu* menu = SettingsMenu();
    for (QAction* entry : menu ? menu->actions() : QList<QAction*>()) {
        if (entry->text() == Caption)
            return entry;
    }
    return nullptr;
}

QWidget* MainFormFixture::OpenGroup(const QString& Caption, TRadioPanel* Panel)
{
    QAction* entry = SettingsEntry(Caption);
    if (!entry)
        return nullptr;
    entry->trigger();
    QWidget* popup = Panel->window();
    if (popup == form.get() || !QTest::qWaitForWindowActive(popup))
        return nullptr;
    // The focus comes into the panel once the window is active.
    if (!QTest::qWaitFor([&] { return Panel->isAncestorOf(QApplication::focusWidget()); }))
        return nullptr;
    return popup;
}

void MainFormFixture::Choose(TComboBox* Box, int Item)
{
    Box->setFocus();
    while (Box->ItemIndex() != Item)
        QTest::keyClick(Box, Box->ItemIndex() < Item ? Qt::Key_Down : Qt::Key_Up);
}

void MainFormFixture::Click(QWidget* Control)
{
    QTest::mouseClick(Control, Qt::LeftButton);
}

void MainFormFixture::Type(Qt::Key Key, Qt::KeyboardModifiers Modifiers)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Key, Modifiers);
}

void MainFormFixture::Type(const QString& Text)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, Text);
}
