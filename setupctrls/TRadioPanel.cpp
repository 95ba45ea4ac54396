/*
 * Draws a group's panel, notes when the focus enters it and gives its two-pin jumpers radio
 * behaviour. The constructor leaves the panel hidden and routes focus entry to Enter. RadioClick
 * does not test FRadioEnabled, so that decision rests with its caller.
 */
#include "TRadioPanel.h"

#include "ClassName.h"
#include "FocusEntry.h"
#include "TTwoJumper.h"

#include <QPainter>

TRadioPanel::TRadioPanel(QWidget* parent)
    : QFrame(parent)
{
    SetBevelOuter(bvNone);
    resize(194, 100);
    setVisible(false);
    WatchFocusEntry(this, [this] { Enter(); });
}

void TRadioPanel::Enter()
{
    // Set before the handler runs, so OnEnter already sees EnteredOnce as true.
    FEnteredOnce = true;
    if (OnEnter)
        OnEnter(this);
}

void TRadioPanel::SetFinalAnchors(TAnchors Value)
{
    if (FInPopup)
        SetAnchors(this, Value);
    FFinalAnchors = Value;
}

void TRadioPanel::SetBevelOuter(TBevelCut Value)
{
    FBevelOuter = Value;
    switch (Value) {
    case bvNone: setFrameStyle(QFrame::NoFrame); break;
    case bvLowered: setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case bvRaised: setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    }
    setLineWidth(1);
}

void TRadioPanel::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    update(); // repaints the jumpers on the panel too, which take this colour
}

void TRadioPanel::RadioClick(TTwoJumper* Jumper)
{
    bool changed = false;
    for (QObject* child : children()) {
        // Exactly two-pin jumpers: three-pin jumpers and derived classes stay out.
        if (!IsClass<TTwoJumper>(child))
            continue;
        auto* jumper = static_cast<TTwoJumper*>(child);
        const bool closed = jumper == Jumper;
        if (jumper->Closed() != closed)
            changed = true;
        jumper->SetClosed(closed);
    }
    // Fires after the loop, once all jumpers are set. With A closed, clicking B fires once;
    // clicking B again fires nothing.
    if (changed && OnRadioChange)
        OnRadioChange(Jumper);
}

void TRadioPanel::paintEvent(QPaintEvent* event)
{
    // Filled first, because the fill would cover the bevel.
    QPainter(this).fillRect(rect(), ColorToQColor(FColor));
    QFrame::paintEvent(event);
}
