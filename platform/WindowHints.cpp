#include "WindowHints.h"

#include "Xcb.h"

#include <QEvent>
#include <QWidget>

namespace {

#ifdef SETUP_HAVE_XCB
void AskToSkipTaskbar(xcb_connection_t* connection, xcb_window_t id)
{
    // A window not mapped yet states its wishes in _NET_WM_STATE itself; Qt
    // adds its own states to the list when it maps the window. The window
    // manager takes the list away when the window is put away.
    const xcb_atom_t states[] = {Xcb::Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 Xcb::Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Xcb::Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM,
                        32, 2, states);
}

void NameItselfAToolbar(xcb_connection_t* connection, xcb_window_t id)
{
    // Qt's Motif hints for a window without those buttons already leave
    // both functions out, and icewm heeds them. Openbox does not: it keeps
    // minimise and maximise for every window it may move and resize, except
    // toolbars and torn-off menus. A toolbar it handles as it handles the
    // utility window Qt declares, but for those two, so to openbox the window
    // names itself a toolbar first.
    if (Xcb::WindowManagerName(connection) != "Openbox")
        return;
    const xcb_atom_t types[] = {Xcb::Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                Xcb::Atom(connection, "_NET_WM_WINDOW_TYPE_UTILITY"),
                                Xcb::Atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Xcb::Atom(connection, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 3, types);
}

using Hint = void (*)(xcb_connection_t*, xcb_window_t);

void Apply(QWidget* window, Hint hint)
{
    xcb_connection_t* connection = Xcb::QtConnection();
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    if (!connection || !id)
        return;
    hint(connection, id);
    xcb_flush(connection);
}

// Qt destroys a window's native window when the window is closed and makes
// a new one when it is shown again, and the window manager takes a window's
// states away when it is hidden. The watch gives the hint again each time
// the window is shown, before Qt maps it.
class HintWatch : public QObject
{
public:
    HintWatch(QWidget* window, Hint hint)
        : QObject(window)
        , window_(window)
        , hint_(hint)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show)
            Apply(window_, hint_);
        return false;
    }

private:
    QWidget* window_;
    Hint hint_;
};

void HintEveryNativeWindow(QWidget* window, Hint hint)
{
    window->winId();
    Apply(window, hint);
    new HintWatch(window, hint);
}
#endif

} // namespace

void KeepOutOfTaskbar(QWidget* window)
{
#ifdef SETUP_HAVE_XCB
    if (Xcb::QtConnection())
        HintEveryNativeWindow(window, AskToSkipTaskbar);
#else
    Q_UNUSED(window);
#endif
}

void AllowNeitherMinimiseNorMaximise(QWidget* window)
{
#ifdef SETUP_HAVE_XCB
    if (Xcb::QtConnection())
        HintEveryNativeWindow(window, NameItselfAToolbar);
#else
    Q_UNUSED(window);
#endif
}
