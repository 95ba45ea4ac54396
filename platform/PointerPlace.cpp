/*
 * Gives the pointer's place from the last pointer event that Qt received over X11. A native event
 * filter, installed at the first call of PointerPlace or FollowPointerEvents, stores root
 * coordinates in device pixels, and PointerPlace converts them on each call. Events before the
 * installation are not seen, so an early FollowPointerEvents makes a stored place available
 * sooner. Until there is one, or without an X11 connection, QCursor::pos() answers.
 */
#include "PointerPlace.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRectF>
#include <QScreen>

#ifdef SETUP_HAVE_XCB
#include "Xcb.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <xcb/xinput.h>

#include <optional>

namespace {

qreal FromFixed(xcb_input_fp1616_t value)
{
    // The low 16 bits hold the fraction: 6586368 gives 100.5.
    return qreal(value) / 65536.0;
}

class PointerEvents : public QAbstractNativeEventFilter
{
public:
    static PointerEvents& Instance(xcb_connection_t* connection)
    {
        // Made once, with the connection of the first call; later calls ignore their argument. The
        // application object must exist by then.
        static PointerEvents* const events = [connection] {
            auto* created = new PointerEvents(connection);
            QCoreApplication::instance()->installNativeEventFilter(created);
            return created;
        }();
        return *events;
    }

    std::optional<QPointF> last; // in device pixels

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks events that a client sent with SendEvent; without the mask those would
        // match no case.
        switch (event->response_type & 0x7f) {
        case XCB_GE_GENERIC: Generic(static_cast<const xcb_ge_generic_event_t*>(message)); break;
        case XCB_MOTION_NOTIFY:
        case XCB_ENTER_NOTIFY:
        case XCB_LEAVE_NOTIFY:
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE: {
            // These core events share the layout of the pointer's place.
            const auto* core = static_cast<const xcb_motion_notify_event_t*>(message);
            last = QPointF(core->root_x, core->root_y);
            break;
        }
        default: break;
        }
        // False lets Qt go on to handle the event.
        return false;
    }

private:
    explicit PointerEvents(xcb_connection_t* connection)
    {
        const xcb_query_extension_reply_t* input = xcb_get_extension_data(connection, &xcb_input_id);
        // Extension opcodes start at 128, so 0 is free to mean that the server has no XInput.
        inputOpcode_ = input && input->present ? input->major_opcode : 0;
    }

    void Generic(const xcb_ge_generic_event_t* event)
    {
        // Event type numbers are counted per extension, so the opcode must match before event_type
        // means anything.
        if (!inputOpcode_ || event->extension != inputOpcode_)
            return;
        switch (event->event_type) {
        case XCB_INPUT_MOTION:
        case XCB_INPUT_BUTTON_PRESS:
        case XCB_INPUT_BUTTON_RELEASE: {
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
        // The area is scaled about its own corner: a screen at (1920, 0) of 1280x720 with ratio 2
        // covers device x from 1920 to 4480, and device point (2120, 100) becomes (2020, 50). A
        // point on no screen is returned unscaled.
        if (QRectF(area.topLeft(), QSizeF(area.size()) * ratio).contains(device))
            return (QPointF(area.topLeft()) + (device - QPointF(area.topLeft())) / ratio).toPoint();
    }
    return device.toPoint();
}
