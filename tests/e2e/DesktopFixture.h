#pragma once
// A virtual desktop for end-to-end tests: an Xvfb display (or Xorg's, for two
// monitors) with a real window manager (openbox, or icewm, which draws other
// frames and has a taskbar, or the desktops' own),
// the program under test started on it, and the xdotool, wmctrl,
// xprop, xwininfo and ImageMagick commands to look at it and drive it as a
// user would. Everything it started is ended when it is destroyed, also when
// a test fails half-way; its processes die with the test process too.

#include "Commands.h"

#include <QImage>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace Card {
struct Group;
}

class DesktopSession
{
public:
    DesktopSession() = default;
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Starts Xvfb on a free display with one screen of `screen` (24-bit
    // colour) and the window manager `windowManager` on it; false (with
    // Error()) when that fails. Besides openbox and icewm: "xfwm4", "mutter"
    // and "kwin_x11", the window managers of XFCE, GNOME and KDE, as their
    // desktops start them: in a D-Bus session of the desktop's own, which the
    // programs launched on it share.
    bool Start(QSize screen = QSize(1280, 1024), const QString& windowManager = "openbox");
    // Two monitors side by side, TwoMonitors, as Qt and the window managers
    // see a desktop with two: one X screen of 2560 x 1024 (Xorg's dummy
    // driver) that RandR splits into a left and a right monitor; programs
    // open their windows on monitor `primary` (0 left, 1 right). Xvfb's
    // screens are separate X screens, which Qt does not join. Xorg runs only
    // as root; false (with Error()) otherwise.
    bool StartTwoMonitors(int primary, const QString& windowManager = "openbox");
    inline static const QList<QRect> TwoMonitors = {{0, 0, 1280, 1024}, {1280, 0, 1280, 1024}};
    // The locale the programs started from now on run in, as the desktop
    // sets it: LANG only (LANGUAGE, LC_ALL and LC_MESSAGES unset). The
    // default, "C.UTF-8", gives the program its English.
    void SetLocale(const QString& locale) { locale_ = locale; }
    QString Display() const { return display_; }
    QSize ScreenSize() const { return screen_; }
    QString Error() const { return error_; }

    // Starts `program` on the display (Qt's xcb platform); the process is
    // owned by the session.
    QProcess& Launch(const QString& program, const QStringList& arguments = {});
    // Output of the launched program so far, for failure messages.
    QString ProgramOutput(QProcess& program) const;

    // The first visible window whose title is exactly `title`, waiting up to
    // `timeoutMs`; 0 when none appeared.
    unsigned long FindWindow(const QString& title, int timeoutMs = 20000);
    // The visible top-level windows of a process.
    QList<unsigned long> WindowsOf(qint64 pid);

    // The client area in screen coordinates (what the program draws in,
    // menu bar included) and the frame the window manager put around it.
    QRect ClientGeometry(unsigned long window);
    QMargins FrameExtents(unsigned long window);
    // The smallest client size the window asks the window manager for
    // (WM_NORMAL_HINTS); invalid when it asks for none.
    QSize MinimumSize(unsigned long window);
    QRect OuterGeometry(unsigned long window) { return ClientGeometry(window).marginsAdded(FrameExtents(window)); }
    // The window manager's own window that holds `window`, with all it
    // draws around the client area: more than the frame it reports where it
    // draws beyond that (mutter's borders for resizing); the client area of
    // a window it did not frame.
    QRect DecorationGeometry(unsigned long window);
    // The window the window manager holds active (_NET_ACTIVE_WINDOW); 0 when none.
    unsigned long ActiveWindow();
    // The atoms of _NET_WM_STATE, e.g. "_NET_WM_STATE_MAXIMIZED_VERT".
    QStringList WindowState(unsigned long window);
    bool IsMaximized(unsigned long window);
    // The managed windows from bottom to top (_NET_CLIENT_LIST_STACKING).
    QList<unsigned long> StackingOrder();

    // The whole screen; also saved as build/artifacts/<name>.png.
    QImage Screenshot(const QString& name);

    // Input as a user gives it (xdotool syntax: "alt+f", "Escape").
    void Activate(unsigned long window);
    void Key(const QString& keys);
    // Asks the window manager to close `window`, as its close button does
    // (_NET_CLOSE_WINDOW): unlike Alt+F4 it does not depend on the window
    // manager's keyboard shortcuts, which KWin registers only a while after
    // it has started.
    void Close(unsigned long window);
    void MoveMouse(QPoint at);
    void Click(QPoint at, int count = 1);

    // Opens the File menu of the main `window` and chooses Exit, from the
    // keyboard; true when the menu opened and `program` ended after it.
    bool ExitThroughFileMenu(unsigned long window, QProcess& program);

    // Runs a command on the display, up to `timeoutMs`.
    Command RunOnDisplay(const QString& program, const QStringList& arguments, int timeoutMs = 20000);
    // Runs a command on the display and returns its standard output.
    QString Run(const QString& program, const QStringList& arguments) { return RunOnDisplay(program, arguments).out; }

    // Polls `condition` until it holds or `timeoutMs` passes.
    static bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 20000);

private:
    // Starts the X server `server` (which writes its display number to
    // standard output), runs `prepare` on its display, then starts the
    // window manager.
    bool StartDisplay(const QStringList& server, const QString& windowManager,
                      const std::function<bool()>& prepare = {});
    bool StartSessionBus();
    bool WindowManagerStarted(const QString& windowManager);
    QProcess* Spawn(const QString& program, const QStringList& arguments);
    void StopAll();

