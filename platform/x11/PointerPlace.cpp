/*
 * Keeps the root-window position carried by the latest pointer event and answers position queries
 * from it, converted to Qt's coordinates. Core X events and XInput events both write the same
 * stored point, so whichever arrived last wins. The first query or an explicit start installs the
 * listeners; until an event has come in, or without an X connection, QCursor answers instead.
 */
#include "PointerPlace.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRectF>
#include <QScreen>

#ifdef SETUP_HAVE_XCB
#include "EventDispatcher.h"
#include "Xcb.h"

#include <xcb/xinput.h>

#include <optional>

namespace {

// 16.16 fixed point: the low 16 bits are the fraction, so 6586368 becomes 100.5.
qreal FromFixed(xcb_input_fp1616_t value)
{
    return qreal(value) / 65536.0;
}

class PointerEvents
{
public:
    static PointerEvents& Instance(xcb_connection_t* connection)
    {
        // Built once and never deleted, since the two handlers keep the pointer; a connection
        // passed on later calls is ignored.
        static PointerEvents* const events = [connection] {
            auto* created = new PointerEvents(connection);
            Xcb::FollowEvents({XCB_GE_GENERIC}, [created](uint8_t, const xcb_generic_event_t* event) {
                created->Generic(reinterpret_cast<const xcb_ge_generic_event_t*>(event));
                // False leaves the event for Qt to handle; this class only looks at it.
                return false;
            });
            // These core events share the layout of the pointer's place.
            Xcb::FollowEvents(
                {XCB_MOTION_NOTIFY, XCB_ENTER_NOTIFY, XCB_LEAVE_NOTIFY, XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE},
                [created](uint8_t, const xcb_generic_event_t* event) {
                    const auto* core = reinterpret_cast<const xcb_motion_notify_event_t*>(event);
                    created->last = QPointF(core->root_x, core->root_y);
                    return false;
                });
            return created;
        }();
        return *events;
    }

    std::optional<QPointF> last; // in device pixels

private:
    explicit PointerEvents(xcb_connection_t* connection)
    {
        const xcb_query_extension_reply_t* input = xcb_get_extension_data(connection, &xcb_input_id);
        // Zero stands for a server without the XInput extension, and Generic() then ignores every
        // generic event.
        inputOpcode_ = input && input->present ? input->major_opcode : 0;
    }

    void Generic(const xcb_ge_generic_event_t* event)
    {
        if (!inputOpcode_ || event->extension != inputOpcode_)
            return;
        switch (event->event_type) {
        case XCB_INPUT_MOTION:
        case XCB_INPUT_BUTTON_PRESS:
        case XCB_INPUT_BUTTON_RELEASE: {
            // Button events have the motion event's layout, so one cast serves all three.
            const auto* device = reinterpret_cast<const xcb_input_motion_event_t*>(event);
            last = QPointF(FromFixed(device->root_x), FromFixed(device->root_y));
            break;
        }
        case XCB_INPUT_ENTER:
        case XCB_INPUT_LEAVE: {
            const auto* crossing = reinterpret_cast<const xcb_input_enter_event_t*>(event);
            last = QPointF(FromFixed(crossing->root_x), FromFixed(crossing->root_y));
            break;
        }
        default: break;
        }
    }

    uint8_t inputOpcode_ = 0;
};

} // namespace

QPoint PointerPlace()
{
    xcb_connection_t* connection = Xcb::QtConnection();
    if (!connection)
        return QCursor::pos();
    const std::optional<QPointF>& last = PointerEvents::Instance(connection).last;
    return last ? FromDevicePixels(*last) : QCursor::pos();
}

void FollowPointerEvents()
{
    if (xcb_connection_t* connection = Xcb::QtConnection())
        PointerEvents::Instance(connection);
}
#else
QPoint PointerPlace()
{
    return QCursor::pos();
}

void FollowPointerEvents()
{
}
#endif

// Qt places a screen at the same corner in its coordinates as in the
// device's and scales its inside by the screen's pixel ratio.
QPoint FromDevicePixels(QPointF device)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        // On a screen at (1920, 0) of size 1280x720 with ratio 2, the device area is 2560x1440,
        // and device point (2120, 100) becomes (2020, 50).
        if (QRectF(area.topLeft(), QSizeF(area.size()) * ratio).contains(device))
            return (QPointF(area.topLeft()) + (device - QPointF(area.topLeft())) / ratio).toPoint();
    }
    // A point on no screen is only rounded, not scaled.
    return device.toPoint();
}
