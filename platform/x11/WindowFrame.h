#pragma once
// The frame that the window manager puts around a top-level window (border,
// caption bar): the one place in the program that answers it.
//
// For a window on the screen it is the window manager's own record
// (_NET_FRAME_EXTENTS on X11), which changes together with the frame; Qt's
// frame geometry can lag behind it. The record is kept from the window
// manager's changes of it, so that asking costs no round trip. For a window
// not shown yet, the window manager is asked which frame it will give the
// window (_NET_REQUEST_FRAME_EXTENTS), so that its place and size can be set
// once, before it appears; a window of a kind (class and flags) asked about
// or framed before takes that frame without asking. Where the window manager
// cannot tell, and off X11, Qt's frame margins are the answer.

#include <QMargins>
#include <QRect>

#include <functional>

class QObject;
class QWidget;

// Creates the native window of `window` if it has none yet. Where the
// window manager tells the frame only once a window is on the screen, the
// frame it gave `sameKind`, a window of the same kind on the screen already,
// stands in for the frame of a window not shown yet.
QMargins WindowFrame(QWidget* window, QWidget* sameKind = nullptr);

// Places `window`, not on the screen yet, by its frame: the client area of
// `outer` less `frame`, the frame's top left at `outer`'s. The window
// manager itself puts the frame's corner there when it maps the window, so
// the window stands there also where the frame it told in advance is not
// the one it gives (mutter tells every window the frame of a normal
// window), and again where it was left when it is shown again.
void PlaceByFrame(QWidget* window, const QRect& outer, const QMargins& frame);

// The window's outer rectangle on the screen: its client area with the frame.
QRect OuterGeometry(QWidget* window);

// Calls `changed` whenever the window manager changes the frame of `window`
// (on X11; elsewhere Qt tells of no such change), as long as `receiver`
// lives. A receiver watches one window at a time: a new call replaces its
// earlier watch.
void WatchWindowFrame(QWidget* window, QObject* receiver, std::function<void()> changed);
