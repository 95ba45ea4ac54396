#pragma once
// The installed-card window: one line per card the driver reports, or
// "No Card Found".

#include "TMemoForm.h"

class TPCIForm : public TMemoForm
{
    Q_OBJECT

public:
    // Built hidden and empty, owned by `owner`.
    TPCIForm(QWidget* owner, const QString& caption);

    QPlainTextEdit* PCIMemo = nullptr;
};
