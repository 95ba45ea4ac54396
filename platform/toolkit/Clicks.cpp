/*
 * Recognises clicks with an event filter owned by the control, which remembers a left press until
 * its release and keeps both from the control's own handlers.
 */
#include "Clicks.h"

#include <QMouseEvent>
#include <QWidget>

namespace {

class ClickWatcher : public QObject
{
public:
    ClickWatcher(QWidget* control, std::function<void()> clicked)
        : QObject(control)
        , control_(control)
        , clicked_(std::move(clicked))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Filters see the mouse events of a disabled control too; the control
        // itself ignores them.
        if (watched != control_ || !control_->isEnabled())
            return false;
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
            && type != QEvent::MouseButtonDblClick)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (type == QEvent::MouseButtonPress) {
            pressed_ = true;
        } else if (type == QEvent::MouseButtonRelease) {
            // Qt sends the release to the control that took the press, wherever the pointer is by
            // then; one outside the control ends the press without a click.
            const bool clicked = pressed_ && control_->rect().contains(mouse->position().toPoint());
            pressed_ = false;
            if (clicked)
                clicked_();
        }
        // A double click's second press ends here too, without setting `pressed_`, so the release
        // that follows it finds no press to complete.
        return true;
    }

private:
    QWidget* control_;
    std::function<void()> clicked_;
    bool pressed_ = false;
};

} // namespace

void WatchClicks(QWidget* control, std::function<void()> clicked)
{
    new ClickWatcher(control, std::move(clicked));
}
