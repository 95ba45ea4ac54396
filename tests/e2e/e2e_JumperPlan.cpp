// The jumper plan on a real desktop, as a user takes it to the card: Ctrl+P
// opens the print preview, and printing it to a real CUPS queue yields a PDF
// with the plan's text; Save Jumper Plan As writes the file named in the file
// dialog, in the format its extension names; Copy Jumper Plan puts the plan on
// the X clipboard; and a target that cannot be written gives the warning box
// and leaves no file. What the plan says is compared with what `--plan`
// writes for the same (default) settings.
//
// Printing needs a print server of the test's own: it starts cupsd as root
// (skipped otherwise) on a socket in a temporary folder, with its own
// configuration, spool and cups-pdf output, so that a print server the
// machine runs is never touched.

#include "DesktopFixture.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <limits>
#include <optional>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

const QString SaveTitle = "Save Jumper Plan As";
const QString PrintTitle = "Print Jumper Plan";

// The plan's text as `--plan` writes it with every group at its default, as
// the program starts; empty when that fails.
QString PlanFromCommandLine(const QString& folder)
{
    const QString file = folder + "/command-line-plan.txt";
    const Command run = RunCommand(SETTINGS_PROGRAM, {"--plan", file});
    QFile text(file);
    if (run.status != 0 || !text.open(QIODevice::ReadOnly))
        return {};
    const QString plan = QString::fromUtf8(text.readAll());
    text.close();
    text.remove();
    return plan;
}

// The plan's lines without the one that says when it was made (the minute
// may have turned between two plans).
QStringList Undated(const QString& plan)
{
    QStringList lines = plan.split('\n');
    static const QRegularExpression made(R"(^Setup \S+, \d{4}-\d\d-\d\d \d\d:\d\d$)");
    lines.removeIf([](const QString& line) { return made.match(line).hasMatch(); });
    return lines;
}

// Every cell of the plan's table but the numbers: the groups' titles,
// settings, blocks and steps, read by the columns of the table's header.
QStringList PlanCells(const QString& plan)
{
    const QStringList lines = plan.split('\n');
    // indexOf takes a whole line.
    const qsizetype header = lines.indexOf(QRegularExpression("No\\.\\s+Group\\s+Setting\\s.*"));
    if (header < 0)
        return {};
    const QString& heads = lines[header];
    const QList<qsizetype> columns = {heads.indexOf("Group"), heads.indexOf("Setting"), heads.indexOf("On the card"),
                                      heads.indexOf("What to do"), std::numeric_limits<int>::max()};
    QStringList cells;
    for (qsizetype row = header + 1; row < lines.size(); ++row) {
        for (qsizetype column = 0; column + 1 < columns.size(); ++column) {
            const QString cell = lines[row].mid(columns[column], columns[column + 1] - columns[column]).trimmed();
            if (!cell.isEmpty())
                cells << cell;
        }
    }
    return cells;
}

// Text with every run of white space made one space, as PDF text comes out of
// pdftotext with its own line breaks.
QString Simplified(const QString& text)
{
    return QString(text).replace(QRegularExpression("\\s+"), " ").trimmed();
}

// The visible windows titled exactly `title`.
QList<unsigned long> WindowsTitled(DesktopSession& desktop, const QString& title)
{
    QList<unsigned long> windows;
    const QString pattern = "^" + QRegularExpression::escape(title) + "$";
    for (const QString& id :
         desktop.Run("xdotool", {"search", "--onlyvisible", "--name", pattern}).split('\n', Qt::SkipEmptyParts))
        windows << id.toULong();
    return windows;
}

// A window titled `title` other than `other`, waiting for it; 0 when none came.
unsigned long OtherWindowTitled(DesktopSession& desktop, const QString& title, unsigned long other)
{
    unsigned long found = 0;
    DesktopSession::WaitFor([&] {
        for (unsigned long window : WindowsTitled(desktop, title)) {
            if (window != other)
                found = window;
        }
        return found != 0;
    });
    return found;
}

