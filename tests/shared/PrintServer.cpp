/*
 * Runs a private cupsd out of a temporary folder, with a PDF queue for tests that print. Start()
 * writes the configuration, launches the daemon, points the CUPS clients at its socket and waits
 * until lpstat finds the scheduler running. AddPdfQueue() comes after it, since lpadmin has to
 * reach that server. Both return false on failure and leave the reason in error_. The destructor
 * stops the daemon and removes the configuration written outside the folder.
 */
#include "PrintServer.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <unistd.h>

// The process id keeps test processes that run at the same time from sharing a queue, or the
// configuration file named after it.
PrintServer::PrintServer()
    : queue_(QString("e2e-jumper-plan-%1").arg(getpid()))
{
}

PrintServer::~PrintServer()
{
    // Asks cupsd to end by itself first and kills it only after ten seconds; the second wait lets
    // the killed process be collected before its QProcess is destroyed.
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }
    // This file lies in /etc/cups, so removing the temporary folder would not take it along. The
    // path is empty unless AddPdfQueue() was called.
    if (!pdfConfiguration_.isEmpty())
        QFile::remove(pdfConfiguration_);
}

bool PrintServer::Write(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
        error_ = "cannot write " + path + ": " + file.errorString();
        return false;
    }
    return true;
}

bool PrintServer::Start()
{
    if (!folder_.isValid()) {
        error_ = "no temporary folder: " + folder_.errorString();
        return false;
    }
    // cupsd runs its filters as the user lp, who must reach the spool.
    QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const QString root = folder_.path();
    // mkpath() creates parents as well: "etc/ppd" also makes the "etc" that the two configuration
    // files are written to below.
    for (const char* sub : {"etc/ppd", "spool/tmp", "cache", "state", "log", "out", "pdf-spool"})
        QDir().mkpath(root + "/" + sub);
    const QString socket = Socket();
    if (!Write(root + "/etc/cups-files.conf", QString("ServerRoot %1/etc\n"
                                                      "RequestRoot %1/spool\n"
                                                      "TempDir %1/spool/tmp\n"
                                                      "CacheDir %1/cache\n"
                                                      "StateDir %1/state\n"
                                                      "ErrorLog %1/log/error_log\n"
                                                      "AccessLog %1/log/access_log\n"
                                                      "PageLog %1/log/page_log\n"
                                                      "SystemGroup root\n")
                                                  .arg(root))
        || !Write(root + "/etc/cupsd.conf", QString("Listen %1\n"
                                                    "LogLevel debug\n"
                                                    "Browsing Off\n"
                                                    "WebInterface No\n"
                                                    "<Location />\n"
                                                    "  Order allow,deny\n"
                                                    "  Allow all\n"
                                                    "</Location>\n")
                                                .arg(socket)))
        return false;

    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // Must come before start(), as the modifier takes effect when the child is forked.
    DieWithTheTest(cupsd_);
    // With -f cupsd stays in the foreground, so the state of cupsd_ is that of the server itself;
    // a daemon that detached would look as if it had ended.
    cupsd_.start("cupsd", {"-f", "-c", root + "/etc/cupsd.conf", "-s", root + "/etc/cups-files.conf"});
    if (!cupsd_.waitForStarted(10000)) {
        error_ = "cupsd did not start: " + cupsd_.errorString();
        return false;
    }
    // The test's commands and the program reach this server, and no
    // printer a user or the machine has chosen elsewhere.
    server_.emplace("CUPS_SERVER", socket.toLocal8Bit());
    serverRoot_.emplace("CUPS_SERVERROOT", (root + "/etc").toLocal8Bit());
    printer_.emplace("PRINTER", std::nullopt);
    lpDest_.emplace("LPDEST", std::nullopt);
    // Waiting also stops when cupsd exits, so a configuration it rejects fails at once instead of
    // after 20 seconds. That makes `running` true for a dead server too, hence the second look at
    // the state below.
    const bool running = QTest::qWaitFor(
        [&] {
            return cupsd_.state() == QProcess::NotRunning
                   || RunCommand("lpstat", {"-r"}).out.contains("scheduler is running");
        },
        20000);
    if (!running || cupsd_.state() == QProcess::NotRunning) {
        error_ = "cupsd did not come up: " + QString::fromLocal8Bit(cupsd_.readAll()) + Logs();
        return false;
    }
    return true;
}

bool PrintServer::AddPdfQueue()
{
    // cups-pdf reads its configuration from /etc/cups only; a queue of the
    // URI cups-pdf:/NAME reads cups-pdf-NAME.conf there, a name no one else
    // uses, which sends its output, spool and log into the test's folder.
    pdfConfiguration_ = "/etc/cups/cups-pdf-" + queue_ + ".conf";
    // pdfConfiguration_ is set before this write, so the destructor also removes a file that was
    // only partly written.
    if (!Write(pdfConfiguration_, QString("Out %1/out\n"
                                          "AnonDirName %1/out\n"
                                          "Spool %1/pdf-spool\n"
                                          "Log %1/log\n"
                                          "LogType 3\n")
                                      .arg(folder_.path())))
        return false;
    // PostScript reaches cups-pdf through the cairo renderer: it keeps the
    // fonts' text, where Ghostscript's PostScript loses it on the way back to PDF.
    const QList<QStringList> setup = {{"-p", queue_, "-E", "-v", "cups-pdf:/" + queue_, "-P",
                                       "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd", "-o",
                                       "pdftops-renderer-default=pdftocairo"},
                                      {"-d", queue_}};
    // The order matters: the first call creates and enables the queue, the second makes it the
    // default, which needs it to exist.
    for (const QStringList& arguments : setup) {
        const Command admin = RunCommand("lpadmin", arguments);
        if (admin.status != 0) {
            error_ = "lpadmin " + arguments.join(' ') + " failed: " + admin.err;
            return false;
        }
    }
    return true;
}

// Keeps the last 4000 bytes of each log, as the debug level set in Start() makes them long and the
// end tells why cupsd gave up. A log that cannot be opened is left out.
QString PrintServer::Logs() const
{
    QString logs;
    for (const QFileInfo& log : QDir(folder_.filePath("log")).entryInfoList(QDir::Files)) {
        QFile file(log.filePath());
        if (file.open(QIODevice::ReadOnly))
            logs += "\n--- " + log.fileName() + " (end) ---\n" + QString::fromLocal8Bit(file.readAll().right(4000));
    }
    return logs;
}
