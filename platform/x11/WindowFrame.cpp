#include "WindowFrame.h"

#include "Xcb.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef SETUP_HAVE_XCB
#include "EventDispatcher.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QPointer>

#include <poll.h>

#include <cstdlib>

namespace {

// A window manager that says it answers but does not is given this long.
constexpr int AnswerTimeoutMs = 1000;

std::optional<QMargins> FrameOf(const xcb_get_property_reply_t* reply)
{
    // _NET_FRAME_EXTENTS holds left, right, top and bottom.
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_CARDINAL || xcb_get_property_value_length(reply) != 16)
        return std::nullopt;
    const auto* e = static_cast<const quint32*>(xcb_get_property_value(reply));
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
}

std::optional<QMargins> ReadFrame(xcb_connection_t* connection, xcb_get_property_cookie_t request)
{
    // A window destroyed meanwhile has no frame; the error is ours, not
    // Qt's to report.
    xcb_generic_error_t* error = nullptr;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, request, &error);
    const std::optional<QMargins> frame = FrameOf(reply);
    std::free(reply);
    std::free(error);
    return frame;
}

xcb_get_property_cookie_t RequestFrame(xcb_connection_t* connection, xcb_window_t window)
{
    return xcb_get_property(connection, 0, window, Xcb::Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0,
                            4);
}

// The answer is awaited on a connection of our own, so that no event is
// taken from Qt's queue and no other event is handled meanwhile.
xcb_connection_t* AnswerConnection()
{
    static xcb_connection_t* const connection = [] {
        xcb_connection_t* opened = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(opened)) {
            xcb_disconnect(opened);
            return static_cast<xcb_connection_t*>(nullptr);
        }
        return opened;
    }();
    return connection;
}

void DropQueuedEvents(xcb_connection_t* connection)
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
        std::free(event);
}

bool WaitForPropertyChange(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    const QDeadlineTimer deadline(AnswerTimeoutMs);
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            const bool answered = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && change->window == window
                                  && change->atom == property;
            std::free(event);
            if (answered)
                return true;
        }
        if (xcb_connection_has_error(connection) || deadline.hasExpired())
            return false;
        pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&readable, 1, int(deadline.remainingTime()));
    }
}

std::optional<QMargins> AskWindowManager(xcb_window_t window)
{
    xcb_connection_t* connection = AnswerConnection();
    if (!connection || !Xcb::WindowManagerSupports(connection, "_NET_REQUEST_FRAME_EXTENTS"))
        return std::nullopt;
    DropQueuedEvents(connection);
    const uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &propertyChanges);

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = Xcb::Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, Xcb::RootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    const bool answered = WaitForPropertyChange(connection, window, Xcb::Atom(connection, "_NET_FRAME_EXTENTS"));

    const uint32_t noEvents = 0;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &noEvents);
    xcb_flush(connection);
    return answered ? ReadFrame(connection, RequestFrame(connection, window)) : std::nullopt;
}

// Windows of one class with the same flags get the same frame from the
// window manager.
QByteArray KindOf(const QWidget* window)
{
    return QByteArray(window->metaObject()->className()) + '/' + QByteArray::number(int(window->windowFlags()));
}

// What the window manager has told of the frames of the program's windows,
// kept as it changes: its changes of _NET_FRAME_EXTENTS come among the
// events Qt receives (Qt notes them for itself but tells the widgets
// nothing). A change is read in the background and taken when it is next
// asked for, so that a frame known is known without a round trip to the
// server. The frame of a kind of window is the last one told or given for
// a window of that kind: the next window of the kind appears at once.
class FrameRecords
{
public:
    static FrameRecords& Instance(xcb_connection_t* connection)
    {
        static FrameRecords* const records = [connection] {
            auto* created = new FrameRecords(connection);
            Xcb::FollowEvents({XCB_PROPERTY_NOTIFY, XCB_DESTROY_NOTIFY},
                              [created](uint8_t kind, const xcb_generic_event_t* event) {
                                  created->Handle(kind, event);
                                  return false;
                              });
            return created;
        }();
        return *records;
    }

    // The frame the window manager gives `window` on the screen, if any.
    std::optional<QMargins> OfWindow(xcb_window_t window)
    {
        Record& record = windows_[window];
        if (!record.read && !record.request)
            record.request = RequestFrame(connection_, window);
        Take(record);
        return record.frame;
    }

    // The frame last told or given for a window of `kind`, if any.
    std::optional<QMargins> OfKind(const QByteArray& kind)
    {
        for (Record& record : windows_) {
            if (record.kind == kind)
                Take(record);
        }
        const auto told = kinds_.constFind(kind);
        return told == kinds_.cend() ? std::nullopt : std::optional<QMargins>(*told);
    }

    void Enrol(xcb_window_t window, const QByteArray& kind) { windows_[window].kind = kind; }

    void Told(const QByteArray& kind, QMargins frame) { kinds_.insert(kind, frame); }

    void Add(xcb_window_t window, QObject* receiver, std::function<void()> changed)
    {
        watches_.insert(receiver, Watch{window, receiver, std::move(changed)});
    }

private:
    void Handle(uint8_t kind, const xcb_generic_event_t* event)
    {
        if (kind == XCB_DESTROY_NOTIFY) {
            Forget(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            return;
        }
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->atom != extents_)
            return;
        if (change->state == XCB_PROPERTY_DELETE)
            Cleared(change->window);
        else
            Reread(change->window);
        Tell(change->window);
    }

    struct Record {
        QByteArray kind;
        std::optional<xcb_get_property_cookie_t> request; // a reading not taken yet
        bool read = false;
        std::optional<QMargins> frame;
    };

