#pragma once
// The program's command line: --help and --version, and --plan, which writes
// the jumper plan to a file instead of showing a window. --help and
// --version are answered before any window system is touched, so they work
// without a display; so does --plan, which shows nothing.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// What --plan asks for: the file to write, and the settings to choose first
// ("Communication Protocol", "RS-232"), in the order given.
struct TPlanRequest {
    QString FileName;
    QList<std::pair<QString, QString>> Settings;
    // The file's name as it was given, byte for byte: where its bytes are
    // not UTF-8, FileName has lost them.
    QByteArray FileNameBytes;
};

// The program's name as it was started (a link may start it under another
// name than its file's), for the start of what it says on standard error.
QString StartedAs(const char* Argv0);

// Handles --help and --version (printed to standard output, status 0) and
// refuses what it does not know with a one-line error and the usage on
// standard error (status 2). Returns the status to end the program with, or
// nothing when the program is to go on: with `Plan` set when it is to write
// a plan.
std::optional<int> HandleCommandLine(int argc, char* argv[], std::optional<TPlanRequest>& Plan);
