#include "TThreeJumper.h"

#include "Rounding.h"

#include <QAccessible>

#include <algorithm>

TThreeJumper::TThreeJumper(QWidget* parent)
    : TCustomJumper(QSize(43, 18), parent)
{
}

void TThreeJumper::SetJumperState(TJumperState Value)
{
    if (Value == FJumperState || (Value == jsOpen && !FAllowOpen))
        return;
    Assign(FJumperState, Value);
    emit StateChanged();
    // A screen reader hears the new position, which names the jumper.
    if (isVisible()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TThreeJumper::SetAllowOpen(bool Value)
{
    if (Value == FAllowOpen)
        return;
    FAllowOpen = Value;
    if (!FAllowOpen && FJumperState == jsOpen)
        SetJumperState(jsLeft);
    update();
}

void TThreeJumper::CopyState(const TCustomJumper& other)
{
    SetJumperState(static_cast<const TThreeJumper&>(other).JumperState());
}

void TThreeJumper::DrawBody(TJumperCanvas& canvas) const
{
    const int w = canvas.Width();
    const int h = canvas.Height();
    const int p = RoundHalfEven((w - 2) / 4.5);
    const int x1 = p + 1;
    const int xm = w / 2;
    const int x3 = w - x1;
    const int r = std::min(p / 3, RoundHalfEven((h - 2) / 4.0));
    const int cy = h / 2;
    const int reach = (xm - x1 + 2) / 2; // how far the cap reaches beyond the middle pin

    canvas.RoundRect({1, 1, w - 1, h - 1}, h / 2, OutlineFor(BaseColor()), ColorToRgb(BaseColor()));
    // The cap is outlined in black whatever the border style, and covers the
    // full height up to the picture's outer edge on its side.
    const QRgb black = ColorToRgb(clBlack);
    if (FJumperState == jsLeft)
        canvas.Rectangle({0, 0, xm + reach, h}, black, ColorToRgb(JumperColor()));
    else if (FJumperState == jsRight)
        canvas.Rectangle({xm - reach, 0, w, h}, black, ColorToRgb(JumperColor()));
    for (int x : {x1, xm, x3})
        DrawPin(canvas, x, cy, r);
}

void TThreeJumper::Click()
{
    switch (FJumperState) {
    case jsOpen: SetJumperState(jsLeft); break;
    case jsLeft: SetJumperState(jsRight); break;
    case jsRight: SetJumperState(FAllowOpen ? jsOpen : jsLeft); break;
    }
    TCustomJumper::Click();
}
