#include "WindowFrame.h"

#include "Xcb.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef SETUP_HAVE_XCB
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QPointer>

#include <poll.h>

#include <cstdlib>

namespace {

// A window manager that says it answers but does not is given this long.
constexpr int AnswerTimeoutMs = 1000;

std::optional<QMargins> RecordedFrame(xcb_connection_t* connection, xcb_window_t window)
{
    // _NET_FRAME_EXTENTS holds left, right, top and bottom.
    const auto extents = Xcb::Property32(connection, window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (!extents || extents->size() != 4)
        return std::nullopt;
    const std::vector<quint32>& e = *extents;
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
}

bool IsMapped(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool mapped = attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(attributes);
    return mapped;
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
    return answered ? RecordedFrame(connection, window) : std::nullopt;
}

std::optional<QMargins> DeviceFrame(QWidget* window)
{
    xcb_connection_t* connection = Xcb::QtConnection();
    if (!connection)
        return std::nullopt;
    // Each request below waits for its reply, so the server has made the
    // window before the other connection speaks of it.
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (const std::optional<QMargins> recorded = RecordedFrame(connection, id))
        return recorded;
    if (IsMapped(connection, id))
        return std::nullopt;
    return AskWindowManager(id);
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

// Sees the window manager's changes of _NET_FRAME_EXTENTS among the events
// Qt receives: Qt notes them for itself but tells the widgets nothing.
class FrameChangeFilter : public QAbstractNativeEventFilter
{
public:
    static FrameChangeFilter& Instance(xcb_connection_t* connection)
    {
        static FrameChangeFilter* const filter = [connection] {
            auto* created = new FrameChangeFilter(Xcb::Atom(connection, "_NET_FRAME_EXTENTS"));
            QCoreApplication::instance()->installNativeEventFilter(created);
            return created;
        }();
        return *filter;
    }

    void Add(xcb_window_t window, QObject* receiver, std::function<void()> changed)
    {
        watches_.insert(receiver, Watch{window, receiver, std::move(changed)});
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->atom != extents_)
            return false;
        // Copies: a handler may add or end watches.
        QList<Watch> due;
        for (auto watch = watches_.begin(); watch != watches_.end();) {
            if (!watch->alive) {
                watch = watches_.erase(watch);
                continue;
            }
            if (watch->window == change->window)
                due << *watch;
            ++watch;
        }
        for (const Watch& watch : due) {
            if (watch.alive)
                watch.changed();
        }
        return false;
    }

private:
    struct Watch {
        xcb_window_t window;
        QPointer<QObject> alive;
        std::function<void()> changed;
    };

    explicit FrameChangeFilter(xcb_atom_t extents)
        : extents_(extents)
    {
    }

    xcb_atom_t extents_;
    QHash<QObject*, Watch> watches_;
};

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
    FrameChangeFilter::Instance(connection).Add(id, receiver, std::move(changed));
#else
    Q_UNUSED(window);
    Q_UNUSED(receiver);
    Q_UNUSED(changed);
#endif
}
