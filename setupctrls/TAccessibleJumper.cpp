#include "TAccessibleJumper.h"

#include "TBoardHighlight.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"

#include <QLabel>
#include <limits>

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

QList<QLabel*> LabelsBeside(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    return parent ? parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly) : QList<QLabel*>();
}

// The label beside `control`: the one in line with it (across the long
// axis), the nearest along it breaking ties.
QLabel* LabelBeside(const TCustomJumper* control)
{
    const bool horizontal = !IsVertical(control->Orientation());
    const QPoint centre = control->geometry().center();
    QLabel* nearest = nullptr;
    std::pair<int, int> best;
    for (QLabel* label : LabelsBeside(control)) {
        const QPoint offset = label->geometry().center() - centre;
        const std::pair distance = horizontal ? std::pair(std::abs(offset.y()), std::abs(offset.x()))
                                              : std::pair(std::abs(offset.x()), std::abs(offset.y()));
        if (!nearest || distance < best) {
            best = distance;
            nearest = label;
        }
    }
    return nearest;
}

// The label standing nearest to the end `end` along the jumper's long axis
// (the other axis breaks ties): labels stand above, below or beside the
// pins they name.
QLabel* LabelAtEnd(const QWidget* jumper, QPoint end, bool horizontal)
{
    QLabel* nearest = nullptr;
    std::pair<int, int> best{std::numeric_limits<int>::max(), 0};
    for (QLabel* label : LabelsBeside(jumper)) {
        const QPoint centre = label->geometry().center();
        const int along = horizontal ? std::abs(centre.x() - end.x()) : std::abs(centre.y() - end.y());
        const int across = horizontal ? std::abs(centre.y() - end.y()) : std::abs(centre.x() - end.x());
        if (!nearest || std::pair(along, across) < best) {
            best = {along, across};
            nearest = label;
        }
    }
    return nearest;
}

// The two ends of the upright picture (its left and right pin) on the
// jumper's parent, after the picture has been turned.
std::pair<QPoint, QPoint> Ends(const TCustomJumper* jumper)
{
    const QRect r = jumper->geometry();
    const QPoint left(r.left(), r.center().y());
    const QPoint right(r.right(), r.center().y());
    const QPoint top(r.center().x(), r.top());
    const QPoint bottom(r.center().x(), r.bottom());
    switch (jumper->Orientation()) {
    case otUp: break;
    case otDown: return {right, left};
    case otLeft: return {bottom, top};
    case otRight: return {top, bottom};
    }
    return {left, right};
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
        return "open";
    const bool horizontal = !IsVertical(jumper->Orientation());
    const auto [leftEnd, rightEnd] = Ends(jumper);
    const QLabel* left = LabelAtEnd(jumper, leftEnd, horizontal);
    const QLabel* right = LabelAtEnd(jumper, rightEnd, horizontal);
    // One label for both ends names neither.
    const bool named = left && right && left != right;
    if (jumper->JumperState() == jsLeft)
        return named ? left->text() : QString("left");
    return named ? right->text() : QString("right");
}

QString TAccessibleJumper::Name() const
{
    QString name = GroupCaption(widget());
    if (IsTwoPin()) {
        const QLabel* label = LabelBeside(Jumper());
        if (label)
            name += (name.isEmpty() ? "" : ": ") + label->text();
        return name;
    }
    // Several three-pin jumpers on one panel are told apart by their number.
    const QList<TThreeJumper*> siblings =
        widget()->parentWidget() ? widget()->parentWidget()->findChildren<TThreeJumper*>(Qt::FindDirectChildrenOnly)
                                 : QList<TThreeJumper*>();
    if (siblings.size() > 1)
        name += ", jumper " + QString::number(siblings.indexOf(Jumper()) + 1);
    return name + (name.isEmpty() ? "" : ": ") + Position();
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
