#include "DesktopFixture.h"

#include "CardFixture.h"

#include <QDir>
#include <QHash>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include <unistd.h>

DesktopSession::~DesktopSession()
{
    StopAll();
}

QProcess* DesktopSession::Spawn(const QString& program, const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!display_.isEmpty())
        environment.insert("DISPLAY", display_);
    if (!sessionBus_.isEmpty())
        environment.insert("DBUS_SESSION_BUS_ADDRESS", sessionBus_);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(name);
    environment.insert("LANG", locale_);
    // KWin as on a plain X server, without compositing.
    environment.insert("KWIN_COMPOSE", "N");
    // KDE's programs restart themselves after a crash; losing the display at
    // the end of a test counts as one, and a KWin restarted then would take
    // over the next desktop that gets the same display number.
    environment.insert("KDE_DEBUG", "1");
    // Sanitizer builds: leaks of the system libraries are not the program's.
    if (!environment.contains("LSAN_OPTIONS"))
        environment.insert("LSAN_OPTIONS", "suppressions=" LEAK_SUPPRESSIONS);
    process->setProcessEnvironment(environment);
    DieWithTheTest(*process);
    process->start(program, arguments);
    processes_.push_back(std::move(process));
    return processes_.back().get();
}

void DesktopSession::StopAll()
{
    // The program first, the window manager next, the display last.
    for (auto process = processes_.rbegin(); process != processes_.rend(); ++process) {
        if ((*process)->state() == QProcess::NotRunning)
            continue;
        (*process)->terminate();
        if (!(*process)->waitForFinished(5000)) {
            (*process)->kill();
            (*process)->waitForFinished(5000);
        }
    }
    processes_.clear();
}

bool DesktopSession::WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

namespace {

// The command line of a window manager as its desktop starts it: XFCE's and
// GNOME's without compositing and GNOME's as an X11 window manager outside a
// session manager.
QStringList WindowManagerCommand(const QString& windowManager)
{
    static const QHash<QString, QStringList> desktops = {
        {"xfwm4", {"xfwm4", "--compositor=off"}},
        {"mutter", {"mutter", "--x11", "--sm-disable"}},
    };
    return desktops.value(windowManager, {windowManager});
}

// The first line `process` writes to its standard output (an X server's
// display number, a bus's address), once written; empty when it ended first.
QString FirstLineOf(QProcess& process)
{
    DesktopSession::WaitFor([&] { return process.canReadLine() || process.state() == QProcess::NotRunning; });
    return QString::fromLatin1(process.readLine()).trimmed();
}

// The desktops' own window managers need a D-Bus session for their settings.
bool NeedsSessionBus(const QString& windowManager)
{
    return QStringList{"xfwm4", "mutter", "kwin_x11"}.contains(windowManager);
}

} // namespace

bool DesktopSession::Start(QSize screen, const QString& windowManager)
{
    screen_ = screen;
    const QString size = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    // Without -noreset the server resets whenever its last client leaves:
    // the first command that looks at the new display (before the window
    // manager has connected) would leave, and the window manager's
    // connection would meet the reset and be dropped.
    return StartDisplay({"Xvfb", "-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp", "-noreset"},
                        windowManager);
}

