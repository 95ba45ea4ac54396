/*
 * Registers a factory with Qt that chooses the accessible interface of a control by class name. Qt
 * tries an object's own class name first and then those of its base classes.
 */
#include "AccessibleControls.h"

#include "TAccessibleHighlight.h"
#include "TAccessibleJumper.h"
#include "TAccessibleSelector.h"
#include "TBoardHighlight.h"
#include "TComboBox.h"
#include "TCustomJumper.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* ControlInterface(const QString& className, QObject* object)
{
    // The casts below are unchecked and rely on this test and on the class name.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == "TTwoJumper" || className == "TThreeJumper")
        return new TAccessibleJumper(static_cast<TCustomJumper*>(widget));
    if (className == "TBoardHighlight")
        return new TAccessibleHighlight(static_cast<TBoardHighlight*>(widget));
    if (className == "TComboBox")
        return new TAccessibleSelector(static_cast<TComboBox*>(widget));
    if (className == "TPopupForm")
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    // Null leaves the object to the next base class name, to other factories or to Qt's own
    // interfaces.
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
