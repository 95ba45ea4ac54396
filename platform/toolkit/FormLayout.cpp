/*
 * Finds a form's client area, and sizes and moves controls directly, without a layout object.
 */
#include "FormLayout.h"

#include "Anchors.h"

#include <QMainWindow>

QWidget* ClientArea(QWidget* form)
{
    auto* mainWindow = qobject_cast<QMainWindow*>(form);
    if (mainWindow && mainWindow->centralWidget())
        return mainWindow->centralWidget();
    return form;
}

void AlignTop(QWidget* control)
{
    // At least one line high, as an empty caption still takes a line.
    const int height = qMax(control->sizeHint().height(), control->fontMetrics().height());
    control->setGeometry(0, 0, control->parentWidget()->width(), height);
    SetAnchors(control, akLeft | akTop | akRight);
}

void FitToControls(QWidget* form)
{
    // Taken before the loop, as moving controls changes it: with its corner at (10, 20), a control
    // at (15, 30) goes to (5, 10).
    const QRect box = form->childrenRect();
    for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child window's position is on the screen, not in the form.
        if (!control->isWindow())
            control->move(control->pos() - box.topLeft());
    }
    form->resize(box.size());
}
