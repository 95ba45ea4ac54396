#include "FrameLeave.h"

#include "Xcb.h"

#ifdef SETUP_HAVE_XCB
#include "EventDispatcher.h"
#include "PointerPlace.h"
#include "WindowFrame.h"

#include <QCursor>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

struct Watch {
    QPointer<QWidget> window;
    std::function<void(QPoint)> left;
    bool overFrame = false; // the pointer is over the frame window
    bool told = false;      // and `left` was told it is out of the frame as drawn
};

// Sees the crossing events of the watched frames among the events Qt
// receives. Some window managers' frame windows reach beyond the frame
// they draw and report (mutter's borders for resizing, on every side), and
// tell no one else of the pointer's motion over them: while the pointer is
// over such a window, where it is is looked at a few times a second.
class FrameCrossings
{
public:
    static FrameCrossings& Instance()
    {
        static FrameCrossings* const filter = [] {
            auto* created = new FrameCrossings;
            Xcb::FollowEvents({XCB_ENTER_NOTIFY, XCB_LEAVE_NOTIFY},
                              [created](uint8_t kind, const xcb_generic_event_t* event) {
                                  // Enter and leave events have the same layout.
                                  created->Crossed(kind, reinterpret_cast<const xcb_enter_notify_event_t*>(event));
                                  return false;
                              });
            return created;
        }();
        return *filter;
    }

    // Watches `frame` from now on; the pointer may be over it already.
    void Add(xcb_window_t frame, Watch watch)
    {
        // A window has one frame at a time: the window manager makes a new
        // one each time the window is shown again.
        watches_.removeIf([&](QHash<xcb_window_t, Watch>::iterator entry) { return entry->window == watch.window; });
        watch.overFrame = true;
        watches_.insert(frame, std::move(watch));
        poll_.start();
    }

private:
    void Crossed(uint8_t kind, const xcb_enter_notify_event_t* crossing)
    {
        Watch* watch = Find(crossing->event);
        if (!watch)
            return;
        if (kind == XCB_ENTER_NOTIFY) {
            watch->overFrame = true;
            watch->told = false;
            poll_.start();
        } else {
            watch->overFrame = false;
            // Moving on into the window is no leaving.
            if (crossing->detail != XCB_NOTIFY_DETAIL_INFERIOR && !watch->told) {
                // A copy: the handler may hide the window and so end the watch.
                const std::function<void(QPoint)> left = watch->left;
                left(FromDevicePixels(QPointF(crossing->root_x, crossing->root_y)));
            }
        }
    }

    FrameCrossings()
    {
        poll_.setInterval(50);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    }

    // The watch of `frame`; null (and the watch ended) when its window is gone.
    Watch* Find(xcb_window_t frame)
    {
        const auto found = watches_.find(frame);
        if (found == watches_.end())
            return nullptr;
        if (!found->window) {
            watches_.erase(found);
            return nullptr;
        }
        return &*found;
    }

    void Poll()
    {
        // The handlers run after the walk: one may hide its window and so
        // change the watches.
        QList<std::pair<std::function<void(QPoint)>, QPoint>> handlers;
        bool over = false;
        for (auto frame = watches_.begin(); frame != watches_.end(); ++frame) {
            Watch& watch = *frame;
            if (!watch.window || !watch.overFrame || watch.told)
                continue;
            const QPoint pointer = QCursor::pos(watch.window->screen());
            // Back in the window, which tells of its own leaving.
            if (watch.window->geometry().contains(pointer)) {
                watch.overFrame = false;
                continue;
            }
            over = true;
            if (!OuterGeometry(watch.window).contains(pointer)) {
                watch.told = true;
                handlers.append({watch.left, pointer});
            }
        }
        if (!over)
            poll_.stop();
        for (const auto& [left, pointer] : handlers)
            left(pointer);
    }

    QHash<xcb_window_t, Watch> watches_;
    QTimer poll_;
};

} // namespace

void WatchFrameLeave(QWidget* window, std::function<void(QPoint)> left)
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
    FrameCrossings::Instance().Add(frame, Watch{window, std::move(left)});
}
#else
void WatchFrameLeave(QWidget*, std::function<void(QPoint)>)
{
}
#endif
