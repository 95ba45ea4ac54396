/*
 * Presents a selector box to assistive technology as a combo box with two children, its drop-down
 * list and its edit field. Nothing is stored here: name, value, state and children are read from
 * the box at each question, and actions go straight to its popup.
 */
#include "TAccessibleSelector.h"

#include "TComboBox.h"

#include <QAbstractItemView>
#include <QKeySequence>
#include <QLineEdit>

TAccessibleSelector::TAccessibleSelector(TComboBox* Box)
    : QAccessibleWidget(Box, QAccessible::ComboBox)
{
}

TComboBox* TAccessibleSelector::Box() const
{
    auto* box = qobject_cast<TComboBox*>(widget());
    Q_ASSERT(box);
    return box;
}

// The order fixes the child numbers, 0 for the list and 1 for the edit field; childCount, child
// and indexOfChild all rest on it.
QObjectList TAccessibleSelector::Parts() const
{
    return {Box()->view(), Box()->lineEdit()};
}

QString TAccessibleSelector::text(QAccessible::Text Kind) const
{
    if (Kind == QAccessible::Name || Kind == QAccessible::Value) {
        const QString chosen = Box()->itemText(Box()->ItemIndex());
        // Without a text for the chosen item, name and value fall through to the base class at the
        // end.
        if (!chosen.isEmpty())
            return chosen;
    }
    // The list opens with the Down key, as in any combo box.
    if (Kind == QAccessible::Accelerator)
        return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(Kind);
}

QAccessible::State TAccessibleSelector::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Box()->view()->isVisible();
    state.editable = Box()->isEditable();
    return state;
}

int TAccessibleSelector::childCount() const
{
    return int(Parts().size());
}

QAccessibleInterface* TAccessibleSelector::child(int Index) const
{
    const QObjectList parts = Parts();
    return Index >= 0 && Index < parts.size() ? QAccessible::queryAccessibleInterface(parts[Index]) : nullptr;
}

int TAccessibleSelector::indexOfChild(const QAccessibleInterface* Child) const
{
    // An interface of any other object gives -1, as null does.
    return Child ? int(Parts().indexOf(Child->object())) : -1;
}

QAccessibleInterface* TAccessibleSelector::focusChild() const
{
    // The box holds the keyboard focus for its edit field, which is where
    // the typing goes.
    return QAccessible::queryAccessibleInterface(Box()->lineEdit());
}

QStringList TAccessibleSelector::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void TAccessibleSelector::doAction(const QString& Action)
{
    // Actions not listed by actionNames are left to the base class. Both listed ones do the same
    // and go by whether the list is visible, so pressing twice opens and then closes it.
    if (!actionNames().contains(Action))
        QAccessibleWidget::doAction(Action);
    else if (Box()->view()->isVisible())
        Box()->hidePopup();
    else
        Box()->showPopup();
}
