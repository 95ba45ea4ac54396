#pragma once

#include "TCustomJumper.h"

// A three-pin jumper block: a grey base with three yellow pins and a maroon
// cap joining the left and middle pins, the middle and right pins, or none.
// A click moves the cap to the next state; AllowOpen says whether "none" is
// one of the states. It takes no part in a radio panel's radio group.
class TThreeJumper : public TCustomJumper
{
    Q_OBJECT
    // A definition sets JumperState before AllowOpen.
    Q_PROPERTY(TJumperState JumperState READ JumperState WRITE SetJumperState)
    Q_PROPERTY(bool AllowOpen READ AllowOpen WRITE SetAllowOpen)

public:
    explicit TThreeJumper(QWidget* parent = nullptr);

    TJumperState JumperState() const { return FJumperState; }
    // jsOpen is refused silently while AllowOpen is False.
    void SetJumperState(TJumperState Value);
    bool AllowOpen() const { return FAllowOpen; }
    // Forbidding the open state moves an open cap to jsLeft.
    void SetAllowOpen(bool Value);

protected:
    void CopyState(const TCustomJumper& other) override;
    void DrawBody(TJumperCanvas& canvas) const override;
    void Click() override;

private:
    TJumperState FJumperState = jsOpen;
    bool FAllowOpen = true;
};
