#pragma once

#include <QAccessibleWidget>

class TBoardHighlight;
class TPopupForm;

// A highlight circle as assistive technology sees it: a button named after
// its group and its port ("Communication Protocol, port A"), or its number in
// the group where the group's circles are no A/B pair. It is expanded while
// the group's popup window is shown and checked while it is pinned. Pressing
// it opens and pins the popup as the group's menu entry does; toggling it
// also closes a pinned popup. A disabled circle offers neither.
class TAccessibleHighlight : public QAccessibleWidget
{
public:
    explicit TAccessibleHighlight(TBoardHighlight* Circle);

    QString text(QAccessible::Text Kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& Action) override;

private:
    TBoardHighlight* Circle() const;
    // The group's popup window, wherever the group keeps it; null when none.
    TPopupForm* Popup() const;
    bool Pinned() const;
};
