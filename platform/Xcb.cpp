/*
 * Queries the X server over the connection Qt already holds, blocking for each reply, so a
 * property read by name costs two round trips: one for the atom, one for the value. QtConnection()
 * comes first, as the other functions use its result without a null check. A failed request shows
 * up as an empty result or, in the climb through a window's ancestors, as the window reached so
 * far.
 */
#include "Xcb.h"

#ifdef SETUP_HAVE_XCB
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace Xcb {

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Takes ownership of a reply, which xcb allocates with malloc; a null reply is fine, as unique_ptr
// then skips the deleter.
template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

} // namespace

xcb_connection_t* QtConnection()
{
    if (QGuiApplication::platformName() != "xcb")
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // The 0 makes the server create an unknown atom, so XCB_ATOM_NONE means that the request
    // failed.
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::optional<std::vector<quint32>> Property32(xcb_connection_t* connection, xcb_window_t window, const char* name,
                                               xcb_atom_t type)
{
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, Atom(connection, name), type, 0, 1024), nullptr));
    // An absent property answers with type None and format 0, so it gives nullopt, while a present
    // but empty one gives an empty vector.
    if (!reply || reply->format != 32 || reply->type != type)
        return std::nullopt;
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make 3 values. They are copied because the reply is freed
    // on return.
    return std::vector<quint32>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

bool WindowManagerSupports(xcb_connection_t* connection, const char* name)
{
    const auto supported = Property32(connection, RootWindow(connection), "_NET_SUPPORTED", XCB_ATOM_ATOM);
    return supported && std::ranges::find(*supported, Atom(connection, name)) != supported->end();
}

QByteArray WindowManagerName(xcb_connection_t* connection)
{
    const auto check = Property32(connection, RootWindow(connection), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    if (!check || check->empty())
        return {};
    const auto reply =
        Owned(xcb_get_property_reply(connection,
                                     xcb_get_property(connection, 0, check->front(), Atom(connection, "_NET_WM_NAME"),
                                                      Atom(connection, "UTF8_STRING"), 0, 256),
                                     nullptr));
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

xcb_window_t TopAncestor(xcb_connection_t* connection, xcb_window_t window)
{
    for (;;) {
        const auto tree = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        // For a client inside a frame, the first pass moves to the frame, whose parent is the
        // root, and the second returns the frame.
        if (!tree || tree->parent == XCB_WINDOW_NONE || tree->parent == tree->root)
            return window;
        window = tree->parent;
    }
}

} // namespace Xcb
#endif
