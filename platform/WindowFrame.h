#pragma once
// The frame that the window manager has put around a shown top-level window
// (border, caption). On X11 it is read from the window manager's own record
// (_NET_FRAME_EXTENTS), which changes together with the frame; Qt's frame
// geometry can still hold the frame of the window's previous state for a
// while (a maximised window has no border). Elsewhere, and for a window not
// framed yet, Qt's frame geometry is the answer.

#include <QMargins>

class QWidget;

QMargins WindowFrame(QWidget* window);
