/*
 * Clicks, copies and direct sets all go through SetClosed, which notifies listeners and, while
 * visible, screen readers only when the state really changes.
 */
#include "TTwoJumper.h"

#include "Rounding.h"
#include "TRadioPanel.h"

#include <QAccessible>

#include <algorithm>

TTwoJumper::TTwoJumper(QWidget* parent)
    : TCustomJumper(QSize(34, 18), parent)
{
}

void TTwoJumper::SetClosed(bool Value)
{
    if (Value == FClosed)
        return;
    Assign(FClosed, Value);
    emit StateChanged();
    // A screen reader hears of the change where it happens.
    if (isVisible()) {
        // The flag marks which state changed, not its new value, so it is set on opening too.
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void TTwoJumper::CopyState(const TCustomJumper& other)
{
    // The cast is unchecked, so other must be a TTwoJumper.
    SetClosed(static_cast<const TTwoJumper&>(other).Closed());
}

void TTwoJumper::DrawBody(TJumperCanvas& canvas) const
{
    const int w = canvas.Width();
    const int h = canvas.Height();
    const TColor fill = FClosed ? JumperColor() : BaseColor();
    if (FClosed) // the cap covers the whole picture, square and without margin
        canvas.Rectangle({0, 0, w, h}, OutlineFor(fill), ColorToRgb(fill));
    else
        canvas.RoundRect({1, 1, w - 1, h - 1}, h / 2, OutlineFor(fill), ColorToRgb(fill));

    // At 34 by 18, p is 10, the pins sit at x 11 and 23, and r is min(3, 4) = 3.
    const int p = RoundHalfEven(w / 3.5);
    const int x1 = p + 1;
    const int x2 = w - x1;
    const int r = std::min(p / 3, RoundHalfEven(h / 4.0));
    const int cy = h / 2;
    DrawPin(canvas, x1, cy, r);
    DrawPin(canvas, x2, cy, r);
}

void TTwoJumper::Click()
{
    SetClosed(!FClosed);
    // The panel acts after the inversion, so clicking a closed jumper can leave it closed.
    if (TRadioPanel* panel = RadioPanel(); panel && panel->RadioEnabled())
        panel->RadioClick(this);
    TCustomJumper::Click();
}
