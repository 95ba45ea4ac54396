// The jumper plan of the main window: what the user chose, to print, to save
// as a PDF, a picture or a text, and to copy for an e-mail; and the program's
// About box.

#include "TMainForm.h"

#include "ErrorReport.h"
#include "PrinterSearch.h"
#include "TBoardImage.h"
#include "TJumperPlan.h"
#include "TPlanDocument.h"
#include "TPlanFile.h"
#include "TSetupSupporter.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>

namespace {

// A name longer than a line of the warning may wrap at any character: the
// message box breaks lines only at spaces, and grows wider than the screen
// for a name without one.
QString Breakable(const QString& Name)
{
    constexpr qsizetype LineLength = 60;
    const QStringList words = Name.split(' ');
    if (std::all_of(words.begin(), words.end(), [](const QString& word) { return word.size() <= LineLength; }))
        return Name;
    QString breakable;
    for (const QChar character : Name) {
        breakable += character;
        if (!character.isHighSurrogate())
            breakable += QChar(0x200b); // zero width space
    }
    return breakable;
}

// What the technician is told when the plan cannot be printed, and asked.
QString NotPrintingQuestion(const PrintServiceAnswer& Answer)
{
    switch (Answer.state) {
    case PrintServiceState::NotRunning:
        return TMainForm::tr("No print service is running at %1. Start the print service (CUPS), or check which "
                             "print server this computer is set to use. Save the jumper plan as a PDF document "
                             "instead?")
            .arg(Answer.server);
    case PrintServiceState::NotAnswering:
        return TMainForm::tr("The print service at %1 does not answer. Check that the print server is running and "
                             "that this computer can reach it. Save the jumper plan as a PDF document instead?")
            .arg(Answer.server);
    case PrintServiceState::NoPrinters:
    case PrintServiceState::Printers: break;
    }
    return TMainForm::tr("No printer is installed. Save the jumper plan as a PDF document instead?");
}

} // namespace

void TMainForm::CreatePlanMenus()
{
    // Before "&Exit", which stays the last entry of the File menu.
    //: File menu entry: shows the jumper plan in the print preview. The File menu's entries (Print, Save As,
    //: Copy, Exit) each have an accelerator of their own.
    QAction* print = new QAction(tr("&Print Jumper Plan..."), File1);
    print->setObjectName("PrintPlan1");
    print->setShortcut(QKeySequence::Print);
    //: File menu entry: saves the jumper plan as a PDF document, a PNG picture or a plain text. Its accelerator
    //: differs from the File menu's other entries' (Print, Copy, Exit).
    QAction* save = new QAction(tr("Save Jumper Plan &As..."), File1);
    save->setObjectName("SavePlanAs1");
    //: File menu entry: puts the jumper plan on the clipboard, as text and picture. Its accelerator differs from
    //: the File menu's other entries' (Print, Save As, Exit).
    QAction* copy = new QAction(tr("&Copy Jumper Plan"), File1);
    copy->setObjectName("CopyPlan1");
    File1->insertActions(Exit2, {print, save, copy});
    File1->insertSeparator(Exit2);
    // Making a plan's pictures may run out of memory: the standard error
    // report says so, and nothing unwinds through Qt's menu code.
    connect(print, &QAction::triggered, this, [this, print] { RunReported([&] { PrintPlanClick(print); }); });
    connect(save, &QAction::triggered, this, [this, save] { RunReported([&] { SavePlanAsClick(save); }); });
    connect(copy, &QAction::triggered, this, [this, copy] { RunReported([&] { CopyPlanClick(copy); }); });
    //: Title of the windows on the way to printing: the printer search, the question what to do without a
    //: printer, and the print preview.
    printerSearch_ = new PrinterSearch(this, tr("Print Jumper Plan"));
    connect(printerSearch_, &PrinterSearch::Answered, this,
            [this](const PrintServiceAnswer& Answer) { RunReported([&] { PrintServiceAnswered(Answer); }); });

    //: Help menu entry: the program's name, version and licence. Its accelerator differs from those of "How to
    //: use this program" and "Technical Support" in the Help menu. A letter with an accent is a key of its own
    //: (À is not A), but avoid one that only looks like another entry's letter.
    QAction* about = Help1->addAction(tr("&About"));
    about->setObjectName("About1");
    connect(about, &QAction::triggered, this, [this, about] { AboutClick(about); });
    planFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (planFolder_.isEmpty() || !QDir(planFolder_).exists())
        planFolder_ = QDir::homePath();
}