    struct Watch {
        xcb_window_t window;
        QPointer<QObject> alive;
        std::function<void()> changed;
    };

    explicit FrameRecords(xcb_connection_t* connection)
        : connection_(connection)
        , extents_(Xcb::Atom(connection, "_NET_FRAME_EXTENTS"))
    {
    }

    void Take(Record& record)
    {
        if (!record.request)
            return;
        record.frame = ReadFrame(connection_, *record.request);
        record.request.reset();
        record.read = true;
        if (record.frame && !record.kind.isEmpty())
            kinds_.insert(record.kind, *record.frame);
    }

    void Reread(xcb_window_t window)
    {
        Record& record = windows_[window];
        Drop(record);
        record.request = RequestFrame(connection_, window);
        xcb_flush(connection_);
    }

    // The window manager took the frame away (the window was put away or
    // destroyed): nothing to read.
    void Cleared(xcb_window_t window)
    {
        const auto found = windows_.find(window);
        if (found == windows_.end())
            return;
        Drop(*found);
        found->read = true;
        found->frame.reset();
    }

    void Drop(Record& record)
    {
        if (record.request)
            xcb_discard_reply(connection_, record.request->sequence);
        record.request.reset();
    }

    void Forget(xcb_window_t window)
    {
        const auto found = windows_.find(window);
        if (found == windows_.end())
            return;
        Drop(*found);
        windows_.erase(found);
    }

    // Calls the watches of `window`. Copies: a handler may add or end watches.
    void Tell(xcb_window_t window)
    {
        QList<Watch> due;
        for (auto watch = watches_.begin(); watch != watches_.end();) {
            if (!watch->alive) {
                watch = watches_.erase(watch);
                continue;
            }
            if (watch->window == window)
                due << *watch;
            ++watch;
        }
        for (const Watch& watch : due) {
            if (watch.alive)
                watch.changed();
        }
    }

    xcb_connection_t* connection_;
    xcb_atom_t extents_;
    QHash<xcb_window_t, Record> windows_;
    QHash<QByteArray, QMargins> kinds_;
    QHash<QObject*, Watch> watches_;
};

std::optional<QMargins> DeviceFrame(QWidget* window)
{
    xcb_connection_t* connection = Xcb::QtConnection();
    if (!connection)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    FrameRecords& records = FrameRecords::Instance(connection);
    const QByteArray kind = KindOf(window);
    records.Enrol(id, kind);
    // Qt knows whether it has the window on the screen; the window manager
    // may keep a window's frame after it was put away.
    if (window->testAttribute(Qt::WA_Mapped))
        return records.OfWindow(id);
    if (const std::optional<QMargins> frame = records.OfKind(kind))
        return frame;
    // Asked on a connection of our own: the server must have made the
    // window before the other connection speaks of it.
    Xcb::Sync(connection);
    const std::optional<QMargins> told = AskWindowManager(id);
    if (told)
        records.Told(kind, *told);
    return told;
}

// The window manager measures the frame in the screen's device pixels; Qt
// places and sizes windows in pixels, which are larger on a dense screen.
std::optional<QMargins> WindowManagerFrame(QWidget* window)
{
    const std::optional<QMargins> device = DeviceFrame(window);
    if (!device)
        return std::nullopt;
    const qreal ratio = window->devicePixelRatioF();
    return QMargins(qRound(device->left() / ratio), qRound(device->top() / ratio), qRound(device->right() / ratio),
                    qRound(device->bottom() / ratio));
}

} // namespace
#endif

QMargins WindowFrame(QWidget* window, QWidget* sameKind)
{
    window->winId();
#ifdef SETUP_HAVE_XCB
    if (const std::optional<QMargins> frame = WindowManagerFrame(window))
        return *frame;
    if (sameKind && sameKind->isVisible()) {
        if (const std::optional<QMargins> frame = WindowManagerFrame(sameKind))
            return *frame;
    }
#endif
    return window->windowHandle()->frameMargins();
}

void PlaceByFrame(QWidget* window, const QRect& outer, const QMargins& frame)
{
    // A frame-inclusive position on the native window, for which Qt asks
    // the window manager for north-west gravity when it shows the window;
    // the widget's own move would place the client area once the native
    // window exists. Until the window manager has framed the window, widget
    // and native window agree on the frame's corner and the client size, as
    // for a window moved before it exists: a widget that differed would be
    // put back by its client area when shown.
    if (QGuiApplication::platformName() != "xcb") {
        // Window gravity is X11's; elsewhere the client area is placed.
        window->setGeometry(outer.marginsRemoved(frame));
        return;
    }
    const QRect placed(outer.topLeft(), outer.size().shrunkBy(frame));
    window->setGeometry(placed);
    window->windowHandle()->resize(placed.size());
    window->windowHandle()->setFramePosition(outer.topLeft());
}

QRect OuterGeometry(QWidget* window)
{
    return window->geometry().marginsAdded(WindowFrame(window));
}

void WatchWindowFrame(QWidget* window, QObject* receiver, std::function<void()> changed)
{
#ifdef SETUP_HAVE_XCB
    xcb_connection_t* connection = Xcb::QtConnection();
    if (!connection)
        return;
    // Qt asks for its windows' property changes itself.
    const auto id = static_cast<xcb_window_t>(window->winId());
    FrameRecords::Instance(connection).Add(id, receiver, std::move(changed));
#else
    Q_UNUSED(window);
    Q_UNUSED(receiver);
    Q_UNUSED(changed);
#endif
}
