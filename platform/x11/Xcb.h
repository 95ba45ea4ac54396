#pragma once
// Small helpers over xcb for the few things the window manager tells only
// through X11 properties and messages. Used inside this folder only, and
// only when the program runs on Qt's xcb platform.

#ifdef SETUP_HAVE_XCB
#include <xcb/xcb.h>

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace Xcb {

// Qt's own connection to the X server; null when Qt does not run on X11.
xcb_connection_t* QtConnection();
xcb_window_t RootWindow(xcb_connection_t* connection);
// Returns once the server has handled every request sent before.
void Sync(xcb_connection_t* connection);
xcb_atom_t Atom(xcb_connection_t* connection, const char* name);
// The 32-bit values of a window's property; nothing when it is not set.
std::optional<std::vector<quint32>> Property32(xcb_connection_t* connection, xcb_window_t window, const char* name,
                                               xcb_atom_t type);
// Whether the window manager lists `name` among the hints it supports.
bool WindowManagerSupports(xcb_connection_t* connection, const char* name);
// The name the running window manager gives itself ("Openbox"); empty when
// none tells it.
QByteArray WindowManagerName(xcb_connection_t* connection);
// The window manager's frame around `window`: the ancestor that is a child of
// the root window; `window` itself when nothing has reparented it.
xcb_window_t TopAncestor(xcb_connection_t* connection, xcb_window_t window);

} // namespace Xcb
#endif
