#pragma once
// Where the pointer is, as the events the program has received tell it.
//
// QCursor::pos() asks the X server, a round trip on every call. Each pointer
// event the X server sends (motion, crossing, button) carries the pointer's
// place on the screen, and the event being handled is the one that made the
// program ask: a circle left because the pointer went onto a popup learns it
// from the very event of the leaving.

#include <QPoint>
#include <QPointF>

// The pointer's place on the screen in Qt's coordinates: on X11 the place in
// the last pointer event Qt received; before any, and off X11, Qt's answer.
QPoint PointerPlace();
// Starts noting the pointer's place from the events, which PointerPlace()
// otherwise starts at its first call.
void FollowPointerEvents();

// A place on the screen in the device's pixels, as X11 tells it, in Qt's
// coordinates (which a dense screen scales).
QPoint FromDevicePixels(QPointF device);
