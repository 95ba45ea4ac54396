/*
 * Checks what the main window sets up when it is first activated, and how its help and support
 * windows behave afterwards. A test shows the form and waits until it is active before it looks at
 * those windows, because the title label and the help window come with activation, not with
 * construction. The help window may appear a little later still, so its state is polled while
 * events run.
 */
#include "TMainForm.h"

#include "TBoardHighlight.h"
#include "TPopupForm.h"
#include "TSetupSupporter.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

// Each test builds its own form, so the one-time activation starts afresh and the tests do not
// depend on their order.
class MainFormSupportTest : public QObject
{
    Q_OBJECT

private slots:
    void firstActivationPutsUpTheTitleAndShowsHelpOnce()
    {
        TMainForm form;
        // The handler is set before showing and empty after the first activation, which is what
        // makes the setup run once.
        QVERIFY(form.OnActivate);
        QVERIFY(!form.findChild<QLabel*>("HeaderLabel"));
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        auto* label = form.findChild<QLabel*>("HeaderLabel");
        QVERIFY(label);
        QCOMPARE(label->text(), QString("VX-2420 Series Settings Program"));
        QCOMPARE(label->parentWidget(), form.centralWidget());
        QVERIFY(!form.OnActivate);
        THelpForm* help = form.SetSup->HelpForm();
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        QVERIFY(!form.SetSup->TimerRunning());

        // This window assigns no card-list handler: no entry, no card window.
        QStringList file;
        for (QAction* action : form.File1->actions())
            file << action->text();
        QCOMPARE(file,
                 QStringList({"&Print Jumper Plan...", "Save Jumper Plan &As...", "&Copy Jumper Plan", "", "&Exit"}));
        QVERIFY(!form.SetSup->PCIForm());

        // Coming back to the window does not set it up again.
        help->hide();
        // A second window takes the activation away, so that activating the form again is a real
        // change and not a call without effect.
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Counting all matches reveals a second label, which findChild would hide by returning
        // just one.
        QCOMPARE(form.findChildren<QLabel*>("HeaderLabel").size(), 1);
        QCOMPARE(form.SetSup->HelpForm(), help);
        QVERIFY(!form.SetSup->HelpPending());
        QVERIFY(!form.SetSup->TimerRunning());
        QVERIFY(!help->isVisible());
    }

    void helpMenuShowsTheWindowsWhereTheyWere()
    {
        TMainForm form;
        form.Howtousethisprogram1->trigger(); // before the first activation: nothing to show
        form.TechnicalSupport1->trigger();
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        THelpForm* help = form.SetSup->HelpForm();
        QTRY_VERIFY(help->isVisible());

        // A position chosen here shows up any repositioning, both when the entry is triggered with
        // the window visible and after it was hidden.
        help->move(50, 60);
        form.Howtousethisprogram1->trigger();
        QVERIFY(help->isVisible());
        QCOMPARE(help->pos(), QPoint(50, 60));
        help->hide();
        form.Howtousethisprogram1->trigger();
        QVERIFY(help->isVisible());
        QCOMPARE(help->pos(), QPoint(50, 60));

        TTechForm* tech = form.SetSup->TechForm();
        QVERIFY(!tech->isVisible());
        form.TechnicalSupport1->trigger();
        QVERIFY(tech->isVisible());
        QTest::mouseClick(tech->CloseButton, Qt::LeftButton);
        QVERIFY(!tech->isVisible());
    }

    void startInTheHelpWindowOpensTheFirstPopupPinned()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        THelpForm* help = form.SetSup->HelpForm();
        QTRY_VERIFY(help->isActiveWindow());
        // No popup exists yet, so the one found below was created by the Return key.
        QVERIFY(!form.CommProtA->Popup());

        QTest::keyClick(help, Qt::Key_Return);
        QVERIFY(!help->isVisible());
        QVERIFY(form.CommProtA->Popup());
        QVERIFY(form.CommProtA->Popup()->isVisible());
        QVERIFY(form.CommProtA->Pinned());
        QCOMPARE(form.CommProtA->Popup()->windowTitle(), QString("Communication Protocol"));
    }
};

QTEST_MAIN(MainFormSupportTest)
#include "tst_MainFormSupport.moc"
