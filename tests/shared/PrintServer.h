#pragma once
// The printing tests' print server.

#include "Commands.h"
#include "TestEnvironment.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// A print server of the test's own: cupsd in the foreground as root, on a
// socket in a temporary folder, with no printer until AddPdfQueue() adds one
// cups-pdf queue as its default, which writes its PDF documents into
// Output(). The programs the test starts reach it through CUPS_SERVER, so
// that a print server the machine runs is never touched. Everything goes when
// the server is destroyed: cupsd ends, the queue's cups-pdf configuration is
// removed and the folder deleted.
class PrintServer
{
public:
    PrintServer();
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    bool Start();
    bool AddPdfQueue();
    QString Error() const { return error_; }
    QString Socket() const { return folder_.filePath("cups.sock"); }
    QString Queue() const { return queue_; }
    QString Output() const { return folder_.filePath("out"); }
    // The jobs of the queue that are done, as lpstat lists them.
    QString CompletedJobs() { return RunCommand("lpstat", {"-W", "completed", "-o", queue_}).out; }
    // The server's and cups-pdf's logs, for failure messages.
    QString Logs() const;

private:
    bool Write(const QString& path, const QString& text);

    QTemporaryDir folder_;
    QString queue_;
    QString pdfConfiguration_;
    QProcess cupsd_;
    std::optional<ScopedVariable> server_, serverRoot_, printer_, lpDest_;
    QString error_;
};
