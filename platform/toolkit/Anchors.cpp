/*
 * Keeps controls at their anchored distances while their parent is resized. SetAnchors records
 * where a control stands and how large its parent is, in a follower object that the parent owns
 * and that filters the parent's events. At each resize the follower works out the geometry of its
 * controls afresh from that record, not from the last result, so rounding does not add up and a
 * parent that returns to its old size gets the old layout back.
 */
#include "Anchors.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

// One axis of an anchored control: where it stood and how large its parent was
// when its anchors were given.
struct AxisPlacement {
    int start = 0;  // left (or top) of the control
    int length = 0; // width (or height) of the control
    int parent = 0; // width (or height) of the parent
};

// Returns the new start and gives the new length through `length`. Take start 50 and length 40 in
// a parent of 200 that grows to 300: both edges give start 50 and length 300 - (200 - 40) = 140;
// the far edge alone gives start 300 - (200 - 50) = 150; neither gives a centre of 70 * 300 / 200
// = 105 and so a start of 85.
int PlaceStart(const AxisPlacement& was, bool nearEdge, bool farEdge, int parentNow, int* length)
{
    *length = was.length;
    if (nearEdge && farEdge) {
        *length = parentNow - (was.parent - was.length);
        return was.start;
    }
    if (nearEdge)
        return was.start;
    if (farEdge)
        return parentNow - (was.parent - was.start);
    // A parent that had no size gives no fraction to keep, and would be divided by below.
    if (was.parent <= 0)
        return was.start;
    // Keep the centre at the same fraction of the parent.
    const double centre = (was.start + was.length / 2.0) * parentNow / was.parent;
    return qRound(centre - was.length / 2.0);
}

struct AnchoredControl {
    QPointer<QWidget> control;
    TAnchors anchors;
    AxisPlacement horizontal;
    AxisPlacement vertical;
};

// Watches one parent and moves its anchored children when it is resized.
class AnchorFollower : public QObject
{
public:
    explicit AnchorFollower(QWidget* parent)
        : QObject(parent)
        , parent_(parent)
    {
        setObjectName("AnchorFollower");
        parent->installEventFilter(this);
    }

    void Anchor(QWidget* control, TAnchors anchors)
    {
        const QRect place = control->geometry();
        const QSize size = parent_->size();
        controls_.insert(
            control,
            {control, anchors, {place.x(), place.width(), size.width()}, {place.y(), place.height(), size.height()}});
    }

    static AnchorFollower* Of(QWidget* parent, bool create)
    {
        // The name is what singles the follower out: without Q_OBJECT the class shares QObject's
        // meta-object, which other children match too.
        auto* follower = parent->findChild<AnchorFollower*>("AnchorFollower", Qt::FindDirectChildrenOnly);
        if (!follower && create)
            follower = new AnchorFollower(parent);
        return follower;
    }

    bool Has(const QWidget* control) const { return controls_.contains(control); }
    TAnchors AnchorsOf(const QWidget* control) const { return controls_.value(control).anchors; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent_ && event->type() == QEvent::Resize)
            FollowParent();
        return false;
    }

private:
    void FollowParent()
    {
        const QSize size = parent_->size();
        for (auto it = controls_.begin(); it != controls_.end();) {
            const AnchoredControl& entry = it.value();
            // The key is only an address; the QPointer tells whether the control still lives. A
            // control moved to another parent is dropped as well.
            if (!entry.control || entry.control->parentWidget() != parent_) {
                it = controls_.erase(it);
                continue;
            }
            int width = 0;
            int height = 0;
            const int left =
                PlaceStart(entry.horizontal, entry.anchors & akLeft, entry.anchors & akRight, size.width(), &width);
            const int top =
                PlaceStart(entry.vertical, entry.anchors & akTop, entry.anchors & akBottom, size.height(), &height);
            entry.control->setGeometry(left, top, width, height);
            ++it;
        }
    }

    QWidget* parent_;
    QHash<const QWidget*, AnchoredControl> controls_;
};

} // namespace

void SetAnchors(QWidget* control, TAnchors anchors)
{
    QWidget* parent = control->parentWidget();
    if (!parent)
        return;
    AnchorFollower::Of(parent, true)->Anchor(control, anchors);
}

TAnchors Anchors(const QWidget* control)
{
    QWidget* parent = control->parentWidget();
    const AnchorFollower* follower = parent ? AnchorFollower::Of(parent, false) : nullptr;
    return follower && follower->Has(control) ? follower->AnchorsOf(control) : DefaultAnchors;
}
