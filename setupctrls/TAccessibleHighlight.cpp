#include "TAccessibleHighlight.h"

#include "TBoardHighlight.h"
#include "TPopupForm.h"

TAccessibleHighlight::TAccessibleHighlight(TBoardHighlight* Circle)
    : QAccessibleWidget(Circle, QAccessible::Button)
{
}

TBoardHighlight* TAccessibleHighlight::Circle() const
{
    auto* circle = qobject_cast<TBoardHighlight*>(widget());
    Q_ASSERT(circle);
    return circle;
}

TPopupForm* TAccessibleHighlight::Popup() const
{
    return TPopupForm::Find(Circle()->CaptionText(), Circle()->HighlightType());
}

bool TAccessibleHighlight::Pinned() const
{
    const TPopupForm* popup = Popup();
    return popup && popup->isVisible() && popup->Pinned();
}

QString TAccessibleHighlight::text(QAccessible::Text Kind) const
{
    if (!widget()->accessibleName().isEmpty())
        return QAccessibleWidget::text(Kind);
    switch (Kind) {
    case QAccessible::Name: {
        const QString place = Circle()->PlaceInGroup();
        return Circle()->CaptionText() + (place.isEmpty() ? "" : ", " + place);
    }
    case QAccessible::Description: {
        const TPopupForm* popup = Popup();
        if (!popup || !popup->isVisible())
            return {};
        if (Pinned()) {
            //: For screen readers, a circle's state: its group's popup is open and stays open (clicked).
            return TBoardHighlight::tr("popup pinned");
        }
        //: For screen readers, a circle's state: its group's popup is open while the pointer is over the circle.
        return TBoardHighlight::tr("popup open");
    }
    default: return QAccessibleWidget::text(Kind);
    }
}

QAccessible::State TAccessibleHighlight::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const TPopupForm* popup = Popup();
    state.expandable = true;
    state.expanded = popup && popup->isVisible();
    state.checkable = true;
    state.checked = Pinned();
    // The board image keeps the keyboard focus and marks the circles of the
    // group it is on.
    const QWidget* board = widget()->parentWidget();
    state.focusable = board && (board->focusPolicy() & Qt::TabFocus);
    state.focused = Circle()->FocusMarked() && board && board->hasFocus();
    return state;
}

QStringList TAccessibleHighlight::actionNames() const
{
    // A disabled circle is not to be pressed.
    if (!widget()->isEnabled())
        return {};
    return {pressAction(), toggleAction()};
}

void TAccessibleHighlight::doAction(const QString& Action)
{
    if (!actionNames().contains(Action))
        return;
    if (Action == toggleAction() && Pinned()) {
        Popup()->close();
        return;
    }
    Circle()->MenuEntryClick(Circle());
}