// Opens the main window's File menu from the keyboard and chooses the entry
// of the accelerator `key`; false when the menu did not open. What the entry
// does is for the caller to wait for.
bool ChooseFromFileMenu(DesktopSession& desktop, const SetupProgram& program, const QString& key)
{
    desktop.Activate(program.mainWindow);
    const qint64 pid = program.process->processId();
    const qsizetype windowsBefore = desktop.WindowsOf(pid).size();
    desktop.Key("alt+f");
    if (!DesktopSession::WaitFor([&] { return desktop.WindowsOf(pid).size() > windowsBefore; })) // the menu
        return false;
    desktop.Key(key);
    return true;
}

bool WaitUntilActive(DesktopSession& desktop, unsigned long window)
{
    return DesktopSession::WaitFor([&] { return desktop.ActiveWindow() == window; });
}

// Ctrl+P in the main window: the window titled `title` that it brings up,
// once shown and active; 0 when none came.
unsigned long PressPrint(DesktopSession& desktop, const SetupProgram& program, const QString& title)
{
    desktop.Activate(program.mainWindow);
    desktop.Key("ctrl+p");
    const unsigned long window = desktop.FindWindow(title);
    if (!window || !IsShown(desktop, program, window) || !WaitUntilActive(desktop, window))
        return 0;
    return window;
}

// Types `fileName` into the active file dialog `dialog` (its name field has
// the focus) over what the field holds, and accepts it with Enter.
void EnterFileName(DesktopSession& desktop, unsigned long dialog, const QString& fileName)
{
    QVERIFY(WaitUntilActive(desktop, dialog));
    desktop.Key("ctrl+a");
    desktop.Run("xdotool", {"type", "--delay", "15", fileName});
    desktop.Key("Return");
}

// Whether the message box `box` in `shot` shows the warning's yellow
// triangle at the left of its text (a question shows a blue sign there).
bool ShowsWarningSign(const QImage& shot, const QRect& box)
{
    int yellow = 0;
    for (int y = box.top(); y < box.top() + std::min(box.height(), 80); ++y) {
        for (int x = box.left(); x < box.left() + std::min(box.width(), 80); ++x) {
            const QColor colour = shot.pixelColor(x, y);
            yellow += colour.red() > 200 && colour.green() > 200 && colour.blue() < 80;
        }
    }
    return yellow >= 50;
}

bool StartsWith(const QString& fileName, const QByteArray& magic)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) && file.read(magic.size()) == magic;
}

// A print server of the test's own: cupsd in the foreground as root, on a
// socket in a temporary folder, with one cups-pdf queue as its default that
// writes its PDF documents into Output(). The programs the test starts reach
// it through CUPS_SERVER. Everything goes when the server is destroyed: cupsd
// ends, the queue's cups-pdf configuration is removed and the folder deleted.
class PrintServer
{
public:
    PrintServer()
        : queue_(QString("e2e-jumper-plan-%1").arg(getpid()))
    {
    }
    ~PrintServer()
    {
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10000)) {
                cupsd_.kill();
                cupsd_.waitForFinished(5000);
            }
        }
        if (!pdfConfiguration_.isEmpty())
            QFile::remove(pdfConfiguration_);
    }
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    bool Start();
    QString Error() const { return error_; }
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
    for (const char* sub : {"etc/ppd", "spool/tmp", "cache", "state", "log", "out", "pdf-spool"})
        QDir().mkpath(root + "/" + sub);
    const QString socket = root + "/cups.sock";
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
    // cups-pdf reads its configuration from /etc/cups only; a queue of the
    // URI cups-pdf:/NAME reads cups-pdf-NAME.conf there, a name no one else
    // uses, which sends its output, spool and log into the test's folder.
    pdfConfiguration_ = "/etc/cups/cups-pdf-" + queue_ + ".conf";
    if (!Write(pdfConfiguration_, QString("Out %1/out\n"
                                          "AnonDirName %1/out\n"
                                          "Spool %1/pdf-spool\n"
                                          "Log %1/log\n"
                                          "LogType 3\n")
                                      .arg(root)))
        return false;

    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // Should the test die, the server goes with it.
    cupsd_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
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
    const bool running = DesktopSession::WaitFor([&] {
        return cupsd_.state() == QProcess::NotRunning
               || RunCommand("lpstat", {"-r"}).out.contains("scheduler is running");
    });
    if (!running || cupsd_.state() == QProcess::NotRunning) {
        error_ = "cupsd did not come up: " + QString::fromLocal8Bit(cupsd_.readAll()) + Logs();
        return false;
    }
    // PostScript reaches cups-pdf through the cairo renderer: it keeps the
    // fonts' text, where Ghostscript's PostScript loses it on the way back to PDF.
    const QList<QStringList> setup = {{"-p", queue_, "-E", "-v", "cups-pdf:/" + queue_, "-P",
                                       "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd", "-o",
                                       "pdftops-renderer-default=pdftocairo"},
                                      {"-d", queue_}};
    for (const QStringList& arguments : setup) {
        const Command admin = RunCommand("lpadmin", arguments);
        if (admin.status != 0) {
            error_ = "lpadmin " + arguments.join(' ') + " failed: " + admin.err;
            return false;
        }
    }
    return true;
}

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

