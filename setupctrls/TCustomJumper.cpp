#include "TCustomJumper.h"

#include "BeforeWindowPaint.h"
#include "ClassName.h"
#include "Clicks.h"
#include "FocusFrame.h"
#include "TRadioPanel.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// The layout picture turned to `orientation` as an exact rotation: every
// pixel is copied once, nothing is resampled.
void Turn(const QImage& layout, TOrientationType orientation, QImage& display)
{
    const int w = layout.width();
    const int h = layout.height();
    const QSize size = IsVertical(orientation) ? QSize(h, w) : QSize(w, h);
    if (display.size() != size)
        display = QImage(size, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(layout.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            switch (orientation) {
            case otUp: display.setPixel(x, y, line[x]); break;
            case otDown: display.setPixel(w - 1 - x, h - 1 - y, line[x]); break;
            case otLeft: display.setPixel(y, w - 1 - x, line[x]); break;
            case otRight: display.setPixel(h - 1 - y, x, line[x]); break;
            }
        }
    }
}

} // namespace

TCustomJumper::TCustomJumper(QSize size, QWidget* parent)
    : QWidget(parent)
{
    resize(size);
    WatchClicks(this, [this] { Click(); });
    // Tab reaches an enabled jumper; a click does not take the focus, so the
    // pointer leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // A turn across axes exchanges width and height before the paint that
    // shows it: a control resized while painting is drawn clipped.
    PrepareBeforeWindowPaints(this, [this](WindowChange) { ApplyPendingSwap(); });
}

void TCustomJumper::SetTwin(TCustomJumper* Value)
{
    if (FTwin)
        disconnect(FTwin, &TCustomJumper::StateChanged, this, nullptr);
    FTwin = Value;
    if (!FTwin)
        return;
    connect(FTwin, &TCustomJumper::StateChanged, this, [this] { CopyState(*FTwin); });
    CopyState(*FTwin);
}

void TCustomJumper::SetBaseColor(TColor Value)
{
    Assign(FBaseColor, Value);
}

void TCustomJumper::SetPinColor(TColor Value)
{
    Assign(FPinColor, Value);
}

void TCustomJumper::SetJumperColor(TColor Value)
{
    Assign(FJumperColor, Value);
}

void TCustomJumper::SetOrientation(TOrientationType Value)
{
    if (Value == FOrientation)
        return;
    // A change back to the first axis before the next paint cancels the
    // exchange, so the size always follows the orientation that is painted.
    if (IsVertical(Value) != IsVertical(FOrientation))
        FSwapPending = !FSwapPending;
    FOrientation = Value;
    FPictureStale = true;
    update();
}

void TCustomJumper::SetBorderStyle(TBorderStyle Value)
{
    Assign(FBorderStyle, Value);
}

TRadioPanel* TCustomJumper::RadioPanel() const
{
    QWidget* parent = parentWidget();
    return IsClass<TRadioPanel>(parent) ? static_cast<TRadioPanel*>(parent) : nullptr;
}

QRgb TCustomJumper::OutlineFor(TColor fill) const
{
    return ColorToRgb(FBorderStyle == bsSingle ? clBlack : fill);
}

void TCustomJumper::DrawPin(TJumperCanvas& canvas, int x, int cy, int r) const
{
    canvas.Ellipse({x - r, cy - r, x + r, cy + r}, ColorToRgb(FPinColor));
}

void TCustomJumper::ComposeLayout()
{
    // The layout picture always holds the upright picture.
    const bool vertical = IsVertical(FOrientation);
    const QSize size = vertical ? QSize(height(), width()) : QSize(width(), height());
    TJumperCanvas canvas(FLayout, size, devicePixelRatioF());
    canvas.Rectangle({0, 0, size.width(), size.height()}, Background(), Background());
    DrawBody(canvas);
}

QRgb TCustomJumper::Background() const
{
    const TRadioPanel* panel = RadioPanel();
    return ColorToRgb(panel ? panel->Color() : clBtnFace);
}

void TCustomJumper::DrawOnPaper(QPainter& painter) const
{
    const QSize upright = IsVertical(FOrientation) ? QSize(height(), width()) : size();
    const int w = upright.width();
    const int h = upright.height();
    // The quarter turns that the screen's pixel copy makes.
    QTransform turn;
    switch (FOrientation) {
    case otUp: break;
    case otDown: turn.translate(w, h).rotate(180); break;
    case otLeft: turn.translate(0, w).rotate(-90); break;
    case otRight: turn.translate(h, 0).rotate(90); break;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(turn, true);
    TJumperCanvas canvas(painter, upright);
    canvas.Rectangle({0, 0, w, h}, Background(), Background());
    DrawBody(canvas);
    painter.restore();
}

void TCustomJumper::ApplyPendingSwap()
{
    if (!FSwapPending)
        return;
    FSwapPending = false;
    // A jumper loaded with its vertical size keeps it: only a change of axis
    // after the first paint turns the long side with the pins.
    if (FPaintedOnce)
        resize(height(), width());
}

void TCustomJumper::UpdatePicture()
{
    const TSurroundings surroundings{size(), devicePixelRatioF(), Background()};
    if (!FPictureStale && surroundings == FDrawnIn)
        return;
    ComposeLayout();
    Turn(FLayout, FOrientation, FDisplay);
    FDisplay.setDevicePixelRatio(surroundings.Ratio);
    FPictureStale = false;
    FDrawnIn = surroundings;
}

void TCustomJumper::paintEvent(QPaintEvent*)
{
    UpdatePicture();
    // Painting without the window (grab(), render()) may find the turn pending.
    ApplyPendingSwap();
    QPainter painter(this);
    painter.drawImage(0, 0, FDisplay);
    if (ShowsFocus())
        DrawFocusFrame(painter, rect());
    FPaintedOnce = true;
}

void TCustomJumper::Press()
{
    if (isEnabled())
        Click();
}

bool TCustomJumper::ShowsFocus() const
{
    // Only once the keyboard has moved the focus in the window: a window
    // merely activated focuses its first jumper without the user asking.
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

// Repainted only when the focus frame comes or goes (QWidget's own handlers
// would repaint at every focus change, a window's activation among them).
void TCustomJumper::focusInEvent(QFocusEvent*)
{
    if (ShowsFocus())
        update();
}

void TCustomJumper::focusOutEvent(QFocusEvent*)
{
    if (window()->testAttribute(Qt::WA_KeyboardFocusChange))
        update();
}

void TCustomJumper::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Holding the key down toggles once.
    if (!event->isAutoRepeat())
        Press();
}

void TCustomJumper::Click()
{
    if (OnClick)
        OnClick(this);
}