    std::vector<std::unique_ptr<QProcess>> processes_;
    QString display_;
    QString sessionBus_;
    QSize screen_;
    QString error_;
    QString locale_ = "C.UTF-8";
};

// "x,y wxh", for failure messages.
QString Describe(const QRect& r);

// The top of the main window's white client area below its menu bar in
// `shot`, found by walking down the left edge of the window from the top of
// its client area `client`; -1 when it is not found.
int ClientAreaTop(const QImage& shot, const QRect& client);

// The share of the pixels of `area` in `shot` that have exactly `colour`.
double Share(const QImage& shot, const QRect& area, QRgb colour);

// The board photograph of the Setup program's main window `mainWindow`: it
// stands centred on the window's outer size, so it and the popup windows
// placed from the panels have moved by BoardOffset() from where the
// definition puts them. BoardOrigin() is the photograph's top left on the
// screen; (-1, -1) when the client area is not found in a screenshot.
QPoint BoardOffset(DesktopSession& desktop, unsigned long mainWindow);
QPoint BoardOrigin(DesktopSession& desktop, unsigned long mainWindow);

// The caption of the help window that the program shows shortly after its start.
inline const QString HelpTitle = "Instructions for Settings utility";

// The Setup program started on a desktop as a user meets it: the pointer
// rests in a corner, away from the circles of the centred photograph (whose
// popups would open by themselves), the main window is maximised and the
// help window has shown itself.
struct SetupProgram {
    QProcess* process = nullptr;
    unsigned long mainWindow = 0; // 0 when the program did not come up so
    unsigned long helpWindow = 0;
};
enum class HelpWindow { Keep, Close };
// Starts the program; with HelpWindow::Close the help window, once it has
// the focus, is closed through the window manager. The help window is found
// by its caption, `helpTitle` in a language other than English.
SetupProgram StartSetup(DesktopSession& desktop, HelpWindow help, const QString& helpTitle = HelpTitle);
// Ends the program through the window manager's close request for its main
// window, as the window's close button does (Alt+F4 is the window manager's
// shortcut, which KWin registers only a while after it starts); true when
// the program ended normally with exit code 0.
bool EndSetup(DesktopSession& desktop, const SetupProgram& program);
// The visible windows titled exactly `title`.
QList<unsigned long> WindowsTitled(DesktopSession& desktop, const QString& title);
// Opens the main window's File menu from the keyboard and chooses the entry
// of the accelerator `key`; false when the menu did not open. What the entry
// does is for the caller to wait for.
bool ChooseFromFileMenu(DesktopSession& desktop, const SetupProgram& program, const QString& key);
// Whether `window` of the program is shown.
bool IsShown(DesktopSession& desktop, const SetupProgram& program, unsigned long window);
// How long a window that must stay open is watched: a popup the pointer left
// closes within a tenth of that (the program looks at the pointer over a
// frame every 50 ms and closes on the first look outside), so a popup that
// stays this long was not closed by a leave the test would otherwise miss.
constexpr int StayOpenMs = 1500;
// Whether `window` of the program is shown all through StayOpenMs.
bool StaysOpen(DesktopSession& desktop, const SetupProgram& program, unsigned long window);
// Leaves the focused `popup` through its window manager's frame: the pointer
// goes to the client area, then to each of `inside` (points of the frame),
// where the popup must stay, and, once the popup has stayed open, to
// `outside`, where it must close. Empty when all went so; else what did not.
QString LeaveThroughFrame(DesktopSession& desktop, const SetupProgram& program, unsigned long popup,
                          const QList<QPoint>& inside, QPoint outside);
// Runs `action` and returns the window of the program that it brought up;
// 0 when none came.
unsigned long NewWindowAfter(DesktopSession& desktop, const SetupProgram& program, const std::function<void()>& action);
// Opens the group's popup through its entry in the Settings menu, chosen
// by the key of its underlined letter (xdotool's key name); the popup once
// it has the focus, else 0. The menu opens by Alt and `menuKey`, the key of
// its accelerator in the program's language.
unsigned long OpenFromSettingsMenu(DesktopSession& desktop, const SetupProgram& program, const Card::Group& group,
                                   const QString& letter, const QString& menuKey = "s");
// Whether the photograph stands centred in the maximised main window, where
// the help window, if shown, and its shadow do not cover it; the screen is
// looked at (and saved as `screenshot`) until it does, or for 20 s.
bool PhotographCentred(DesktopSession& desktop, const SetupProgram& program, const QString& screenshot);
