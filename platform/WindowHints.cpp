#include "WindowHints.h"

#include "Xcb.h"

#include <QWidget>

void KeepOutOfTaskbar(QWidget* window)
{
#ifdef SETUP_HAVE_XCB
    xcb_connection_t* connection = Xcb::QtConnection();
    if (!connection)
        return;
    // A window not mapped yet states its wishes in _NET_WM_STATE itself; Qt
    // adds its own states to the list when it maps the window.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t states[] = {Xcb::Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 Xcb::Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, Xcb::Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        2, states);
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

void AllowNeitherMinimiseNorMaximise(QWidget* window)
{
#ifdef SETUP_HAVE_XCB
    // Qt's Motif hints for a window without those buttons already leave
    // both functions out, and icewm heeds them. Openbox does not: it keeps
    // minimise and maximise for every window it may move and resize, except
    // toolbars and torn-off menus. A toolbar it handles as it handles the
    // utility window Qt declares, but for those two, so to openbox the window
    // names itself a toolbar first.
    xcb_connection_t* connection = Xcb::QtConnection();
    if (!connection || Xcb::WindowManagerName(connection) != "Openbox")
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t types[] = {Xcb::Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                Xcb::Atom(connection, "_NET_WM_WINDOW_TYPE_UTILITY"),
                                Xcb::Atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Xcb::Atom(connection, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 3, types);
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}
