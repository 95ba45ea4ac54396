#include "TPCIForm.h"

#include <QPlainTextEdit>

TPCIForm::TPCIForm(QWidget* owner, const QString& caption)
    : TMemoForm(owner, "PCIForm", caption)
{
    // The button is centred on the new window's outer width, before the
    // window is fitted to its controls, and is not centred again.
    PCIMemo = CreateMemo("PCIMemo", (frameGeometry().width() - 73) / 2);
    QFont font("Tahoma", 10);
    font.setBold(true);
    PCIMemo->setFont(font);
    FitAround(PCIMemo, false);
}
