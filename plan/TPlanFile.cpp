#include "TPlanFile.h"

#include "AddressSpace.h"
#include "AtomicFile.h"
#include "TJumperPlan.h"
#include "TPlanDocument.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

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

// The picture of `Plan` as PNG; none, with the image writer's reason, when
// it could not be made.
std::optional<QByteArray> PlanPng(const TJumperPlan& Plan, QString* Error)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(TPlanDocument(Plan).Picture(2))) {
        *Error = writer.errorString();
        return std::nullopt;
    }
    return png;
}

std::optional<QByteArray> PdfContents(const TJumperPlan& Plan, QString*)
{
    return PlanPdf(Plan);
}

std::optional<QByteArray> TextContents(const TJumperPlan& Plan, QString*)
{
    return Plan.Text().toUtf8();
}

// Each format is made in memory first. Qt's PDF engine writes through a
// QDataStream and never looks at what a write returned, so a device that
// fails half-way gets a truncated document and nobody hears of it; in
// memory no write fails, and the device then takes the whole in writes
// that are all checked.
//
// The room is what making the format took at most (ulimit -v, Qt 6.4: a PDF
// 37 MiB, a picture 24 MiB, a text next to nothing), with half as much again
// to spare: Qt's PDF engine crashes, or throws from a destructor, where an
// allocation of its own fails.
constexpr qint64 MiB = 1024 * 1024;
const QList<TPlanFormatInfo> Formats = {
    //: A file type of the jumper plan, in the save dialog's list of types.
    {TPlanFormat::Pdf, QT_TRANSLATE_NOOP("TPlanFile", "PDF document"), "pdf", PdfContents, 56 * MiB},
    //: A file type of the jumper plan, in the save dialog's list of types: one picture of the whole plan.
    {TPlanFormat::Png, QT_TRANSLATE_NOOP("TPlanFile", "PNG picture"), "png", PlanPng, 40 * MiB},
    //: A file type of the jumper plan, in the save dialog's list of types: a table in plain text (UTF-8).
    {TPlanFormat::Text, QT_TRANSLATE_NOOP("TPlanFile", "Plain text"), "txt", TextContents, 1 * MiB},
};

std::optional<TPlanFormat> FormatWhere(const std::function<bool(const TPlanFormatInfo&)>& Test)
{
    const auto found = std::find_if(Formats.begin(), Formats.end(), Test);
    return found == Formats.end() ? std::nullopt : std::optional(found->Format);
}

// A file takes only part of a block, without a word, when the disk fills up
// in the middle of it: the rest is offered again until the device takes it
// or says why it cannot.
bool WriteAll(QIODevice* Device, const QByteArray& Bytes, QString* Error)
{
    for (qint64 done = 0; done < Bytes.size();) {
        const qint64 written = Device->write(Bytes.constData() + done, Bytes.size() - done);
        if (written <= 0) {
            *Error = Device->errorString();
            return false;
        }
        done += written;
    }
    return true;
}

} // namespace

QByteArray PlanPdf(const TJumperPlan& Plan)
{
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(LocalPaper());
    // The layout brings its own white margin.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(300);
    pdf.setTitle(Plan.Title());
    pdf.setCreator(Plan.Heading().Program);
    TPlanDocument(Plan).Print(pdf);
    return document;
}

QString TPlanFormatInfo::Filter() const
{
    return QCoreApplication::translate("TPlanFile", Name) + " (*." + Extension + ")";
}

const QList<TPlanFormatInfo>& PlanFormats()
{
    return Formats;
}

const TPlanFormatInfo& InfoOf(TPlanFormat Format)
{
    return *std::find_if(Formats.begin(), Formats.end(),
                         [&](const TPlanFormatInfo& info) { return info.Format == Format; });
}

std::optional<TPlanFormat> PlanFormatOf(const QString& FileName)
{
    const QString extension = QFileInfo(FileName).suffix();
    return FormatWhere(
        [&](const TPlanFormatInfo& info) { return info.Extension.compare(extension, Qt::CaseInsensitive) == 0; });
}

std::optional<TPlanFormat> PlanFormatOfFilter(const QString& Filter)
{
    return FormatWhere([&](const TPlanFormatInfo& info) { return info.Filter() == Filter; });
}

QString PlanExtension(TPlanFormat Format)
{
    return "." + InfoOf(Format).Extension;
}

QString PlanExtensionsText()
{
    QStringList extensions;
    for (const TPlanFormatInfo& info : Formats)
        extensions << "." + info.Extension;
    const QString last = extensions.takeLast();
    //: The plan's file name extensions in --help: %1 all but the last, joined by commas, %2 the last (".pdf,
    //: .png or .txt").
    return QCoreApplication::translate("TPlanFile", "%1 or %2").arg(extensions.join(", "), last);
}

bool WritePlan(const TJumperPlan& Plan, TPlanFormat Format, QIODevice* Device, QString* Error)
{
    const std::optional<QByteArray> contents = InfoOf(Format).Contents(Plan, Error);
    return contents && WriteAll(Device, *contents, Error);
}

bool WritePlanFile(const TJumperPlan& Plan, const QString& FileName, TPlanFormat Format, QString* Error)
{
    // Not committed, the temporary file goes with `file` and the file at the
    // name stays as it was.
    AtomicFile file(FileName);
    if (!file.Begin(Error))
        return false;
    if (!AddressSpaceLeft(InfoOf(Format).Room)) {
        *Error = QString::fromLocal8Bit(std::strerror(ENOMEM));
        return false;
    }
    return WritePlan(Plan, Format, &file, Error) && file.Commit(Error);
}
