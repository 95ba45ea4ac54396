#pragma once

#include <QAccessibleWidget>

class TComboBox;

// A selector box as assistive technology sees it: a combo box whose value,
// and name (a combo box on Linux is named by its value, its label being
// told by relations), is the chosen item, as the jumpers and the plan follow
// it; a text being typed is told by the edit field alone. Its children are
// the drop-down list and the edit field; showing the menu or pressing opens
// the list, or closes it while it is open.
class TAccessibleSelector : public QAccessibleWidget
{
public:
    explicit TAccessibleSelector(TComboBox* Box);

    QString text(QAccessible::Text Kind) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* focusChild() const override;
    QStringList actionNames() const override;
    void doAction(const QString& Action) override;

private:
    TComboBox* Box() const;
    // The drop-down list and the edit field, in the order of the children.
    QObjectList Parts() const;
};
