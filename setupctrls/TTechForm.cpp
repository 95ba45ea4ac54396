#include "TTechForm.h"

#include <QPlainTextEdit>

TTechForm::TTechForm(QWidget* owner, const QString& text)
    : TMemoForm(owner, "TechForm", tr("Technical Support"))
{
    TechMemo = CreateMemo("TechMemo", 165);
    TechMemo->setPlainText(text);
    FitAround(TechMemo, true);
}
