#pragma once
// "Enter" events of container controls: a container is entered when the
// keyboard focus moves to it or to a control inside it from a control outside
// it. Focus moving between controls inside the container does not count, and
// neither does the focus coming back to the same control when its window is
// activated again.

#include <functional>

class QWidget;

// Calls `entered` each time the focus enters `container`, for as long as the
// container lives.
void WatchFocusEntry(QWidget* container, std::function<void()> entered);
