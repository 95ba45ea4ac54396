#pragma once
// The click of a control: the left button pressed and then released over it.
// A double click gives one click only, since its second press starts none;
// disabled controls get no mouse input and so never click. The control's
// left-button events end with it; they do not reach its parent.

#include <functional>

class QWidget;

// Calls `clicked` at each click on `control`, for as long as the control lives.
void WatchClicks(QWidget* control, std::function<void()> clicked);
