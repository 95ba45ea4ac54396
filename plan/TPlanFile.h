#pragma once
// A jumper plan written to a file, in the format its name asks for: a PDF
// document (".pdf"), a picture (".png") or a plain text table (".txt"). The
// file is written whole or not at all: a failure leaves no half-written file
// and keeps any file that was there.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class QIODevice;
class TJumperPlan;

enum class TPlanFormat { Pdf, Png, Text };

// What the program knows of a format: the one table that the save dialog,
// the command line and the writer read.
struct TPlanFormatInfo {
    TPlanFormat Format;
    const char* Name;  // "PDF document", in English: Filter() translates it
    QString Extension; // without its dot: "pdf"
    // The plan in this format, or none with the reason it could not be made.
    std::optional<QByteArray> (*Contents)(const TJumperPlan& Plan, QString* Error);
    // The address space making it takes at most, in bytes.
    qint64 Room;

    // The file dialog's filter in the user's language: "PDF document (*.pdf)".
    QString Filter() const;
};

// Every format, in the order the save dialog offers them; PDF first.
const QList<TPlanFormatInfo>& PlanFormats();
const TPlanFormatInfo& InfoOf(TPlanFormat Format);

// The format a file name's extension names (letter case ignored), or none.
std::optional<TPlanFormat> PlanFormatOf(const QString& FileName);
// The format a file dialog's filter names, or none.
std::optional<TPlanFormat> PlanFormatOfFilter(const QString& Filter);
// The extension of a format, with its dot.
QString PlanExtension(TPlanFormat Format);
// The extensions a plan's file name may end in, for a sentence: ".pdf, .png or .txt".
QString PlanExtensionsText();

// The PDF document of `Plan`, as saving and --plan write it.
QByteArray PlanPdf(const TJumperPlan& Plan);

// Writes all of `Plan` in `Format` to the open `Device`; on failure returns
// false and puts the device's reason in `Error`.
bool WritePlan(const TJumperPlan& Plan, TPlanFormat Format, QIODevice* Device, QString* Error);

// Writes `Plan` to `FileName` in `Format` (see AtomicFile); on failure
// returns false and puts the reason in `Error`: the operating system's, or
// that the name is no regular file.
bool WritePlanFile(const TJumperPlan& Plan, const QString& FileName, TPlanFormat Format, QString* Error);