std::unique_ptr<TJumperPlan> TMainForm::MakePlan(const QString& DefaultNote) const
{
    return std::make_unique<TJumperPlan>(BoardImage1, TJumperPlan::THeading{SetSup->CompanyName(), SetSup->CardNameA(),
                                                                            "Setup " SETUP_VERSION,
                                                                            QDateTime::currentDateTime(), DefaultNote});
}

// The printers are looked for off the window's thread: a print server that
// never answers would otherwise hold the window for minutes.
void TMainForm::PrintPlanClick(QObject*)
{
    printerSearch_->Start();
}

void TMainForm::PrintServiceAnswered(const PrintServiceAnswer& Answer)
{
    if (Answer.state == PrintServiceState::Printers) {
        PreviewPlan();
        return;
    }
    if (QMessageBox::question(this, tr("Print Jumper Plan"), NotPrintingQuestion(Answer)) == QMessageBox::Yes)
        SavePlanAs(TPlanFormat::Pdf);
}

void TMainForm::PreviewPlan()
{
    const std::unique_ptr<TJumperPlan> plan = MakePlan();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(plan->Title());
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("Print Jumper Plan"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&plan](QPrinter* target) { TPlanDocument(*plan).Print(*target); });
    preview.exec();
}

void TMainForm::SavePlanAsClick(QObject*)
{
    SavePlanAs(TPlanFormat::Pdf);
}

void TMainForm::SavePlanAs(TPlanFormat Format)
{
    QStringList filters;
    for (const TPlanFormatInfo& info : PlanFormats())
        filters << info.Filter();
    //: Title of the save dialog of the jumper plan, and of the message when saving fails.
    QFileDialog dialog(this, tr("Save Jumper Plan As"), planFolder_, filters.join(";;"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectNameFilter(InfoOf(Format).Filter());
    //: The file name the save dialog proposes for the jumper plan, without its extension: no spaces, no
    //: slashes.
    dialog.selectFile(tr("jumper-plan") + PlanExtension(Format));
    // A name typed without an extension takes the chosen type's before the
    // dialog asks whether to replace an existing file.
    const auto takeSuffix = [&dialog](const QString& filter) {
        if (const std::optional<TPlanFormat> chosen = PlanFormatOfFilter(filter))
            dialog.setDefaultSuffix(InfoOf(*chosen).Extension);
    };
    takeSuffix(InfoOf(Format).Filter());
    connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString fileName = dialog.selectedFiles().first();
    planFolder_ = QFileInfo(fileName).absolutePath();
    // The name's extension decides; an extension of no known type gets the
    // chosen type's added.
    std::optional<TPlanFormat> format = PlanFormatOf(fileName);
    if (!format) {
        format = PlanFormatOfFilter(dialog.selectedNameFilter()).value_or(Format);
        fileName += PlanExtension(*format);
    }
    QString error;
    if (!WritePlanFile(*MakePlan(), fileName, *format, &error))
        QMessageBox::warning(this, tr("Save Jumper Plan As"),
                             tr("The jumper plan could not be saved as %1:\n%2")
                                 .arg(Breakable(QDir::toNativeSeparators(fileName)), error));
}

void TMainForm::CopyPlanClick(QObject*)
{
    const std::unique_ptr<TJumperPlan> plan = MakePlan();
    auto* data = new QMimeData;
    data->setText(plan->Text());
    data->setImageData(TPlanDocument(*plan).Picture(2));
    QApplication::clipboard()->setMimeData(data);
}

void TMainForm::AboutClick(QObject*)
{
    QMessageBox::about(
        //: Title of the About box; Setup is the program's name and stays.
        this, tr("About Setup"),
        "<p><b>Setup " SETUP_VERSION "</b><br>"
            + tr("Jumper settings for the %1 %2 serial card.").arg(SetSup->CompanyName(), SetSup->CardNameA())
            + "</p><p>" + tr("Provided free of charge with the card, without warranty.") + "</p><p>"
            + tr("Built with Qt %1 (LGPL-3.0).").arg(qVersion())
            + "</p><p><a href=\"" SETUP_HOMEPAGE_URL "\">" SETUP_HOMEPAGE_URL "</a></p>");
}
