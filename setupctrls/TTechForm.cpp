#include "TTechForm.h"

#include <QPlainTextEdit>

TTechForm::TTechForm(QWidget* owner, const QString& text)
    //: Title of the window that tells how to reach the card maker's technical support.
    : TMemoForm(owner, "TechForm", tr("Technical Support"))
{
    TechMemo = CreateMemo("TechMemo", 165);
    TechMemo->setPlainText(text);
    FitAround(TechMemo, true);
}
