// The keyboard's walk over the board image: the groups of circles in the
// order of their menu entries, the focus mark on the focused group, and the
// keys that move it or open the group's popup.

#include "ClassName.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMenu>
#include <QWindow>

QList<TBoardHighlight*> TBoardImage::Groups() const
{
    QList<TBoardHighlight*> groups;
    const auto add = [&](TBoardHighlight* circle) {
        if (!circle || circle->parentWidget() != this || circle->isHidden())
            return;
        for (const TBoardHighlight* known : groups) {
            if (known->Group().contains(circle))
                return;
        }
        groups << circle;
    };
    if (FMenu) {
        for (const QAction* item : FMenu->actions()) {
            for (const QAction* entry : item->menu() ? item->menu()->actions() : QList<QAction*>())
                add(TBoardHighlight::EntryMaker(entry));
        }
    }
    for (QObject* child : children()) {
        if (IsClass<TBoardHighlight>(child))
            add(static_cast<TBoardHighlight*>(child));
    }
    return groups;
}

TBoardHighlight* TBoardImage::GroupAfter(int Step) const
{
    const QList<TBoardHighlight*> groups = Groups();
    if (groups.isEmpty())
        return nullptr;
    const qsizetype at = groups.indexOf(FFocusedGroup.data());
    if (at < 0)
        return groups.first();
    const qsizetype count = groups.size();
    return groups[((at + Step) % count + count) % count];
}

void TBoardImage::SetFocusedGroup(TBoardHighlight* Circle)
{
    FFocusedGroup = Circle;
    FFocusVisible = true;
    UpdateFocusMark();
    if (Circle && hasFocus()) {
        QAccessibleEvent event(Circle, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void TBoardImage::UpdateFocusMark()
{
    const bool shown = FFocusVisible && hasFocus() && FFocusedGroup;
    const QList<TBoardHighlight*> marked = shown ? FFocusedGroup->Group() : QList<TBoardHighlight*>();
    for (QObject* child : children()) {
        if (IsClass<TBoardHighlight>(child)) {
            auto* circle = static_cast<TBoardHighlight*>(child);
            circle->SetFocusMark(marked.contains(circle));
        }
    }
}

void TBoardImage::FocusGroup(TBoardHighlight* Circle)
{
    TBoardHighlight* standing = Circle;
    for (TBoardHighlight* group : Groups()) {
        if (group->Group().contains(Circle))
            standing = group;
    }
    // Asked of the window itself: activateWindow() holds a window active
    // while a window standing over it (a popup just put away) has the focus.
    if (QWindow* handle = window()->windowHandle())
        handle->requestActivate();
    setFocus(Qt::OtherFocusReason);
    SetFocusedGroup(standing);
}

void TBoardImage::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QList<TBoardHighlight*> groups = Groups();
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: focusNextPrevChild(true); return;
    case Qt::Key_Left:
    case Qt::Key_Up: focusNextPrevChild(false); return;
    case Qt::Key_Home:
        if (!groups.isEmpty())
            SetFocusedGroup(groups.first());
        return;
    case Qt::Key_End:
        if (!groups.isEmpty())
            SetFocusedGroup(groups.last());
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The first key only shows where the focus is.
        if (!FFocusVisible || !FFocusedGroup)
            SetFocusedGroup(GroupAfter(0));
        else if (!event->isAutoRepeat())
            FFocusedGroup->MenuEntryClick(this); // the path of the group's menu entry
        return;
    default: QWidget::keyPressEvent(event);
    }
}

bool TBoardImage::focusNextPrevChild(bool next)
{
    if (!hasFocus() || Groups().isEmpty())
        return QWidget::focusNextPrevChild(next);
    // The first key only shows where the focus is.
    SetFocusedGroup(FFocusVisible ? GroupAfter(next ? 1 : -1) : GroupAfter(0));
    return true;
}

// QWidget's own focus handlers repaint the whole widget; the photograph shows
// no focus (the circles of the focused group do), so they are left out: every
// activation of the window would otherwise send the whole board to the screen.
void TBoardImage::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        FFocusVisible = true;
    if (FFocusVisible && !FFocusedGroup)
        FFocusedGroup = GroupAfter(0);
    UpdateFocusMark();
}

void TBoardImage::focusOutEvent(QFocusEvent*)
{
    UpdateFocusMark();
}
