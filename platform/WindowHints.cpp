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
