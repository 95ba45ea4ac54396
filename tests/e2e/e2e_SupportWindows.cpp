// The supporter's windows on a real desktop: the help window comes up by
// itself over the main window, and the Help menu shows the support text.

#include "DesktopFixture.h"

#include <QProcess>
#include <QTest>

namespace {

// The windows of the X server from bottom to top.
QStringList Stacking(DesktopSession& desktop)
{
    // xprop prints the ids after a "#"; without one, as when the property is not set, section()
    // gives an empty string and the list stays empty.
    const QString output = desktop.Run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    QStringList ids;
    // Base 16 accepts the 0x prefix, so "0x1a00003" becomes "27262979", the decimal form
    // QString::number gives the ids the tests look up.
    for (const QString& id : output.section('#', 1).split(',', Qt::SkipEmptyParts))
        ids << QString::number(id.trimmed().toULong(nullptr, 16));
    return ids;
}

} // namespace

// Each test starts a desktop and a program of its own, so no window or pointer position carries
// over from one test to the next.
class SupportWindowsOnDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void helpWindowComesUpOverTheMainWindow()
    {
        DesktopSession desktop;
        // The screen size decides the help window's size expected below: 305 * 1.6 = 488, and 138
        // * 1.6 = 220.8, rounded to 221.
        QVERIFY2(desktop.Start(QSize(1280, 1024)), qPrintable(desktop.Error()));
        const SetupProgram started = StartSetup(desktop, HelpWindow::Keep);
        QProcess* program = started.process;
        const unsigned long main = started.mainWindow;
        QVERIFY2(main, qPrintable(desktop.ProgramOutput(*program)));
        const unsigned long help = desktop.FindWindow(HelpTitle);
        QVERIFY2(help, qPrintable("no help window; the program said: " + desktop.ProgramOutput(*program)));

        // On a 1280 x 1024 screen the window is scaled by 1.6 from 305 x 138.
        QCOMPARE(desktop.ClientGeometry(help).size(), QSize(488, 221));
        QVERIFY(desktop.WindowState(help).contains("_NET_WM_STATE_ABOVE"));
        QVERIFY(desktop.WindowState(help).contains("_NET_WM_STATE_SKIP_TASKBAR"));
        // indexOf gives -1 for an id not in the list, so a help window missing from the stacking
        // order fails here too.
        QVERIFY(Stacking(desktop).indexOf(QString::number(help)) > Stacking(desktop).indexOf(QString::number(main)));
        const QPoint helpCentre = desktop.OuterGeometry(help).center();
        const QPoint mainCentre = desktop.OuterGeometry(main).center();
        // QRect::center() rounds to whole pixels, so one pixel of difference along one axis is
        // accepted; one pixel along both axes adds up to 2 and fails.
        QVERIFY2((helpCentre - mainCentre).manhattanLength() <= 1,
                 qPrintable(QString("help window centred at %1,%2, main window at %3,%4")
                                .arg(helpCentre.x())
                                .arg(helpCentre.y())
                                .arg(mainCentre.x())
                                .arg(mainCentre.y())));

        // The light grey text box shows on top, across most of the window.
        const QRect client = desktop.ClientGeometry(help);
        // In a client area of 488 x 221 this is a box of 458 x 151, leaving out 4 pixels at the
        // left, 28 at the top, 26 at the right and 42 at the bottom.
        const QRect textBox(client.left() + 4, client.top() + 28, client.width() - 30, client.height() - 70);
        double grey = 0;
        // A window can be on the screen before its contents are painted, so the screenshot is
        // repeated. The last share stays in grey for the failure message.
        const bool shown = DesktopSession::WaitFor([&] {
            grey = Share(desktop.Screenshot("e2e-help-window"), textBox, qRgb(0xDD, 0xDD, 0xDD));
            return grey > 0.5;
        });
        QVERIFY2(shown, qPrintable(QString("%1 of the text box is light grey").arg(grey)));
    }

    void enterInTheHelpWindowOpensTheFirstPopupPinned()
    {
        DesktopSession desktop;
        QVERIFY2(desktop.Start(QSize(1280, 1024)), qPrintable(desktop.Error()));
        const SetupProgram started = StartSetup(desktop, HelpWindow::Keep);
        QProcess* program = started.process;
        const unsigned long main = started.mainWindow;
        QVERIFY2(main, qPrintable(desktop.ProgramOutput(*program)));
        const unsigned long help = desktop.FindWindow(HelpTitle);
        QVERIFY(help);

        // The Return key goes to the active window, so the help window has to be active first.
        desktop.Activate(help);
        desktop.Key("Return");
        const unsigned long popup = desktop.FindWindow("Communication Protocol");
        QVERIFY2(popup, qPrintable("no popup after Start; the program said: " + desktop.ProgramOutput(*program)));
        // Start also has to take the help window away, which may happen a little after the popup
        // appears.
        QVERIFY(DesktopSession::WaitFor([&] { return !desktop.WindowsOf(program->processId()).contains(help); }));

        // Pinned: the pointer passing over the desktop and away leaves it open.
        desktop.MoveMouse(desktop.OuterGeometry(popup).center());
        // Near the bottom right corner of the 1280 x 1024 screen. The pointer has to be over the
        // popup first, or there would be no leaving to test.
        desktop.MoveMouse(QPoint(1270, 1010));
        desktop.Screenshot("e2e-start-opens-first-popup");
        QVERIFY(StaysOpen(desktop, started, popup));
    }

    void technicalSupportFromTheHelpMenu()
    {
        DesktopSession desktop;
        QVERIFY2(desktop.Start(QSize(1280, 1024)), qPrintable(desktop.Error()));
        const SetupProgram started = StartSetup(desktop, HelpWindow::Keep);
        QProcess* program = started.process;
        const unsigned long main = started.mainWindow;
        QVERIFY2(main, qPrintable(desktop.ProgramOutput(*program)));
        // Waited for before the windows are counted: a help window appearing after the count would
        // pass for the menu.
        QVERIFY(desktop.FindWindow(HelpTitle));

        desktop.Activate(main);
        // The open menu is a window of the program too, so a count above this one shows that it is
        // up.
        const qsizetype windowsBefore = desktop.WindowsOf(program->processId()).size();
        desktop.Key("alt+h");
        QVERIFY(DesktopSession::WaitFor(
            [&] { return desktop.WindowsOf(program->processId()).size() > windowsBefore; })); // the menu
        // Sent only once the menu is up, since the letter picks an entry there.
        desktop.Key("t");
        const unsigned long tech = desktop.FindWindow("Technical Support");
        QVERIFY2(tech, qPrintable("no support window; the program said: " + desktop.ProgramOutput(*program)));
        QCOMPARE(desktop.ClientGeometry(tech).size(), QSize(305, 122));
        QVERIFY(desktop.WindowState(tech).contains("_NET_WM_STATE_ABOVE"));
        QVERIFY(desktop.WindowState(tech).contains("_NET_WM_STATE_SKIP_TASKBAR"));
        desktop.Screenshot("e2e-technical-support");

        // Escape hides it; the menu shows it again.
        desktop.Activate(tech);
        desktop.Key("Escape");
        // The support window must be gone before the menu is opened again; still counted, it would
        // exceed windowsBefore without any menu.
        QVERIFY(DesktopSession::WaitFor([&] { return !desktop.WindowsOf(program->processId()).contains(tech); }));
        desktop.Activate(main);
        desktop.Key("alt+h");
        QVERIFY(
            DesktopSession::WaitFor([&] { return desktop.WindowsOf(program->processId()).size() > windowsBefore; }));
        desktop.Key("t");
        // Looks for the same id as before, so the window has to be shown again, not replaced by a
        // new one.
        QVERIFY(DesktopSession::WaitFor([&] { return desktop.WindowsOf(program->processId()).contains(tech); }));
    }
};

QTEST_MAIN(SupportWindowsOnDesktopTest)
#include "e2e_SupportWindows.moc"