bool DesktopSession::StartTwoMonitors(int primary, const QString& windowManager)
{
    if (geteuid() != 0) {
        error_ = "Xorg with the dummy driver runs as root only";
        return false;
    }
    screen_ = QSize(2560, 1024);
    QDir().mkpath(SETUP_ARTIFACT_DIR);
    const QStringList xorg = {"Xorg",       "-config", TWO_MONITORS_CONFIG, "-noreset",
                              "-nolisten",  "tcp",     "-logfile",          SETUP_ARTIFACT_DIR "/xorg-two-monitors.log",
                              "-displayfd", "1"};
    // The monitors are set before the window manager starts: it and every
    // program read them at their own start. Qt takes for primary the monitor
    // that holds RandR's primary output, so the output goes with it.
    return StartDisplay(xorg, windowManager, [&] {
        Run("xrandr", {"--delmonitor", "DUMMY0"});
        for (int monitor = 0; monitor < int(TwoMonitors.size()); ++monitor) {
            const QRect area = TwoMonitors[monitor];
            const QString geometry =
                QString("%1/338x%2/271+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
            const QString name = QString(monitor == primary ? "*" : "") + (monitor == 0 ? "LEFT" : "RIGHT");
            Run("xrandr", {"--setmonitor", name, geometry, monitor == primary ? "DUMMY0" : "none"});
        }
        const QString monitors = Run("xrandr", {"--listmonitors"});
        if (monitors.startsWith("Monitors: 2") && monitors.contains(primary == 0 ? "*LEFT" : "*RIGHT"))
            return true;
        error_ = "xrandr did not split the screen: " + monitors;
        return false;
    });
}

bool DesktopSession::StartDisplay(const QStringList& server, const QString& windowManager,
                                  const std::function<bool()>& prepare)
{
    // The X server picks a free display number and writes it to standard
    // output once it accepts connections.
    const QString name = server.first();
    QProcess* display = Spawn(name, server.mid(1));
    if (!display->waitForStarted(10000)) {
        error_ = name + " did not start: " + display->errorString();
        return false;
    }
    const QString number = FirstLineOf(*display);
    if (number.isEmpty()) {
        error_ = name + " gave no display: " + QString::fromLocal8Bit(display->readAllStandardError());
        return false;
    }
    display_ = ":" + number;
    if (prepare && !prepare())
        return false;
    // The first key sent through the XTest extension switches the server's
    // keyboard to XTest's own and tells every client that the keymap
    // changed; a window manager then drops its key grabs and takes them
    // anew, and a key arriving in between goes to the focused window (the
    // first Alt+F4 of a session was lost so, in about 1 run of 20). One key
    // before the window manager starts makes that switch with nobody there.
    Run("xdotool", {"key", "shift"});

    if (NeedsSessionBus(windowManager) && !StartSessionBus())
        return false;
    const QStringList command = WindowManagerCommand(windowManager);
    QProcess* manager = Spawn(command.first(), command.mid(1));
    if (!manager->waitForStarted(10000)) {
        error_ = windowManager + " did not start: " + manager->errorString();
        return false;
    }
    if (!WaitFor([&] { return WindowManagerStarted(windowManager); })) {
        error_ = QString("%1 did not take over the display %2 (%3, exit code %4): %5")
                     .arg(windowManager, display_, manager->state() == QProcess::Running ? "running" : "ended")
                     .arg(manager->exitCode())
                     .arg(QString::fromLocal8Bit(manager->readAllStandardError() + manager->readAllStandardOutput()));
        return false;
    }
    // A window manager gives a new window the focus with the time of the
    // last event it has seen, and the X server refuses a focus change older
    // than the one before. xfwm4 takes the focus at its start with the
    // server's current time: a window mapped before xfwm4 has seen a later
    // event stays without the focus (seen in about 1 start of 20). A change
    // of a root window property is such an event for every window manager.
    Run("xprop", {"-root", "-f", "_SETUP_TEST_DESKTOP", "8s", "-set", "_SETUP_TEST_DESKTOP", "started"});
    return true;
}

bool DesktopSession::StartSessionBus()
{
    // The desktop's session bus, which the window manager, the services it
    // starts and the programs launched on the desktop share, as in a user's
    // session. Ended after the window manager (StopAll): the services then
    // lose their bus and end with it.
    QProcess* bus = Spawn("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    sessionBus_ = FirstLineOf(*bus);
    if (sessionBus_.isEmpty())
        error_ = "dbus-daemon gave no address: " + QString::fromLocal8Bit(bus->readAllStandardError());
    return !sessionBus_.isEmpty();
}

bool DesktopSession::WindowManagerStarted(const QString& windowManager)
{
    // Each of them announces itself on the root window and, while it starts,
    // puts the input focus on a window of its own (before, the focus is the
    // X server's PointerRoot, 1).
    bool known = false;
    const unsigned long focus = Run("xdotool", {"getwindowfocus", "-f"}).trimmed().toULong(&known);
    if (!known || focus <= 1 || !Run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"))
        return false;
    // icewm's taskbar stands some 80 ms after icewm has taken the focus, and
    // only then is the work area set: a window maximised before covers the
    // taskbar's place until icewm shrinks it (a help window centred over it
    // stood 13 px low). The other window managers put up no panel.
    return windowManager != "icewm" || Run("xprop", {"-root", "_NET_WORKAREA"}).contains("CARDINAL) =");
}

QProcess& DesktopSession::Launch(const QString& program, const QStringList& arguments)
{
    QProcess* process = Spawn(program, arguments);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->waitForStarted(10000);
    return *process;
}

QString DesktopSession::ProgramOutput(QProcess& program) const
{
    return QString::fromLocal8Bit(program.readAll());
}

Command DesktopSession::RunOnDisplay(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display_);
    return RunCommand(program, arguments, {.timeoutMs = timeoutMs, .environment = environment});
}

unsigned long DesktopSession::FindWindow(const QString& title, int timeoutMs)
{
    unsigned long window = 0;
    WaitFor(
        [&] {
            const QList<unsigned long> windows = WindowsTitled(*this, title);
            window = windows.isEmpty() ? 0 : windows.first();
            return window != 0;
        },
        timeoutMs);
    return window;
}

QList<unsigned long> DesktopSession::WindowsOf(qint64 pid)
{
    QList<unsigned long> windows;
    const QString output = Run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)});
    for (const QString& id : output.split('\n', Qt::SkipEmptyParts))
        windows << id.toULong();
    return windows;
}

