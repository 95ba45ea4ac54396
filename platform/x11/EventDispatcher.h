#pragma once
// The X events Qt receives, handed to the parts of this folder that follow
// them: the frame records, the frames' leaving, the pointer's place, the
// program's own state notices and the window manager's record. One filter,
// installed once on Qt's connection (Qt speaks to the X server through one
// connection for the program's life), sees each event once and calls the
// handlers of its kind only.

#ifdef SETUP_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace Xcb {

// Told an event and its kind (the response type without the bit that marks
// a sent event). Returns true to drop the event: Qt and the handlers after
// it do not see it.
using EventHandler = std::function<bool(uint8_t kind, const xcb_generic_event_t* event)>;

// From now on, hands every event of `kinds` that Qt receives to `handler`,
// after the handlers that asked before. A handler may ask for more while it
// is told an event; it is kept for the program's life.
void FollowEvents(std::initializer_list<uint8_t> kinds, EventHandler handler);

} // namespace Xcb
#endif
