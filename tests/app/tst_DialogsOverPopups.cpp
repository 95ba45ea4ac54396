// The program's dialogs stand over its pinned popups: a stay-on-top popup
// would cover the dialog with buttons that do nothing while it is up, so
// the popups step aside until the dialog has gone and then come back where
// they were, pinned as they were.

#include "MainFormFixture.h"

#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

struct PopupState {
    TBoardHighlight* circle;
    QRect place;
};

// What the popups looked like while a modal dialog was up, read by a timer
// of the dialog's own event loop; the dialog is then put away with Escape.
struct SeenUnderDialog {
    QString dialogTitle;
    QStringList popupsShown;
};

} // namespace

class DialogsOverPopupsTest : public QObject
{
    Q_OBJECT

    MainFormFixture app;

    // Pins the popups of three groups, opened from the Settings menu.
    QList<PopupState> PinThreeGroups()
    {
        QList<PopupState> pinned;
        for (TBoardHighlight* circle : app.form->BoardImage1->Groups().mid(0, 3)) {
            QWidget* popup = app.OpenGroup(circle->Title(), circle->RadioPanel());
            if (popup)
                pinned << PopupState{circle, popup->geometry()};
        }
        return pinned;
    }

    // Chooses `action` (which runs a modal dialog) and reports what was seen
    // while the dialog was up.
    static SeenUnderDialog ChooseAndLook(QAction* action, const QList<PopupState>& pinned)
    {
        SeenUnderDialog seen;
        QTimer look;
        look.setInterval(10);
        connect(&look, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            look.stop();
            seen.dialogTitle = dialog->windowTitle();
            for (const PopupState& state : pinned) {
                if (state.circle->Popup()->isVisible())
                    seen.popupsShown << state.circle->Title();
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        look.start();
        action->trigger();
        return seen;
    }

private slots:
    void init() { QVERIFY(app.Start()); }
    void cleanup() { app.Stop(); }

    void dialogsStandOverPinnedPopups_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("dialogTitle");
        QTest::newRow("save dialog") << "SavePlanAs1"
                                     << "Save Jumper Plan As";
        QTest::newRow("About box") << "About1"
                                   << "About Setup";
    }
    void dialogsStandOverPinnedPopups()
    {
        QFETCH(QString, action);
        QFETCH(QString, dialogTitle);
        const QList<PopupState> pinned = PinThreeGroups();
        QCOMPARE(pinned.size(), 3);

        const SeenUnderDialog seen = ChooseAndLook(app.form->findChild<QAction*>(action), pinned);
        QCOMPARE(seen.dialogTitle, dialogTitle);
        QCOMPARE(seen.popupsShown, QStringList());

        // Back where they were, pinned, their groups still checked in the menu.
        for (const PopupState& state : pinned) {
            TPopupForm* popup = state.circle->Popup();
            QTRY_VERIFY2(popup->isVisible(), qPrintable(state.circle->Title()));
            QCOMPARE(popup->geometry(), state.place);
            QVERIFY(state.circle->Pinned());
            QVERIFY(app.SettingsEntry(state.circle->Title())->isChecked());
        }

        // A popup put away by the user stays away after the next dialog.
        pinned[1].circle->Popup()->DoneButton->click();
        QTRY_VERIFY(!pinned[1].circle->Popup()->isVisible());
        ChooseAndLook(app.form->findChild<QAction*>(action), pinned);
        QTRY_VERIFY(pinned[0].circle->Popup()->isVisible());
        QTRY_VERIFY(pinned[2].circle->Popup()->isVisible());
        QVERIFY(!pinned[1].circle->Popup()->isVisible());
    }

    // A message about something done in a popup (the error report names the
    // active window as its parent) is kept above that popup by the window
    // manager: the popup stays, the others step aside.
    void aPopupsOwnMessageLeavesItShown()
    {
        const QList<PopupState> pinned = PinThreeGroups();
        QCOMPARE(pinned.size(), 3);
        TPopupForm* owner = pinned[2].circle->Popup();
        QMessageBox message(QMessageBox::Critical, "Setup", "A failure", QMessageBox::Ok, owner);
        message.setWindowModality(Qt::ApplicationModal);
        message.show();
        QVERIFY(QTest::qWaitForWindowExposed(&message));
        QVERIFY(owner->isVisible());
        QVERIFY(!pinned[0].circle->Popup()->isVisible());
        QVERIFY(!pinned[1].circle->Popup()->isVisible());
        message.close();
        QTRY_VERIFY(pinned[0].circle->Popup()->isVisible());
        QTRY_VERIFY(pinned[1].circle->Popup()->isVisible());
        QCOMPARE(pinned[0].circle->Popup()->geometry(), pinned[0].place);
    }
};

QTEST_MAIN(DialogsOverPopupsTest)
#include "tst_DialogsOverPopups.moc"
