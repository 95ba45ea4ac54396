#pragma once

#include <QAccessibleWidget>

class TCustomJumper;
class TThreeJumper;
class TTwoJumper;

// A drawn jumper as assistive technology sees it. A two-pin jumper is a
// check box named after its group and the label beside it ("Auto RTS:
// AUTO"), checked while closed. A three-pin jumper is a button named after
// its group and where its cap sits, read from the labels at its two ends
// ("CLKX1/CLKX4: X1") or "open". Pressing either acts as a click; a disabled
// jumper offers no action of its own.
class TAccessibleJumper : public QAccessibleWidget
{
public:
    explicit TAccessibleJumper(TCustomJumper* Jumper);

    QString text(QAccessible::Text Kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& Action) override;
    QStringList keyBindingsForAction(const QString& Action) const override;

private:
    TCustomJumper* Jumper() const;
    // The jumper as a two-pin one, or null; as a three-pin one (asserted).
    TTwoJumper* TwoPin() const;
    TThreeJumper* ThreePin() const;
    bool IsTwoPin() const;
    QString Name() const;
    // Where a three-pin jumper's cap sits: the label at that end, or "open".
    QString Position() const;
    QStringList OwnActions() const;
};