// The right end of the print preview's tool bar in `shot`, whose last button
// is the print action: the rightmost column of the tool bar's band in the
// client area `client` that differs from the bar's background, and the
// middle of what differs there; invalid when nothing does.
QPoint LastToolButton(const QImage& shot, const QRect& client)
{
    const int top = client.top() + 2, bottom = client.top() + 44;
    const int background = client.right() - 3;
    auto differs = [&](int x, int y) { return shot.pixel(x, y) != shot.pixel(background, y); };
    for (int x = background - 1; x > client.left(); --x) {
        for (int y = top; y <= bottom; ++y) {
            if (!differs(x, y))
                continue;
            int first = bottom, last = top;
            for (int row = top; row <= bottom; ++row) {
                for (int column = x - 20; column <= x; ++column) {
                    if (differs(column, row)) {
                        first = std::min(first, row);
                        last = std::max(last, row);
                    }
                }
            }
            return QPoint(x - 10, (first + last) / 2);
        }
    }
    return {};
}

} // namespace

class JumperPlanTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QString plan_; // as --plan writes it
    // Its cells as the window says them: a group not opened yet is "not yet
    // chosen", where the command line, asked for defaults, says "default".
    QStringList windowCells_;

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        plan_ = PlanFromCommandLine(folder_.path());
        QVERIFY2(!plan_.isEmpty(), "--plan wrote no text");
        QVERIFY2(PlanCells(plan_).size() >= 6 * 4, qPrintable(plan_));
        windowCells_ = PlanCells(plan_).replaceInStrings("(default)", "(not yet chosen: default)");
    }

    void saveAsWritesTheTypedName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("PDF") << "plan.pdf"
                             << "plan.pdf" << QByteArray("%PDF-");
        QTest::newRow("PNG") << "plan.png"
                             << "plan.png" << QByteArray("\x89PNG\r\n\x1a\n");
        QTest::newRow("text") << "plan.txt"
                              << "plan.txt" << QByteArray("Jumper plan for the ");
        // The dialog's filter, PDF at first, gives a name without extension its own.
        QTest::newRow("no extension") << "plan for support"
                                      << "plan for support.pdf" << QByteArray("%PDF-");
    }
    void saveAsWritesTheTypedName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QByteArray, magic);
        QTemporaryDir target;
        DesktopSession desktop;
        QVERIFY2(desktop.Start(), qPrintable(desktop.Error()));
        const SetupProgram program = StartSetup(desktop, HelpWindow::Close);
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));

        QVERIFY(ChooseFromFileMenu(desktop, program, "a"));
        const unsigned long dialog = desktop.FindWindow(SaveTitle);
        QVERIFY2(dialog, "no file dialog");
        QVERIFY(IsShown(desktop, program, dialog));
        EnterFileName(desktop, dialog, target.filePath(typed));
        const QString fileName = target.filePath(written);
        QVERIFY2(DesktopSession::WaitFor([&] { return QFile::exists(fileName); }),
                 qPrintable(QDir(target.path()).entryList(QDir::Files).join(", ")
                            + " in the folder; the program said: " + desktop.ProgramOutput(*program.process)));
        QVERIFY(DesktopSession::WaitFor([&] { return !IsShown(desktop, program, dialog); }));
        QCOMPARE(QDir(target.path()).entryList(QDir::Files), QStringList{written});
        QVERIFY2(StartsWith(fileName, magic), qPrintable(written + " is not what its name says"));
        if (written.endsWith(".txt")) {
            QFile text(fileName);
            QVERIFY(text.open(QIODevice::ReadOnly));
            const QString saved = QString::fromUtf8(text.readAll());
            QCOMPARE(Undated(saved).first(), Undated(plan_).first());
            QCOMPARE(PlanCells(saved), windowCells_);
        }
        if (written.endsWith(".png"))
            QVERIFY(!QImage(fileName).isNull());
        // No warning came.
        QVERIFY(WindowsTitled(desktop, SaveTitle).isEmpty());
    }

    // A name typed without its extension that names an existing plan once
    // the extension is added is not replaced without asking.
    void savingOverAnExistingPlanAsksFirst()
    {
        QTemporaryDir target;
        const QString existing = target.filePath("plan.pdf");
        {
            QFile old(existing);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older plan");
        }
        DesktopSession desktop;
        QVERIFY2(desktop.Start(), qPrintable(desktop.Error()));
        const SetupProgram program = StartSetup(desktop, HelpWindow::Close);
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));

        QVERIFY(ChooseFromFileMenu(desktop, program, "a"));
        const unsigned long dialog = desktop.FindWindow(SaveTitle);
        QVERIFY2(dialog, "no file dialog");
        EnterFileName(desktop, dialog, target.filePath("plan"));
        // The question comes as a second window of that title, over the dialog.
        QVERIFY2(DesktopSession::WaitFor([&] { return WindowsTitled(desktop, SaveTitle).size() == 2; }),
                 "no question before replacing plan.pdf");
        desktop.Key("Escape"); // no
        QVERIFY(DesktopSession::WaitFor([&] { return WindowsTitled(desktop, SaveTitle).size() == 1; }));
        QVERIFY(WaitUntilActive(desktop, dialog));
        desktop.Key("Escape"); // and no saving at all
        QVERIFY(DesktopSession::WaitFor([&] { return WindowsTitled(desktop, SaveTitle).isEmpty(); }));
        QVERIFY(StartsWith(existing, "an older plan"));
        QCOMPARE(QDir(target.path()).entryList(QDir::Files), QStringList{"plan.pdf"});
    }

    void unwritableTargetWarnsAndLeavesNoFile_data()
    {
        QTest::addColumn<QString>("folder"); // in the test's temporary folder
        QTest::addColumn<QString>("prepare");
        QTest::newRow("folder that does not exist") << "missing"
                                                    << "";
        QTest::newRow("folder that is a file") << "notes.txt"
                                               << "file";
        QTest::newRow("read-only folder") << "read-only"
                                          << "read-only";
    }
    void unwritableTargetWarnsAndLeavesNoFile()
    {
        QFETCH(QString, folder);
        QFETCH(QString, prepare);
        if (prepare == "read-only" && getuid() == 0)
            QSKIP("root writes into read-only folders");
        QTemporaryDir target;
        const QString path = target.filePath(folder);
        if (prepare == "file") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (prepare == "read-only") {
            QVERIFY(QDir().mkdir(path));
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
        }
        const QStringList before = QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        DesktopSession desktop;
        QVERIFY2(desktop.Start(), qPrintable(desktop.Error()));
        const SetupProgram program = StartSetup(desktop, HelpWindow::Close);
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));
        QVERIFY(ChooseFromFileMenu(desktop, program, "a"));
        const unsigned long dialog = desktop.FindWindow(SaveTitle);
        QVERIFY2(dialog, "no file dialog");
        const QString fileName = path + "/plan.pdf";
        EnterFileName(desktop, dialog, fileName);

        QVERIFY2(DesktopSession::WaitFor([&] { return !IsShown(desktop, program, dialog); }),
                 "the file dialog took the name for a folder or refused it");
        const unsigned long box = OtherWindowTitled(desktop, SaveTitle, dialog);
        QVERIFY2(box, qPrintable("no warning; the program said: " + desktop.ProgramOutput(*program.process)));
        QVERIFY(IsShown(desktop, program, box));
        // Qt's message box gives its text to no one on X (it copies itself
        // to the clipboard on Windows only): the screenshot shows it, the
        // warning sign and the box's place are checked.
        const QRect client = desktop.ClientGeometry(box);
        QVERIFY2(desktop.OuterGeometry(program.mainWindow).contains(desktop.OuterGeometry(box)),
                 "the warning is not over the main window");
        QVERIFY(WaitUntilActive(desktop, box));
        QVERIFY2(ShowsWarningSign(desktop.Screenshot("e2e-plan-save-warning"), client), "no warning sign");

        desktop.Key("Return");
        QVERIFY(DesktopSession::WaitFor([&] { return !IsShown(desktop, program, box); }));
        QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        if (prepare == "read-only")
            QVERIFY(QDir(path).isEmpty());
    }

    void copyPutsThePlanOnTheClipboard()
    {
        DesktopSession desktop;
        QVERIFY2(desktop.Start(), qPrintable(desktop.Error()));
        const SetupProgram program = StartSetup(desktop, HelpWindow::Close);
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));
        QVERIFY(ChooseFromFileMenu(desktop, program, "c"));

        QString text;
        const bool copied = DesktopSession::WaitFor([&] {
            text = desktop.RunOnDisplay("xclip", {"-o", "-selection", "clipboard"}).out;
            return !text.isEmpty();
        });
        QVERIFY2(copied, "nothing on the clipboard");
        QCOMPARE(Undated(text).first(), Undated(plan_).first());
        QCOMPARE(PlanCells(text), windowCells_);
        // And the picture, for an e-mail program that takes one.
        const QString targets = desktop.RunOnDisplay("xclip", {"-o", "-selection", "clipboard", "-t", "TARGETS"}).out;
        QVERIFY2(targets.contains("image/png"), qPrintable("the clipboard offers " + targets));
        const QImage picture = QImage::fromData(
            desktop.RunOnDisplay("xclip", {"-o", "-selection", "clipboard", "-t", "image/png"}).bytes, "PNG");
        QVERIFY(!picture.isNull());
        QVERIFY2(picture.width() >= 1200, qPrintable(QString("a picture %1 wide").arg(picture.width())));
    }

    void printWithoutPrinterOffersThePdf()
    {
        // A print server that is not there: no printer, whatever the machine has.
        QTemporaryDir target;
        const ScopedVariable noServer("CUPS_SERVER", target.filePath("no-server.sock").toLocal8Bit());
        DesktopSession desktop;
        QVERIFY2(desktop.Start(), qPrintable(desktop.Error()));
        const SetupProgram program = StartSetup(desktop, HelpWindow::Close);
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));

        const unsigned long box = PressPrint(desktop, program, PrintTitle);
        QVERIFY2(box, qPrintable("no question; the program said: " + desktop.ProgramOutput(*program.process)));
        const QRect client = desktop.ClientGeometry(box);
        QVERIFY2(!ShowsWarningSign(desktop.Screenshot("e2e-plan-no-printer"), client), "a warning, not a question");

        desktop.Key("alt+y");
        const unsigned long dialog = desktop.FindWindow(SaveTitle);
        QVERIFY2(dialog, "no file dialog after Yes");
        const QString fileName = target.filePath("plan.pdf");
        EnterFileName(desktop, dialog, fileName);
        QVERIFY(DesktopSession::WaitFor([&] { return QFile::exists(fileName); }));
        QVERIFY(StartsWith(fileName, "%PDF-"));
    }

    void printsThroughACupsQueue()
    {
        if (getuid() != 0)
            QSKIP("starting a print server of our own needs root");
        PrintServer server;
        QVERIFY2(server.Start(), qPrintable(server.Error()));
        DesktopSession desktop;
        QVERIFY2(desktop.Start(), qPrintable(desktop.Error()));
        const SetupProgram program = StartSetup(desktop, HelpWindow::Close);
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));

        const unsigned long preview = PressPrint(desktop, program, PrintTitle);
        QVERIFY2(preview, qPrintable("no print preview; the program said: " + desktop.ProgramOutput(*program.process)));

        // On the screen, over the main window, large enough to show a page.
        const QRect screen(QPoint(0, 0), desktop.ScreenSize());
        const QRect outer = desktop.OuterGeometry(preview);
        const QRect client = desktop.ClientGeometry(preview);
        const QPoint offCentre = outer.center() - desktop.OuterGeometry(program.mainWindow).center();
        const QString where = QString("the preview at %1,%2 %3 x %4, %5,%6 off the main window's centre")
                                  .arg(outer.x())
                                  .arg(outer.y())
                                  .arg(outer.width())
                                  .arg(outer.height())
                                  .arg(offCentre.x())
                                  .arg(offCentre.y());
        QVERIFY2(screen.contains(outer), qPrintable(where));
        QVERIFY2(desktop.OuterGeometry(program.mainWindow).contains(outer), qPrintable(where));
        QVERIFY2(std::abs(offCentre.x()) <= screen.width() / 10 && std::abs(offCentre.y()) <= screen.height() / 10,
                 qPrintable(where));
        QVERIFY2(client.width() >= 500 && client.height() >= 400, qPrintable(where));

        // The preview shows the white page once it has laid it out.
        QImage shot;
        double white = 0;
        const bool paged = DesktopSession::WaitFor([&] {
            shot = desktop.Screenshot("e2e-plan-print-preview");
            white = Share(shot, client, qRgb(255, 255, 255));
            return white >= 0.2;
        });
        QVERIFY2(paged, qPrintable(QString("%1 of the preview is white").arg(white)));
        const QPoint print = LastToolButton(shot, client);
        QVERIFY2(!print.isNull(), "no tool bar in the preview");
        desktop.Click(print);
        const unsigned long dialog = desktop.FindWindow("Print");
        QVERIFY2(dialog, "no print dialog from the preview's print action");
        QVERIFY(WaitUntilActive(desktop, dialog));
        desktop.Screenshot("e2e-plan-print-dialog");
        desktop.Key("Return");
        QVERIFY2(DesktopSession::WaitFor([&] { return !IsShown(desktop, program, preview); }),
                 "the preview stayed after printing");

        QVERIFY2(DesktopSession::WaitFor([&] { return !server.CompletedJobs().isEmpty(); }, 120000),
                 qPrintable("the job did not complete" + server.Logs()));
        const QFileInfoList printed = QDir(server.Output()).entryInfoList({"*.pdf"}, QDir::Files);
        QVERIFY2(printed.size() == 1,
                 qPrintable(QString("%1 PDF documents printed").arg(printed.size()) + server.Logs()));
        const Command text = RunCommand("pdftotext", {printed.first().filePath(), "-"});
        QVERIFY2(text.status == 0, qPrintable(text.err));
        const QString printedText = Simplified(text.out);
        QVERIFY2(printedText.contains(Simplified(Undated(plan_).first())), qPrintable(printedText));
        for (const QString& cell : windowCells_)
            QVERIFY2(printedText.contains(Simplified(cell)),
                     qPrintable("\"" + cell + "\" is not printed in: " + printedText));
    }
};

QTEST_MAIN(JumperPlanTest)
#include "e2e_JumperPlan.moc"
