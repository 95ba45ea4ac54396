/*
 * Calls `prepare` at the events that lead to a paint of the control's window. The control's own
 * Show event attaches the filter to the window around it, and to that window's QWindow and frame
 * where they exist; from then on resizes, exposes and frame changes report Geometry and update
 * requests report Repaint, as long as the control is visible.
 */
#include "BeforeWindowPaint.h"

#include "WindowFrame.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

class PaintPreparer : public QObject
{
public:
    PaintPreparer(QWidget* control, std::function<void(WindowChange)> prepare)
        : QObject(control)
        , control_(control)
        , prepare_(std::move(prepare))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == control_) {
            if (event->type() == QEvent::Show)
                FollowWindow();
            return false;
        }
        if (!control_->isVisible())
            return false;
        // Asked anew at each event: the filter stays installed on a window the control has left,
        // and that window's events then match none of the comparisons below.
        QWidget* window = control_->window();
        const QEvent::Type type = event->type();
        if (watched == window && type == QEvent::Resize)
            prepare_(WindowChange::Geometry);
        else if (watched == window && type == QEvent::UpdateRequest)
            prepare_(WindowChange::Repaint);
        else if (watched == window->windowHandle() && type == QEvent::Expose)
            prepare_(WindowChange::Geometry);
        return false;
    }

private:
    // A control shown in another window (a panel moved into a popup) follows
    // that one from now on.
    void FollowWindow()
    {
        QWidget* window = control_->window();
        if (window == control_)
            return;
        // Reached at each show; Qt holds a filter object once per watched object, so installing it
        // again does not double the calls.
        window->installEventFilter(this);
        if (QWindow* handle = window->windowHandle())
            handle->installEventFilter(this);
        if (window->testAttribute(Qt::WA_WState_Created))
            WatchWindowFrame(window, this, [this] {
                if (control_->isVisible())
                    prepare_(WindowChange::Geometry);
            });
    }

    QWidget* control_;
    std::function<void(WindowChange)> prepare_;
};

} // namespace

void PrepareBeforeWindowPaints(QWidget* control, std::function<void(WindowChange)> prepare)
{
    new PaintPreparer(control, std::move(prepare));
}
