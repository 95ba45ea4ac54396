#include "FrameLeave.h"

#include "Xcb.h"

#ifdef SETUP_HAVE_XCB
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

struct Watch {
    QPointer<QWidget> window;
    std::function<void()> left;
};

// Sees the leave events of the watched frames among the events Qt receives.
class FrameLeaveFilter : public QAbstractNativeEventFilter
{
public:
    static FrameLeaveFilter& Instance()
    {
        static FrameLeaveFilter* const filter = [] {
            auto* created = new FrameLeaveFilter;
            QCoreApplication::instance()->installNativeEventFilter(created);
            return created;
        }();
        return *filter;
    }

    void Add(xcb_window_t frame, Watch watch) { watches_.insert(frame, std::move(watch)); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_LEAVE_NOTIFY)
            return false;
        const auto* leave = static_cast<const xcb_leave_notify_event_t*>(message);
        // Moving on into the window is no leaving.
        if (leave->detail == XCB_NOTIFY_DETAIL_INFERIOR)
            return false;
        const auto found = watches_.constFind(leave->event);
        if (found == watches_.constEnd())
            return false;
        if (!found->window) {
            watches_.erase(found);
            return false;
        }
        // A copy: the handler may hide the window and so end the watch.
        const std::function<void()> left = found->left;
        left();
        return false;
    }

private:
    QHash<xcb_window_t, Watch> watches_;
};

} // namespace

void WatchFrameLeave(QWidget* window, std::function<void()> left)
{
    xcb_connection_t* connection = Xcb::QtConnection();
    if (!connection || !window->testAttribute(Qt::WA_WState_Created))
        return;
    const auto client = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t frame = Xcb::TopAncestor(connection, client);
    if (frame == client)
        return;
    // Qt's own connection asks for the frame's crossing events; Qt passes
    // events of windows it does not know to the filter and then drops them.
    const uint32_t crossings = XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW;
    xcb_change_window_attributes(connection, frame, XCB_CW_EVENT_MASK, &crossings);
    xcb_flush(connection);
    FrameLeaveFilter::Instance().Add(frame, Watch{window, std::move(left)});
}
#else
void WatchFrameLeave(QWidget*, std::function<void()>)
{
}
#endif
