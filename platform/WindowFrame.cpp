#include "WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef SETUP_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// _NET_FRAME_EXTENTS holds left, right, top and bottom.
std::optional<QMargins> NetFrameExtents(QWidget* window)
{
    if (QGuiApplication::platformName() != "xcb" || !window->windowHandle())
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const char name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr);
    if (!atom)
        return std::nullopt;
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, static_cast<xcb_window_t>(window->winId()), atom->atom, XCB_ATOM_CARDINAL, 0, 4);
    std::free(atom);
    xcb_get_property_reply_t* property = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<QMargins> extents;
    if (property && property->format == 32 && xcb_get_property_value_length(property) == 16) {
        const auto* value = static_cast<const quint32*>(xcb_get_property_value(property));
        extents = QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]), static_cast<int>(value[1]),
                           static_cast<int>(value[3]));
    }
    std::free(property);
    return extents;
}

} // namespace
#endif

QMargins WindowFrame(QWidget* window)
{
#ifdef SETUP_HAVE_XCB
    if (const std::optional<QMargins> extents = NetFrameExtents(window))
        return *extents;
#endif
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}
