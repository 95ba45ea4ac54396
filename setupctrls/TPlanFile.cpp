/*
 * Writes a jumper plan as PDF, PNG or plain text. WritePlanFile opens a QSaveFile, lets
 * WriteContents produce the chosen format and commits only when that succeeded, so a failure
 * leaves an existing file as it was. PlanFormatOf and PlanExtension translate between file names
 * and formats.
 */
#include "TPlanFile.h"

#include "TJumperPlan.h"
#include "TPlanDocument.h"

#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// Letter where the locale's country uses it, A4 elsewhere.
QPageSize LocalPaper()
{
    switch (QLocale().territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Philippines: return QPageSize(QPageSize::Letter);
    default: return QPageSize(QPageSize::A4);
    }
}

bool WriteContents(const TJumperPlan& Plan, TPlanFormat Format, QSaveFile& File)
{
    switch (Format) {
    // WritePlanPdf returns nothing, so its success is read from the device's error state.
    case TPlanFormat::Pdf: WritePlanPdf(Plan, &File); return File.error() == QFileDevice::NoError;
    case TPlanFormat::Png: return TPlanDocument(Plan).Picture(2).save(&File, "PNG");
    case TPlanFormat::Text: return File.write(Plan.Text().toUtf8()) >= 0;
    }
    return false;
}

} // namespace

void WritePlanPdf(const TJumperPlan& Plan, QIODevice* Device)
{
    QPdfWriter pdf(Device);
    pdf.setPageSize(LocalPaper());
    // The layout brings its own white margin.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Page size, margins and resolution must be set before Print, which derives its scale from
    // them.
    pdf.setResolution(300);
    pdf.setTitle(Plan.Title());
    pdf.setCreator(Plan.Heading().Program);
    TPlanDocument(Plan).Print(pdf);
}

std::optional<TPlanFormat> PlanFormatOf(const QString& FileName)
{
    // Only the part after the last dot counts, in either case: "plan.v2.PDF" gives "pdf".
    const QString extension = QFileInfo(FileName).suffix().toLower();
    if (extension == "pdf")
        return TPlanFormat::Pdf;
    if (extension == "png")
        return TPlanFormat::Png;
    if (extension == "txt")
        return TPlanFormat::Text;
    return std::nullopt;
}

QString PlanExtension(TPlanFormat Format)
{
    switch (Format) {
    case TPlanFormat::Pdf: return ".pdf";
    case TPlanFormat::Png: return ".png";
    case TPlanFormat::Text: return ".txt";
    }
    return {};
}

// Format alone decides the contents; the name's extension is not compared with it. Error must
// point to a string, as failures write to it unchecked.
bool WritePlanFile(const TJumperPlan& Plan, const QString& FileName, TPlanFormat Format, QString* Error)
{
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) {
        *Error = file.errorString();
        return false;
    }
    if (!WriteContents(Plan, Format, file) || !file.commit()) {
        *Error = file.errorString();
        // Comes after the error text has been taken, and discards what was written.
        file.cancelWriting();
        return false;
    }
    return true;
}
