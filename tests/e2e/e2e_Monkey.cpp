// A monkey on the real desktop: a few thousand random xdotool actions on the
// program (pointer moves and clicks over the circles, the board and the
// program's other windows, keys, resizes and maximise/restore). The program
// stays responsive throughout (every two hundred actions its Help menu must
// open and close again), ends with status 0 through File > Exit, and prints no
// sanitizer report (it matters in the sanitizer build, which CI runs).
// E2E_MONKEY_ACTIONS and E2E_MONKEY_SEED change the count and the stream.

#include "CardFixture.h"
#include "DesktopFixture.h"
#include "RandomPicks.h"
#include "TestEnvironment.h"

#include <QSet>
#include <QTest>

namespace {

constexpr int DefaultActions = 2000;
constexpr unsigned DefaultSeed = 11;
constexpr int ActionsPerBatch = 20;
constexpr int ActionsPerProbe = 200;

// What a sanitizer prints when it finds a fault.
bool HasSanitizerReport(const QString& output)
{
    return output.contains("Sanitizer") || output.contains("runtime error:");
}

class DesktopMonkey
{
public:
    DesktopMonkey(DesktopSession& desktop, QProcess& program, unsigned long window, unsigned seed)
        : desktop_(desktop)
        , program_(program)
        , window_(window)
        , random_(seed)
    {
    }

    // Runs `count` actions in batches of one xdotool call each; false when the
    // program stopped answering, with the reason in `failure`.
    bool Run(int count, QString& failure)
    {
        for (int done = 0; done < count;) {
            if (done % ActionsPerProbe == 0 && !Responsive(failure)) {
                failure = QString("after %1 actions, %2").arg(done).arg(failure);
                return false;
            }
            Locate();
            FindOtherWindows();
            QStringList commands;
            // A batch ends after an action that changed the main window's
            // place or size: the next one aims at where things are then.
            for (int i = 0; i < ActionsPerBatch && done < count && located_; ++i, ++done)
                commands << Action();
            desktop_.Run("xdotool", commands.join(' ').split(' ', Qt::SkipEmptyParts));
            if (Ended()) {
                failure =
                    QString("the program ended after %1 actions (exit code %2)").arg(done).arg(program_.exitCode());
                return false;
            }
        }
        return Responsive(failure);
    }

    // With everything put away, the Help menu opens and closes again: a new
    // window of the program appears and goes. A window of the program that
    // comes or goes in between (the help window after the first activation,
    // a popup closing) may take the keys: a few tries are allowed.
    bool Responsive(QString& failure)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            CloseDialogs();
            desktop_.Activate(window_);
            desktop_.Key("Escape");
            desktop_.Key("Escape");
            const QSet<unsigned long> before = SettledWindows();
            desktop_.Activate(window_);
            desktop_.Key("alt+h");
            QSet<unsigned long> opened;
            if (!DesktopSession::WaitFor([&] { return !(opened = WindowSet() - before).isEmpty(); }, 10000))
                continue;
            desktop_.Key("Escape");
            if (DesktopSession::WaitFor([&] { return !WindowSet().intersects(opened); }, 10000))
                return true;
        }
        if (Ended()) {
            failure = QString("the program ended (exit code %1)").arg(program_.exitCode());
            return false;
        }
        failure = "the program did not answer: its Help menu did not open and close again; " + Windows();
        desktop_.Screenshot("e2e-monkey-unanswered");
        return false;
    }

    // The pointer onto the main window's title bar, where it opens nothing,
    // and the program left until its windows stop coming and going: a popup
    // whose circle the pointer left closes, and one shown meanwhile has taken
    // the focus it asked for, not the keys of what comes next.
    void PutPointerAway()
    {
        Locate();
        desktop_.MoveMouse(titleBar_);
        SettledWindows();
    }

    // Whether the program has ended; QProcess learns it only from its own
    // notifications, which the actions' commands do not let it read.
    bool Ended() { return program_.state() == QProcess::NotRunning || program_.waitForFinished(0); }

    // A dialog the monkey opened (the About box) keeps the keys from the
    // program's other windows until it is closed, as a user closes it.
    void CloseDialogs()
    {
        for (const unsigned long window : desktop_.WindowsOf(program_.processId())) {
            if (desktop_.WindowState(window).contains("_NET_WM_STATE_MODAL")) {
                desktop_.Activate(window);
                desktop_.Key("Escape");
            }
        }
    }

    // The program's windows as the desktop sees them, for a failure report.
    QString Windows()
    {
        QStringList windows;
        for (const unsigned long window : desktop_.WindowsOf(program_.processId())) {
            windows << QString("\"%1\" at %2 [%3]")
                           .arg(desktop_.Run("xdotool", {"getwindowname", QString::number(window)}).trimmed(),
                                Describe(desktop_.ClientGeometry(window)), desktop_.WindowState(window).join(' '));
        }
        const QString main =
            desktop_.Run("xprop", {"-id", QString::number(window_), "WM_STATE", "_NET_WM_STATE", "_NET_WM_DESKTOP"});
        return QString("its windows: %1; active: \"%2\"; the main window: %3; the desktop: %4")
            .arg(windows.join(", "),
                 desktop_.Run("xdotool", {"getwindowname", QString::number(desktop_.ActiveWindow())}).trimmed(),
                 main.simplified(), desktop_.Run("xprop", {"-root", "_NET_CURRENT_DESKTOP"}).simplified());
    }