QRect DesktopSession::ClientGeometry(unsigned long window)
{
    const QString info = Run("xwininfo", {"-id", QString::number(window)});
    auto field = [&](const char* name) {
        const QRegularExpression pattern(QString(name) + R"(:\s*(-?\d+))");
        return pattern.match(info).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

QRect DesktopSession::DecorationGeometry(unsigned long window)
{
    // "Root window id: 0x1e8 (the root window) ..." and "Parent window id: 0x400030 (has no name)"
    const QRegularExpression root(R"(Root window id: (0x[0-9a-f]+))");
    const QRegularExpression parent(R"(Parent window id: (0x[0-9a-f]+))");
    for (unsigned long outermost = window;;) {
        const QString tree = Run("xwininfo", {"-children", "-id", QString::number(outermost)});
        const QString above = parent.match(tree).captured(1);
        if (above.isEmpty() || above == root.match(tree).captured(1))
            return ClientGeometry(outermost);
        outermost = above.toULong(nullptr, 16);
    }
}

QMargins DesktopSession::FrameExtents(unsigned long window)
{
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QString output = Run("xprop", {"-id", QString::number(window), "_NET_FRAME_EXTENTS"});
    const QRegularExpressionMatch match = QRegularExpression(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))").match(output);
    if (!match.hasMatch())
        return {};
    return QMargins(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(),
                    match.captured(4).toInt());
}

QSize DesktopSession::MinimumSize(unsigned long window)
{
    // "program specified minimum size: 246 by 227"
    const QString output = Run("xprop", {"-id", QString::number(window), "WM_NORMAL_HINTS"});
    const QRegularExpressionMatch match = QRegularExpression(R"(minimum size: (\d+) by (\d+))").match(output);
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

unsigned long DesktopSession::ActiveWindow()
{
    // "_NET_ACTIVE_WINDOW(WINDOW): window id # 0x400006"; xfwm4 keeps a
    // second window in the list after the active one.
    const QString output = Run("xprop", {"-root", "_NET_ACTIVE_WINDOW"});
    return output.section('#', 1).section(',', 0, 0).trimmed().toULong(nullptr, 16);
}

QStringList DesktopSession::WindowState(unsigned long window)
{
    const QString output = Run("xprop", {"-id", QString::number(window), "_NET_WM_STATE"});
    const qsizetype equals = output.indexOf('=');
    if (equals < 0)
        return {};
    QStringList atoms = output.mid(equals + 1).split(',', Qt::SkipEmptyParts);
    for (QString& atom : atoms)
        atom = atom.trimmed();
    return atoms;
}

bool DesktopSession::IsMaximized(unsigned long window)
{
    const QStringList state = WindowState(window);
    return state.contains("_NET_WM_STATE_MAXIMIZED_VERT") && state.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
}

QList<unsigned long> DesktopSession::StackingOrder()
{
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400006, 0x600016"
    const QString output = Run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    QList<unsigned long> windows;
    for (const QString& id : output.section('#', 1).split(',', Qt::SkipEmptyParts))
        windows << id.trimmed().toULong(nullptr, 16);
    return windows;
}

QImage DesktopSession::Screenshot(const QString& name)
{
    const QImage shot = QImage::fromData(RunOnDisplay("import", {"-window", "root", "png:-"}, 30000).bytes, "PNG");
    QDir().mkpath(SETUP_ARTIFACT_DIR);
    shot.save(QString(SETUP_ARTIFACT_DIR) + "/" + name + ".png");
    return shot;
}

void DesktopSession::Activate(unsigned long window)
{
    Run("xdotool", {"windowactivate", "--sync", QString::number(window)});
}

void DesktopSession::Key(const QString& keys)
{
    Run("xdotool", {"key", keys});
}

void DesktopSession::Close(unsigned long window)
{
    Run("wmctrl", {"-i", "-c", QString::number(window)});
}

void DesktopSession::MoveMouse(QPoint at)
{
    // xdotool waits for the pointer to move, which it never does when it
    // stands there already.
    const QString location = Run("xdotool", {"getmouselocation"}); // "x:640 y:512 screen:0 window:..."
    const QRegularExpressionMatch where = QRegularExpression(R"(x:(-?\d+) y:(-?\d+))").match(location);
    if (where.hasMatch() && QPoint(where.captured(1).toInt(), where.captured(2).toInt()) == at)
        return;
    Run("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
}

void DesktopSession::Click(QPoint at, int count)
{
    MoveMouse(at);
    Run("xdotool", {"click", "--repeat", QString::number(count), "--delay", "80", "1"});
}

bool DesktopSession::ExitThroughFileMenu(unsigned long window, QProcess& program)
{
    return ChooseFromFileMenu(*this, {&program, window}, "e")
           && WaitFor([&] { return program.state() == QProcess::NotRunning; });
}

QString Describe(const QRect& r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

int ClientAreaTop(const QImage& shot, const QRect& client)
{
    const int x = client.left() + 2;
    for (int y = client.top(); y < client.top() + 100; ++y) {
        if (shot.pixel(x, y) == qRgb(255, 255, 255))
            return y;
    }
    return -1;
}

// The share of the pixels of `area` in `shot` that have exactly `colour`.
double Share(const QImage& shot, const QRect& area, QRgb colour)
{
    int matching = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            matching += (shot.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return double(matching) / (area.width() * area.height());
}

namespace {

QPoint CentredBoard(const QRect& outer)
{
    return QPoint((outer.width() - Card::PhotoSize.width()) / 2, (outer.height() - Card::PhotoSize.height()) / 2);
}

} // namespace

QPoint BoardOffset(DesktopSession& desktop, unsigned long mainWindow)
{
    return CentredBoard(desktop.OuterGeometry(mainWindow)) - Card::BoardHome;
}

QPoint BoardOrigin(DesktopSession& desktop, unsigned long mainWindow)
{
    const QRect client = desktop.ClientGeometry(mainWindow);
    const int top = ClientAreaTop(desktop.Screenshot("e2e-board"), client);
    if (top < 0)
        return QPoint(-1, -1);
    return QPoint(client.left(), top) + CentredBoard(desktop.OuterGeometry(mainWindow));
}

SetupProgram StartSetup(DesktopSession& desktop, HelpWindow help, const QString& helpTitle)
{
    desktop.MoveMouse(QPoint(desktop.ScreenSize().width() - 10, desktop.ScreenSize().height() - 10));
    SetupProgram program;
    program.process = &desktop.Launch(SETTINGS_PROGRAM);
    // Why the program did not come up as a user meets it, in the test's log.
    const auto failed = [&](const char* what) {
        qWarning("The program did not come up as a user meets it: %s (active window %lu)", what,
                 desktop.ActiveWindow());
        return program;
    };
    const unsigned long window = desktop.FindWindow("Setup");
    if (!window)
        return failed("no window \"Setup\"");
    if (!DesktopSession::WaitFor([&] { return desktop.IsMaximized(window); }))
        return failed("the main window was not maximised");
    program.helpWindow = desktop.FindWindow(helpTitle);
    if (!program.helpWindow)
        return failed("no help window");
    if (help == HelpWindow::Close) {
        desktop.Activate(program.helpWindow);
        if (!DesktopSession::WaitFor([&] { return desktop.ActiveWindow() == program.helpWindow; }))
            return failed("the help window did not become active");
        desktop.Close(program.helpWindow);
        if (!DesktopSession::WaitFor([&] { return !IsShown(desktop, program, program.helpWindow); }))
            return failed("the help window did not close");
    }
    program.mainWindow = window;
    return program;
}

bool EndSetup(DesktopSession& desktop, const SetupProgram& program)
{
    desktop.Close(program.mainWindow);
    return DesktopSession::WaitFor([&] { return program.process->state() == QProcess::NotRunning; })
           && program.process->exitStatus() == QProcess::NormalExit && program.process->exitCode() == 0;
}

QList<unsigned long> WindowsTitled(DesktopSession& desktop, const QString& title)
{
    // xdotool matches the window's WM_NAME, which Qt writes in UTF-8 but
    // types as Latin-1, and xdotool reads as Latin-1: a title beyond ASCII
    // ("Écho") is matched as that reading gives it.
    QList<unsigned long> windows;
    const QString pattern = "^" + QRegularExpression::escape(QString::fromLatin1(title.toUtf8())) + "$";
    for (const QString& id :
         desktop.Run("xdotool", {"search", "--onlyvisible", "--name", pattern}).split('\n', Qt::SkipEmptyParts))
        windows << id.toULong();
    return windows;
}

bool ChooseFromFileMenu(DesktopSession& desktop, const SetupProgram& program, const QString& key)
{
    desktop.Activate(program.mainWindow);
    // A new window, the menu: a window that goes meanwhile (a popup whose
    // circle the menu's grab left) does not hide it.
    if (!NewWindowAfter(desktop, program, [&] { desktop.Key("alt+f"); }))
        return false;
    desktop.Key(key);
    return true;
}

bool IsShown(DesktopSession& desktop, const SetupProgram& program, unsigned long window)
{
    return desktop.WindowsOf(program.process->processId()).contains(window);
}

bool StaysOpen(DesktopSession& desktop, const SetupProgram& program, unsigned long window)
{
    return !DesktopSession::WaitFor([&] { return !IsShown(desktop, program, window); }, StayOpenMs);
}

QString LeaveThroughFrame(DesktopSession& desktop, const SetupProgram& program, unsigned long popup,
                          const QList<QPoint>& inside, QPoint outside)
{
    desktop.MoveMouse(desktop.ClientGeometry(popup).center());
    for (const QPoint& at : inside) {
        desktop.MoveMouse(at);
        if (!IsShown(desktop, program, popup))
            return QString("closed at %1,%2").arg(at.x()).arg(at.y());
    }
    // Still there once the window has seen the pointer in its frame.
    if (!StaysOpen(desktop, program, popup))
        return "closed while the pointer was in its frame";
    desktop.MoveMouse(outside);
    if (!DesktopSession::WaitFor([&] { return !IsShown(desktop, program, popup); }, 5000))
        return "the popup stayed after the pointer left it";
    return {};
}

unsigned long NewWindowAfter(DesktopSession& desktop, const SetupProgram& program, const std::function<void()>& action)
{
    const QList<unsigned long> before = desktop.WindowsOf(program.process->processId());
    action();
    unsigned long appeared = 0;
    DesktopSession::WaitFor([&] {
        for (unsigned long window : desktop.WindowsOf(program.process->processId())) {
            if (!before.contains(window))
                appeared = window;
        }
        return appeared != 0;
    });
    return appeared;
}

unsigned long OpenFromSettingsMenu(DesktopSession& desktop, const SetupProgram& program, const Card::Group& group,
                                   const QString& letter, const QString& menuKey)
{
    desktop.Activate(program.mainWindow);
    if (!NewWindowAfter(desktop, program, [&] { desktop.Key("alt+" + menuKey); }))
        return 0;
    desktop.Key(letter);
    const unsigned long popup = desktop.FindWindow(group.title, 10000);
    if (!popup || !DesktopSession::WaitFor([&] { return desktop.ActiveWindow() == popup; }))
        return 0;
    return popup;
}

bool PhotographCentred(DesktopSession& desktop, const SetupProgram& program, const QString& screenshot)
{
    // How far a compositing window manager's shadow reaches beyond a
    // window's frame (mutter always composites and shadows the window that
    // has the focus). Window managers paint their frames and Qt its windows
    // a little after mapping (mutter on its first start takes longest).
    constexpr int shadowReach = 48;
    return DesktopSession::WaitFor([&] {
        QList<QRect> covers;
        if (IsShown(desktop, program, program.helpWindow)) {
            covers << desktop.DecorationGeometry(program.helpWindow)
                          .adjusted(-shadowReach, -shadowReach, shadowReach, shadowReach);
        }
        const QPoint board = BoardOrigin(desktop, program.mainWindow);
        return Card::PhotographMismatches(desktop.Screenshot(screenshot), Card::Photograph(), board, covers) == 0;
    });
}
