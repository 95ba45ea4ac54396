/*
 * Asks the X server for atoms, window properties and the window tree, waiting for each reply and
 * turning a failed one into an empty or fallback value. QtConnection may give null, and its result
 * must be checked before it is passed on, because the other functions use the connection
 * unchecked. What the window manager says of itself is kept in one shared record; a property event
 * on the root window empties the part concerned, and the next question reads it again.
 */
#include "Xcb.h"

#ifdef SETUP_HAVE_XCB
#include "EventDispatcher.h"

#include <QGuiApplication>
#include <QHash>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace Xcb {

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb hands over replies as malloc memory that the caller must free. A failed request gives a null
// reply, for which the pointer frees nothing, so callers test the result for null before reading
// it.
template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

// What the running window manager says of itself on the root window, read
// once and again after it changes: a window manager that replaces another
// sets both anew. Qt's connection receives the root window's property
// changes.
class WindowManagerRecord
{
public:
    static WindowManagerRecord& Instance()
    {
        // Never deleted, so the pointer captured by the event callback stays valid until the
        // program ends.
        static WindowManagerRecord* const record = [] {
            auto* created = new WindowManagerRecord;
            FollowEvents({XCB_PROPERTY_NOTIFY}, [created](uint8_t, const xcb_generic_event_t* event) {
                created->Changed(reinterpret_cast<const xcb_property_notify_event_t*>(event));
                return false;
            });
            return created;
        }();
        return *record;
    }

    // Each empty until read, and again after a change.
    std::optional<std::optional<std::vector<quint32>>> supported;
    // An empty optional means not read yet, while an empty name inside it means that none was
    // found; the latter is kept too and not asked for again.
    std::optional<QByteArray> name;

private:
    void Changed(const xcb_property_notify_event_t* change)
    {
        xcb_connection_t* connection = QtConnection();
        // Property events of other windows arrive here as well; just those of the root window
        // concern the record.
        if (!connection || change->window != RootWindow(connection))
            return;
        // The event also reports a property being deleted, so a window manager that withdraws its
        // properties empties the record too.
        if (change->atom == Atom(connection, "_NET_SUPPORTED"))
            supported.reset();
        else if (change->atom == Atom(connection, "_NET_SUPPORTING_WM_CHECK"))
            name.reset();
    }
};

QByteArray ReadWindowManagerName(xcb_connection_t* connection)
{
    // The root window holds only the number of another window, and the name is a property of that
    // one, hence two reads in this order.
    const auto check = Property32(connection, RootWindow(connection), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    if (!check || check->empty())
        return {};
    // The length is counted in units of four bytes, so 256 lets through up to 1024 bytes of name.
    const auto reply =
        Owned(xcb_get_property_reply(connection,
                                     xcb_get_property(connection, 0, check->front(), Atom(connection, "_NET_WM_NAME"),
                                                      Atom(connection, "UTF8_STRING"), 0, 256),
                                     nullptr));
    if (!reply || reply->format != 8)
        return {};
    // The bytes carry no terminating zero, so the length must be given; the copy outlives the
    // reply, which is freed on return.
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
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

void Sync(xcb_connection_t* connection)
{
    // The server handles the requests of one connection in order, so a reply to this small one
    // shows that the earlier ones are done. The focus it tells is thrown away.
    Owned(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // An atom is the server's, the same on every connection, and keeps its
    // number as long as the server runs; the program speaks to one server.
    static QHash<QByteArray, xcb_atom_t> known;
    const QByteArray key(name);
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(key.size()), name), nullptr));
    // A failure is not stored in `known`, so the next call asks again.
    if (!reply)
        return XCB_ATOM_NONE;
    known.insert(key, reply->atom);
    return reply->atom;
}

std::optional<std::vector<quint32>> Property32(xcb_connection_t* connection, xcb_window_t window, const char* name,
                                               xcb_atom_t type)
{
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, Atom(connection, name), type, 0, 1024), nullptr));
    // A property that is not set comes back with format 0, and one of another type with its real
    // type, so both end here. A property that is set but holds nothing gives an empty vector
    // instead.
    if (!reply || reply->format != 32 || reply->type != type)
        return std::nullopt;
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make 3 values.
    return std::vector<quint32>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

bool WindowManagerSupports(xcb_connection_t* connection, const char* name)
{
    WindowManagerRecord& record = WindowManagerRecord::Instance();
    // The outer optional tells whether the list was read, the inner one whether the property was
    // there. A missing list is thus remembered as well and answers false without another request.
    if (!record.supported)
        record.supported = Property32(connection, RootWindow(connection), "_NET_SUPPORTED", XCB_ATOM_ATOM);
    const std::optional<std::vector<quint32>>& supported = *record.supported;
    return supported && std::ranges::find(*supported, Atom(connection, name)) != supported->end();
}

QByteArray WindowManagerName(xcb_connection_t* connection)
{
    WindowManagerRecord& record = WindowManagerRecord::Instance();
    if (!record.name)
        record.name = ReadWindowManagerName(connection);
    return *record.name;
}

// Climbs one parent per round trip. With a window inside a container inside a frame on the root,
// it goes from window to container to frame and returns the frame, whose parent is the root. If a
// query fails on the way, the window reached so far is returned.
xcb_window_t TopAncestor(xcb_connection_t* connection, xcb_window_t window)
{
    for (;;) {
        const auto tree = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree || tree->parent == XCB_WINDOW_NONE || tree->parent == tree->root)
            return window;
        window = tree->parent;
    }
}

} // namespace Xcb
#endif
