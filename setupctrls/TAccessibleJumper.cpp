#include "TAccessibleJumper.h"

#include "JumperNames.h"
#include "TBoardHighlight.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"

namespace {

// The caption of the group whose panel holds `control`: the popup window's
// caption once the panel is in it, otherwise that of a circle showing the panel.
QString GroupCaption(const QWidget* control)
{
    const QWidget* panel = control->parentWidget();
    if (!panel)
        return {};
    if (const auto* popup = qobject_cast<const TPopupForm*>(panel->window()))
        return popup->windowTitle();
    for (const TBoardHighlight* circle : panel->window()->findChildren<TBoardHighlight*>()) {
        if (circle->RadioPanel() == panel)
            return circle->CaptionText();
    }
    return {};
}

} // namespace

TAccessibleJumper::TAccessibleJumper(TCustomJumper* Jumper)
    : QAccessibleWidget(Jumper, qobject_cast<TTwoJumper*>(Jumper) ? QAccessible::CheckBox : QAccessible::Button)
{
}

TCustomJumper* TAccessibleJumper::Jumper() const
{
    auto* jumper = qobject_cast<TCustomJumper*>(widget());
    Q_ASSERT(jumper);
    return jumper;
}

TTwoJumper* TAccessibleJumper::TwoPin() const
{
    return qobject_cast<TTwoJumper*>(widget());
}

bool TAccessibleJumper::IsTwoPin() const
{
    return TwoPin() != nullptr;
}

TThreeJumper* TAccessibleJumper::ThreePin() const
{
    auto* jumper = qobject_cast<TThreeJumper*>(widget());
    Q_ASSERT(jumper);
    return jumper;
}

QString TAccessibleJumper::Position() const
{
    const TThreeJumper* jumper = ThreePin();
    if (jumper->JumperState() == jsOpen)
        //: For screen readers, the state of a three-pin jumper: no cap on it (an adjective, not "to open").
        return TCustomJumper::tr("open");
    const auto [left, right] = SideNames(jumper);
    if (jumper->JumperState() == jsLeft)
        //: For screen readers, the state of a three-pin jumper: its cap on the left pin and the middle one.
        return left.isEmpty() ? TCustomJumper::tr("left") : left;
    //: For screen readers, the state of a three-pin jumper: its cap on the right pin and the middle one.
    return right.isEmpty() ? TCustomJumper::tr("right") : right;
}

QString TAccessibleJumper::Name() const
{
    const QString caption = GroupCaption(widget());
    const QString name = JumperName(Jumper());
    const QString separator = caption.isEmpty() || name.isEmpty() ? "" : IsTwoPin() ? ": " : ", ";
    if (IsTwoPin())
        return caption + separator + name;
    const QString named = caption + separator + name;
    return named + (named.isEmpty() ? "" : ": ") + Position();
}

QString TAccessibleJumper::text(QAccessible::Text Kind) const
{
    if (!widget()->accessibleName().isEmpty() || (Kind != QAccessible::Name && Kind != QAccessible::Value))
        return QAccessibleWidget::text(Kind);
    if (Kind == QAccessible::Value)
        return IsTwoPin() ? QString() : Position();
    return Name();
}

QAccessible::State TAccessibleJumper::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (IsTwoPin()) {
        state.checkable = true;
        state.checked = TwoPin()->Closed();
    }
    return state;
}

QStringList TAccessibleJumper::OwnActions() const
{
    // A disabled jumper is not to be pressed.
    if (!widget()->isEnabled())
        return {};
    if (IsTwoPin())
        return {toggleAction(), pressAction()};
    return {pressAction()};
}

QStringList TAccessibleJumper::actionNames() const
{
    return OwnActions() + QAccessibleWidget::actionNames();
}

void TAccessibleJumper::doAction(const QString& Action)
{
    if (OwnActions().contains(Action))
        Jumper()->Press();
    else
        QAccessibleWidget::doAction(Action);
}

QStringList TAccessibleJumper::keyBindingsForAction(const QString& Action) const
{
    if (OwnActions().contains(Action))
        return {"Space"};
    return QAccessibleWidget::keyBindingsForAction(Action);
}
