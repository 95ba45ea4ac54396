// The program in a Wayland session that also offers an X display: a real
// Wayland compositor (weston, headless) runs beside the virtual X desktop and
// the session says it is a Wayland one. The program comes up on the X
// display, where it places its popups itself: hovering a circle opens the
// popup at the place its panel gives. Had it taken Qt's Wayland platform, no
// window of it would appear on the X display at all.

#include "CardFixture.h"
#include "DesktopFixture.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char* const Socket = "setup-test-wayland";

} // namespace

class WaylandSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void runsOnTheXDisplayWithThePopupsAtTheirPlaces()
    {
        // The compositor keeps its socket in a runtime folder of its own.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
        session.insert("XDG_RUNTIME_DIR", runtime.path());
        QProcess compositor;
        compositor.setProcessEnvironment(session);
        compositor.setProcessChannelMode(QProcess::MergedChannels);
        DieWithTheTest(compositor);
        compositor.start("weston", {"--backend=headless-backend.so", QString("--socket=") + Socket, "--idle-time=0"});
        QVERIFY2(compositor.waitForStarted(10000), qPrintable(compositor.errorString()));
        QVERIFY2(DesktopSession::WaitFor([&] { return QFileInfo::exists(runtime.filePath(Socket)); }),
                 qPrintable("weston made no socket: " + QString::fromLocal8Bit(compositor.readAll())));

        DesktopSession desktop;
        QVERIFY2(desktop.Start(), qPrintable(desktop.Error()));

        // The session as a Wayland desktop with XWayland gives it, and no
        // platform chosen by the user.
        session.remove("QT_QPA_PLATFORM");
        session.insert("XDG_SESSION_TYPE", "wayland");
        session.insert("WAYLAND_DISPLAY", Socket);
        session.insert("DISPLAY", desktop.Display());
        session.insert("LSAN_OPTIONS", "suppressions=" LEAK_SUPPRESSIONS);
        QProcess program;
        program.setProcessEnvironment(session);
        program.setProcessChannelMode(QProcess::MergedChannels);
        DieWithTheTest(program);
        program.start(SETTINGS_PROGRAM, {});
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));

        const unsigned long window = desktop.FindWindow("Setup");
        QVERIFY2(window != 0, qPrintable("no Setup window on the X display; the program said: "
                                         + QString::fromLocal8Bit(program.readAll())));
        QVERIFY(DesktopSession::WaitFor([&] { return desktop.IsMaximized(window); }));
        const unsigned long help = desktop.FindWindow("Instructions for Settings utility");
        QVERIFY(help != 0);
        desktop.Activate(help);
        desktop.Key("alt+F4");
        QVERIFY(DesktopSession::WaitFor([&] { return !desktop.WindowsOf(program.processId()).contains(help); }));

        const QPoint origin = BoardOrigin(desktop, window);
        QVERIFY(origin.x() >= 0);
        desktop.MoveMouse(origin + Card::ClockA.center());
        const unsigned long popup = desktop.FindWindow("CLKX1/CLKX4", 10000);
        QVERIFY(popup != 0);
        const QPoint place = Card::ClockPanel.topLeft() + BoardOffset(desktop, window);
        QVERIFY2(DesktopSession::WaitFor([&] { return desktop.OuterGeometry(popup).topLeft() == place; }, 5000),
                 qPrintable(QString("the popup stands at %1,%2, not at %3,%4")
                                .arg(desktop.OuterGeometry(popup).x())
                                .arg(desktop.OuterGeometry(popup).y())
                                .arg(place.x())
                                .arg(place.y())));
        desktop.Screenshot("e2e-wayland-session-popup");
        const QRect client = desktop.ClientGeometry(window);
        desktop.MoveMouse(QPoint(client.left() + 20, client.bottom() - 20));
        QVERIFY(DesktopSession::WaitFor([&] { return !desktop.WindowsOf(program.processId()).contains(popup); }));

        QVERIFY(desktop.ExitThroughFileMenu(window, program));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_MAIN(WaylandSessionTest)
#include "e2e_WaylandSession.moc"
