/*
 * Sorts the X events Qt receives by kind and offers each to that kind's handlers in order until
 * one returns true. The first registration creates and installs the filter, so the application
 * object must exist by then.
 */
#include "EventDispatcher.h"

#ifdef SETUP_HAVE_XCB
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <array>
#include <deque>

namespace Xcb {

namespace {

class EventDispatcher : public QAbstractNativeEventFilter
{
public:
    static EventDispatcher& Instance()
    {
        static EventDispatcher* const dispatcher = [] {
            auto* created = new EventDispatcher;
            QCoreApplication::instance()->installNativeEventFilter(created);
            return created;
        }();
        return *dispatcher;
    }

    void Add(uint8_t kind, const EventHandler& handler) { handlers_[kind].push_back(handler); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // Clears the top bit, so 0xA1 becomes 0x21 and the index stays below the array's 128
        // entries.
        const uint8_t kind = event->response_type & 0x7f;
        // By index: a handler may add handlers, which a deque keeps in place.
        const std::deque<EventHandler>& handlers = handlers_[kind];
        // The size is read again on each pass, so a handler added meanwhile for the same kind is
        // offered this event too, unless an earlier one drops it.
        for (std::size_t i = 0; i < handlers.size(); ++i) {
            if (handlers[i](kind, event))
                return true;
        }
        return false;
    }

private:
    std::array<std::deque<EventHandler>, 128> handlers_;
};

} // namespace

void FollowEvents(std::initializer_list<uint8_t> kinds, EventHandler handler)
{
    for (const uint8_t kind : kinds)
        EventDispatcher::Instance().Add(kind, handler);
}

} // namespace Xcb
#endif