private:
    // The program's visible windows.
    QSet<unsigned long> WindowSet()
    {
        const QList<unsigned long> list = desktop_.WindowsOf(program_.processId());
        return QSet<unsigned long>(list.begin(), list.end());
    }

    // The program's visible windows once two looks in a row find the same.
    QSet<unsigned long> SettledWindows()
    {
        QSet<unsigned long> before{0};
        DesktopSession::WaitFor([&] {
            const QSet<unsigned long> now = WindowSet();
            const bool settled = now == before;
            before = now;
            return settled;
        });
        return before;
    }

    // Where the main window's client area and photograph are now; read again
    // after the window changed size.
    void Locate()
    {
        if (located_)
            return;
        located_ = true;
        const QRect outer = desktop_.OuterGeometry(window_);
        client_ = desktop_.ClientGeometry(window_);
        if (menuBarHeight_ < 0) {
            const int top = ClientAreaTop(desktop_.Screenshot("e2e-monkey"), client_);
            menuBarHeight_ = top < 0 ? 20 : top - client_.top();
        }
        const int top = client_.top() + menuBarHeight_;
        client_.setTop(top); // below the menu bar: File > Exit is left alone
        titleBar_ = QPoint(outer.center().x(), outer.top() + desktop_.FrameExtents(window_).top() / 2);
        photo_ = QRect(QPoint(client_.left() + (outer.width() - Card::PhotoSize.width()) / 2,
                              top + (outer.height() - Card::PhotoSize.height()) / 2),
                       Card::PhotoSize);
    }

    // A point where the user would aim: a circle, the board, the client
    // area or one of the program's other windows.
    QPoint Target()
    {
        switch (random_.Pick(6)) {
        case 0:
        case 1:
            return random_.PointIn(Card::Circles[random_.Pick(int(Card::Circles.size()))].translated(photo_.topLeft()));
        case 2: return random_.PointIn(photo_);
        case 3: return random_.PointIn(client_);
        default:
            return others_.isEmpty() ? random_.PointIn(photo_)
                                     : random_.PointIn(others_[random_.Pick(int(others_.size()))]);
        }
    }

    // The program's other visible windows (popups, help, menus), once per
    // batch, in one call.
    void FindOtherWindows()
    {
        others_.clear();
        const QString output =
            desktop_.Run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program_.processId()),
                                     "getwindowgeometry", "--shell", "%@"});
        QMap<QString, int> fields;
        for (const QString& line : output.split('\n', Qt::SkipEmptyParts)) {
            const QString name = line.section('=', 0, 0);
            fields[name] = line.section('=', 1).toInt();
            if (name == "SCREEN" && fields["WINDOW"] != int(window_))
                others_ << QRect(fields["X"], fields["Y"], fields["WIDTH"], fields["HEIGHT"]);
        }
    }

    static QString Move(QPoint at) { return QString("mousemove --sync %1 %2").arg(at.x()).arg(at.y()); }

    // One action in xdotool's command-chain syntax. Left and Right walk from
    // an open menu, and Tab and Shift+Tab from a menu title the menu bar
    // still holds after Escape, into the File menu, whose Exit would end the
    // program too early: the keys never include them.
    QString Action()
    {
        static const char* const keys[] = {"alt+s", "alt+h", "Return", "Escape", "Up", "Down", "c",
                                           "a",     "e",     "b",      "l",      "p",  "o",    "t"};
        const int pick = random_.Pick(40);
        if (pick < 12)
            return Move(Target());
        if (pick < 20)
            return Move(Target()) + " click 1";
        if (pick < 22)
            return Move(Target()) + " click --repeat 2 --delay 60 1";
        if (pick < 30)
            return QString("key %1").arg(keys[random_.Pick(int(std::size(keys)))]);
        if (pick == 30) {
            located_ = false;
            return QString("windowsize %1 %2 %3")
                .arg(window_)
                .arg(400 + random_.Pick(900))
                .arg(300 + random_.Pick(700));
        }
        if (pick == 31) {
            // A double click on the title bar maximises or restores.
            located_ = false;
            return Move(titleBar_) + " click --repeat 2 --delay 60 1";
        }
        return QString("sleep 0.0%1").arg(random_.Pick(5));
    }

    DesktopSession& desktop_;
    QProcess& program_;
    unsigned long window_;
    RandomPicks random_;
    bool located_ = false;
    int menuBarHeight_ = -1;
    QRect client_;
    QRect photo_;
    QPoint titleBar_;
    QList<QRect> others_;
};

} // namespace

class MonkeyOnDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void staysResponsiveAndEndsCleanly()
    {
        const int actions = EnvironmentNumber("E2E_MONKEY_ACTIONS", DefaultActions);
        const unsigned seed = unsigned(EnvironmentNumber("E2E_MONKEY_SEED", int(DefaultSeed)));
        DesktopSession desktop;
        QVERIFY2(desktop.Start(), qPrintable(desktop.Error()));
        const SetupProgram started = StartSetup(desktop, HelpWindow::Keep);
        QVERIFY2(started.mainWindow,
                 qPrintable("no Setup window; the program said: " + desktop.ProgramOutput(*started.process)));
        QProcess& program = *started.process;
        const unsigned long window = started.mainWindow;

        DesktopMonkey monkey(desktop, program, window, seed);
        QString failure;
        const bool responsive = monkey.Run(actions, failure);
        QString output = desktop.ProgramOutput(program);
        QVERIFY2(responsive, qPrintable(QString("seed %1: %2; the program said: %3").arg(seed).arg(failure, output)));

        // File > Exit ends it with status 0.
        monkey.PutPointerAway();
        QVERIFY(ChooseFromFileMenu(desktop, started, "e"));
        QVERIFY(DesktopSession::WaitFor([&] { return program.state() == QProcess::NotRunning; }, 60000));
        output += desktop.ProgramOutput(program);
        QVERIFY2(!HasSanitizerReport(output), qPrintable(output));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        qInfo("%d actions of seed %u: the program stayed responsive and ended cleanly", actions, seed);
    }
};

QTEST_MAIN(MonkeyOnDesktopTest)
#include "e2e_Monkey.moc"
