#pragma once

#include "TCustomJumper.h"

// A two-pin jumper block: a grey base with two yellow pins, open or closed by
// a maroon cap over both. A click inverts it; on a radio panel that asks for
// it, the click closes this jumper and opens its two-pin siblings.
class TTwoJumper : public TCustomJumper
{
    Q_OBJECT
    Q_PROPERTY(bool Closed READ Closed WRITE SetClosed)

public:
    explicit TTwoJumper(QWidget* parent = nullptr);

    bool Closed() const { return FClosed; }
    void SetClosed(bool Value);

protected:
    void CopyState(const TCustomJumper& other) override;
    void DrawBody(TJumperCanvas& canvas) const override;
    void Click() override;

private:
    bool FClosed = false;
};
