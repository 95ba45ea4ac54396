/*
 * Draws a dashed outline over a control by means of a child widget. A follower turns the control's
 * focus events into calls of ShowFocusFrame, which finds the overlay among the control's direct
 * children or makes it. The overlay watches the control's resize events so that it keeps covering
 * it. Both helpers are children of the control, so Qt deletes them with it.
 */
#include "FocusFrame.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>

namespace {

constexpr const char* FrameName = "FocusFrame";

class FocusFrameOverlay : public QWidget
{
public:
    explicit FocusFrameOverlay(QWidget* control)
        : QWidget(control)
    {
        setObjectName(FrameName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(control->rect());
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The half-pixel inset centres the one-pixel pen on the outermost pixels: for a control
        // 100 wide the outline runs from 0.5 to 99.5.
        const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // White underneath, black dashes over it: half the frame is black,
        // half white, so it stands out on dark and light pixels alike.
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(outline);
        QPen dashes(Qt::black, 1, Qt::CustomDashLine);
        dashes.setDashPattern({2, 2});
        painter.setPen(dashes);
        painter.drawRect(outline);
    }
};

class FocusFollower : public QObject
{
public:
    explicit FocusFollower(QWidget* control)
        : QObject(control)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            ShowFocusFrame(static_cast<QWidget*>(watched), event->type() == QEvent::FocusIn);
        return false;
    }
};

} // namespace

void ShowFocusFrame(QWidget* control, bool shown)
{
    // The object name identifies the overlay, so repeated calls reuse it.
    auto* frame = control->findChild<QWidget*>(FrameName, Qt::FindDirectChildrenOnly);
    if (!frame && !shown)
        return;
    if (!frame)
        frame = new FocusFrameOverlay(control);
    // Children added to the control since the last call would otherwise cover the frame.
    frame->raise();
    frame->setVisible(shown);
}

void FrameWhileFocused(QWidget* control)
{
    new FocusFollower(control);
}
