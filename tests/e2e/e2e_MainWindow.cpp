// The Setup program on a real desktop: it starts maximised with the card
// photograph centred, restores to its own size, and ends from the keyboard;
// started without a runtime folder, it leaves none behind.

#include "CardFixture.h"
#include "DesktopFixture.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// The photograph is looked for on a 20-pixel grid, circles included, each
// point within a small tolerance.
const Card::Comparison GridWithinTolerance{.step = 20, .tolerance = 4, .withCircles = true};

} // namespace

class MainWindowOnDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void startsMaximisedWithThePhotographCentredAndExitsFromTheMenu()
    {
        DesktopSession desktop;
        QVERIFY2(desktop.Start(), qPrintable(desktop.Error()));
        const SetupProgram started = StartSetup(desktop, HelpWindow::Keep);
        QVERIFY2(started.mainWindow,
                 qPrintable("no Setup window; the program said: " + desktop.ProgramOutput(*started.process)));
        QProcess& program = *started.process;
        const unsigned long window = started.mainWindow;
        QVERIFY(desktop.FrameExtents(window).top() > 0);

        // The photograph stands centred on the window's outer size, in the
        // client area below the menu bar.
        const QImage photo = Card::Photograph();
        QCOMPARE(photo.size(), Card::PhotoSize);
        const QRect outer = desktop.OuterGeometry(window);
        const QRect client = desktop.ClientGeometry(window);
        QPoint expected;
        int mismatches = -1;
        QStringList covered;
        const bool shown = DesktopSession::WaitFor([&] {
            QList<QRect> covers;
            covered.clear();
            for (unsigned long other : desktop.WindowsOf(program.processId())) {
                if (other != window) {
                    covers << desktop.OuterGeometry(other);
                    covered << Describe(covers.last());
                }
            }
            const QImage shot = desktop.Screenshot("e2e-main-window-maximised");
            const int top = ClientAreaTop(shot, client);
            if (top < 0)
                return false;
            expected = QPoint(client.left() + (outer.width() - Card::PhotoSize.width()) / 2,
                              top + (outer.height() - Card::PhotoSize.height()) / 2);
            mismatches = Card::PhotographMismatches(shot, photo, expected, covers, GridWithinTolerance);
            return mismatches == 0;
        });
        QVERIFY2(shown, qPrintable(QString("the photograph is not at (%1, %2): %3 grid points differ"
                                           " outside the program's other windows (%4)")
                                       .arg(expected.x())
                                       .arg(expected.y())
                                       .arg(mismatches)
                                       .arg(covered.join("; "))));

        // File, Exit with the keyboard ends the program with status 0, also
        // while its other windows are open.
        QVERIFY(desktop.ExitThroughFileMenu(window, program));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void restoringGivesAnOuter831By645WindowCentred()
    {
        DesktopSession desktop;
        QVERIFY2(desktop.Start(QSize(1280, 1024)), qPrintable(desktop.Error()));
        const SetupProgram started = StartSetup(desktop, HelpWindow::Keep);
        QVERIFY(started.mainWindow != 0);
        QProcess& program = *started.process;
        const unsigned long window = started.mainWindow;

        // Double-clicking the title bar restores the window, as a user would.
        const QRect maximised = desktop.OuterGeometry(window);
        const QMargins frame = desktop.FrameExtents(window);
        desktop.Click(QPoint(maximised.center().x(), maximised.top() + frame.top() / 2), 2);
        const QRect expected((1280 - 831) / 2, (1024 - 645) / 2, 831, 645);
        const bool restored = DesktopSession::WaitFor(
            [&] { return !desktop.IsMaximized(window) && desktop.OuterGeometry(window) == expected; });
        desktop.Screenshot("e2e-main-window-restored");
        QVERIFY2(restored, qPrintable("outer geometry " + Describe(desktop.OuterGeometry(window))));

        // The window manager's close (the close box's request) ends the program.
        desktop.Activate(window);
        desktop.Key("alt+F4");
        QVERIFY(DesktopSession::WaitFor([&] { return program.state() == QProcess::NotRunning; }));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void runtimeFolderGoesWithTheProgram_data()
    {
        QTest::addColumn<int>("signal"); // 0: closed through the window manager
        QTest::newRow("closed") << 0;
        QTest::newRow("SIGTERM") << SIGTERM;
    }

    // Started without a runtime folder (su, a login without a session), the
    // program makes one of its own in the temporary folder, without Qt's
    // warning, and takes it away when it ends, closed or by a signal.
    void runtimeFolderGoesWithTheProgram()
    {
        QFETCH(int, signal);
        DesktopSession desktop;
        QVERIFY2(desktop.Start(), qPrintable(desktop.Error()));
        QTemporaryDir temporary;
        const ScopedVariable temporaryFolder("TMPDIR", QFile::encodeName(temporary.path()));
        const ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", std::nullopt);
        const SetupProgram started = StartSetup(desktop, HelpWindow::Keep);
        QVERIFY(started.mainWindow != 0);
        const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        QCOMPARE(QDir(temporary.path()).entryList(everything).size(), 1);

        if (signal == 0) {
            QVERIFY(EndSetup(desktop, started));
        } else {
            ::kill(pid_t(started.process->processId()), signal);
            QVERIFY(DesktopSession::WaitFor([&] { return started.process->state() == QProcess::NotRunning; }));
            QCOMPARE(started.process->exitStatus(), QProcess::CrashExit);
            QCOMPARE(started.process->exitCode(), signal);
        }
        QCOMPARE(QDir(temporary.path()).entryList(everything), QStringList());
        const QString output = desktop.ProgramOutput(*started.process);
        QVERIFY2(!output.contains("XDG_RUNTIME_DIR") && !output.contains("runtime director"), qPrintable(output));
    }
};

QTEST_MAIN(MainWindowOnDesktopTest)
#include "e2e_MainWindow.moc"
