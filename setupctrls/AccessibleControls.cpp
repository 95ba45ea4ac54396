#include "AccessibleControls.h"

#include "TAccessibleHighlight.h"
#include "TAccessibleJumper.h"
#include "TBoardHighlight.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* ControlInterface(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == "TTwoJumper" || className == "TThreeJumper")
        return new TAccessibleJumper(widget);
    if (className == "TBoardHighlight")
        return new TAccessibleHighlight(static_cast<TBoardHighlight*>(widget));
    if (className == "TPopupForm")
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(ControlInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void ReportPopupState(const TBoardHighlight* Circle)
{
    QAccessible::State changed;
    changed.expanded = true;
    changed.checked = true;
    QList<TBoardHighlight*> members = Circle->Group();
    if (members.isEmpty())
        members << const_cast<TBoardHighlight*>(Circle);
    for (TBoardHighlight* member : members) {
        QAccessibleStateChangeEvent event(member, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void ReportJumperState(QWidget* Jumper)
{
    // A two-pin jumper is a check box; a three-pin jumper names its position.
    if (Jumper->inherits("TTwoJumper")) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(Jumper, changed);
        QAccessible::updateAccessibility(&event);
        return;
    }
    QAccessibleEvent event(Jumper, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void ReportFocus(QWidget* Circle)
{
    QAccessibleEvent event(Circle, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
