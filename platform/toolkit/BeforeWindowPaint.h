#pragma once
// Lets a control change its own place or size before its window paints,
// never while it paints.
//
// Qt paints a top-level window from its backing store. Before it sends the
// paint events it empties its record of the areas still to paint; when an
// opaque control moves, Qt scrolls the backing store's pixels from the old
// place to the new one, takes them as painted, and paints again only the
// part that the scroll leaves uncovered. A control that moves itself while
// it paints has the half-painted old place scrolled in and is never drawn
// whole; one that resizes itself is drawn clipped to its old size. Qt paints
// a window when it is exposed, right after its resize event (before any
// update request), and at its update requests: a control whose place
// follows its window takes it at those events instead.

#include <functional>

class QWidget;

enum class WindowChange {
    Geometry, // the window was exposed or resized, or the window manager changed its frame
    Repaint,  // the window is about to paint what was updated in it
};

// Calls `prepare` before each paint of the window that holds `control` (the
// one it is in when it is shown), while `control` is visible. The calls end
// with `control`.
void PrepareBeforeWindowPaints(QWidget* control, std::function<void(WindowChange)> prepare);
