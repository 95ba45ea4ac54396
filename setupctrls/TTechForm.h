#pragma once
// The technical-support window: how to reach the company's support.

#include "TMemoForm.h"

class TTechForm : public TMemoForm
{
    Q_OBJECT

public:
    // Built hidden, owned by `owner`, showing `text`.
    TTechForm(QWidget* owner, const QString& text);

    QPlainTextEdit* TechMemo = nullptr;
};
