// The Setup program on a desktop with two monitors side by side, started
// on either: every window stands where a single screen puts it, moved by
// the origin of the monitor the program opened on. The main window
// maximised with the photograph centred, the help window centred over it,
// and the popups opened by Start, by pointing at a circle and from the
// Settings menu are measured on a single screen of the monitor's size
// first, then on each monitor, under each window manager that arranges
// windows by RandR's monitors (GNOME's and KDE's read only RandR's outputs,
// and the dummy driver has one).

#include "CardFixture.h"
#include "DesktopFixture.h"

#include <QTest>

#include <unistd.h>

namespace {

// The frames of the program's windows on one desktop.
struct Places {
    QRect main;
    QRect help;
    QRect start; // the first popup, opened by Start in the help window
    QRect hover; // opened by pointing at the clock circle
    QRect menu;  // opened from the Settings menu
};

// What differs between `measured`, moved back by `origin`, and `single`.
QStringList Differences(const Places& single, const Places& measured, QPoint origin)
{
    const std::pair<const char*, QRect Places::*> windows[] = {{"main window", &Places::main},
                                                               {"help window", &Places::help},
                                                               {"popup opened by Start", &Places::start},
                                                               {"popup opened by pointing", &Places::hover},
                                                               {"popup opened from the menu", &Places::menu}};
    QStringList differences;
    for (const auto& [name, place] : windows) {
        const QRect moved = (measured.*place).translated(-origin);
        if (moved != single.*place)
            differences << QString("%1 at %2 (moved back), on a single screen at %3")
                               .arg(name, Describe(moved), Describe(single.*place));
    }
    return differences;
}

} // namespace

class TwoMonitorsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("the two-monitor desktop needs Xorg, which runs as root only");
    }

    void windowsStandAsOnASingleScreen_data()
    {
        QTest::addColumn<QString>("windowManager");
        for (const char* windowManager : {"openbox", "icewm", "xfwm4"})
            QTest::newRow(windowManager) << QString(windowManager);
    }

    void windowsStandAsOnASingleScreen()
    {
        QFETCH(QString, windowManager);
        Places single;
        {
            DesktopSession desktop;
            QVERIFY2(desktop.Start(DesktopSession::TwoMonitors[0].size(), windowManager), qPrintable(desktop.Error()));
            Measure(desktop, DesktopSession::TwoMonitors[0], windowManager + "-single", single);
            if (QTest::currentTestFailed())
                return;
        }
        for (int monitor = 0; monitor < int(DesktopSession::TwoMonitors.size()); ++monitor) {
            const QRect screen = DesktopSession::TwoMonitors[monitor];
            DesktopSession desktop;
            QVERIFY2(desktop.StartTwoMonitors(monitor, windowManager), qPrintable(desktop.Error()));
            Places measured;
            Measure(desktop, screen, QString("%1-monitor-%2").arg(windowManager).arg(monitor), measured);
            if (QTest::currentTestFailed())
                return;
            const QStringList differences = Differences(single, measured, screen.topLeft());
            QVERIFY2(differences.isEmpty(),
                     qPrintable(QString("on monitor %1: %2").arg(monitor).arg(differences.join("; "))));
        }
    }

private:
    // Starts the program on `desktop`, opening on `screen`, and measures
    // its windows; the screenshots are saved as two-monitors-`name`.
    void Measure(DesktopSession& desktop, const QRect& screen, const QString& name, Places& places)
    {
        const SetupProgram program = StartSetup(desktop, HelpWindow::Keep);
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));
        QVERIFY2(PhotographCentred(desktop, program, "two-monitors-" + name), "the photograph is not centred");
        places.main = desktop.OuterGeometry(program.mainWindow);
        places.help = desktop.OuterGeometry(program.helpWindow);
        QVERIFY2(screen.contains(places.help), qPrintable("help window at " + Describe(places.help)));

        desktop.Activate(program.helpWindow);
        desktop.Key("Return");
        const unsigned long first = desktop.FindWindow(Card::Protocol.title, 10000);
        QVERIFY(first);
        QVERIFY(DesktopSession::WaitFor([&] { return desktop.ActiveWindow() == first; }));
        places.start = desktop.OuterGeometry(first);
        desktop.Key("Escape");
        QVERIFY(DesktopSession::WaitFor([&] { return !IsShown(desktop, program, first); }));

        desktop.MoveMouse(BoardOrigin(desktop, program.mainWindow) + Card::Clock.circle.center());
        const unsigned long hover = desktop.FindWindow(Card::Clock.title, 10000);
        QVERIFY(hover);
        places.hover = desktop.OuterGeometry(hover);
        desktop.MoveMouse(screen.bottomRight() - QPoint(10, 10));
        QVERIFY(DesktopSession::WaitFor([&] { return !IsShown(desktop, program, hover); }));

        const unsigned long menu = OpenFromSettingsMenu(desktop, program, Card::Bias, "b");
        QVERIFY(menu);
        places.menu = desktop.OuterGeometry(menu);
        QVERIFY(desktop.ExitThroughFileMenu(program.mainWindow, *program.process));
    }
};

QTEST_MAIN(TwoMonitorsTest)
#include "e2e_TwoMonitors.moc"
