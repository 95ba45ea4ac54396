// The program's command line: --help and --version answer and end the
// The program's command line: --help and --version answer and end the
// program, without a display, in the first of the user's languages it
// knows; --plan writes the jumper plan, also without a display, or refuses
// with the reason and leaves what was there as it was, and nothing of its
// own behind, also when memory is short or a signal ends it; anything else
// is refused with status 2.

#include "Commands.h"
#include "FullDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const QByteArray Older = "An older plan\n";
const QByteArray TextStart = "Jumper plan for the Pelmora VX-2420\n";

// The environment without a display of any kind, so that an answer that
// needed one would fail.
QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}

Command RunProgram(const QStringList& arguments, const QProcessEnvironment& environment = WithoutDisplay())
{
    return RunCommand(SETTINGS_PROGRAM, arguments, {.timeoutMs = 30000, .environment = environment});
}

// Without a runtime folder, and with a temporary folder of the test's own,
// which the program must leave as empty as it found it.
QProcessEnvironment WithTemporaryFolder(const QTemporaryDir& temporary)
{
    QProcessEnvironment environment = WithoutDisplay();
    environment.remove("XDG_RUNTIME_DIR");
    environment.insert("TMPDIR", temporary.path());
    return environment;
}

// The program run through the shell, which gives the name of --plan byte for
// byte (QProcess passes its arguments as UTF-8) and first limits the address
// space to `limitKiB` where it is given.
Command RunPlanThroughShell(const QByteArray& fileName, const QProcessEnvironment& environment, qint64 limitKiB = 0)
{
    QString octal;
    for (const char byte : fileName)
        octal += QString("\\0%1").arg(uchar(byte), 3, 8, QChar('0'));
    const QString limit = limitKiB > 0 ? QString("ulimit -v %1; ").arg(limitKiB) : QString();
    return RunCommand("sh",
                      {"-c", limit + "exec \"$0\" \"$1\" \"$(printf '%b' \"$2\")\"", SETTINGS_PROGRAM, "--plan", octal},
                      {.timeoutMs = 60000, .environment = environment});
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray Contents(const QString& file)
{
    QFile read(file);
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

bool Put(const QString& file, const QByteArray& bytes)
{
    QFile write(file);
    return write.open(QIODevice::WriteOnly) && write.write(bytes) == bytes.size() && write.flush();
}

// What is in `folder`, each entry as a line: its kind, a file's permissions
// and contents, a link's target; "" where it cannot be read.
QMap<QString, QByteArray> Snapshot(const QString& folder)
{
    QMap<QString, QByteArray> snapshot;
    for (const QString& name : Entries(folder)) {
        const QString path = folder + "/" + name;
        struct stat status;
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            snapshot[name] = "";
        else if (S_ISLNK(status.st_mode))
            snapshot[name] = "link to " + QFile::encodeName(QFile::symLinkTarget(path));
        else if (S_ISREG(status.st_mode))
            snapshot[name] = "file " + QByteArray::number(status.st_mode & 0777, 8) + ": " + Contents(path);
        else
            snapshot[name] = S_ISDIR(status.st_mode) ? "folder" : S_ISFIFO(status.st_mode) ? "named pipe" : "other";
    }
    return snapshot;
}

// The smallest limit of the address space, to a MiB, under which the
// program starts (answers --version); 0 when it starts under none below
// 1 GiB (a sanitizer build, which reserves terabytes).
qint64 StartingLimitKiB()
{
    const auto starts = [](qint64 limit) {
        return RunCommand("sh", {"-c", QString("ulimit -v %1; exec \"$0\" --version").arg(limit), SETTINGS_PROGRAM})
                   .status
               == 0;
    };
    qint64 low = 1024;
    qint64 high = 1024 * 1024;
    if (!starts(high))
        return 0;
    while (high - low > 1024) {
        const qint64 middle = (low + high) / 2;
        (starts(middle) ? high : low) = middle;
    }
    return high;
}

// Whether the process is stopped (SIGSTOP): the state after the command's
// name in /proc/<pid>/stat.
bool Stopped(qint64 pid)
{
    const QByteArray stat = Contents(QString("/proc/%1/stat").arg(pid));
    const qsizetype end = stat.lastIndexOf(')');
    return end > 0 && stat.mid(end + 2, 1) == "T";
}

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void helpPrintsTheUsage_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("long") << "--help";
        QTest::newRow("short") << "-h";
    }

    void helpPrintsTheUsage()
    {
        QFETCH(QString, option);
        const Command run = RunProgram({option});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith("Usage: Settings [options]\n"), qPrintable(run.out));
        QVERIFY(run.out.contains("VX-2420"));
        QVERIFY(run.out.contains("--help"));
        QVERIFY(run.out.contains("--version"));
        QCOMPARE(run.err, QString());
    }

    void versionPrintsNameAndVersion_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("long") << "--version";
        QTest::newRow("short") << "-v";
    }

    void versionPrintsNameAndVersion()
    {
        QFETCH(QString, option);
        const Command run = RunProgram({option});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QString(SETUP_PROGRAM_NAME " " SETUP_VERSION "\n"));
        QCOMPARE(run.err, QString());
    }

    void anythingElseIsRefusedWithTheUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown long option") << QStringList{"--bogus"} << "Settings: Unknown option 'bogus'.";
        QTest::newRow("unknown short option") << QStringList{"-x"} << "Settings: Unknown option 'x'.";
        QTest::newRow("single-dash word") << QStringList{"-platform", "xcb"} << "Settings: Unknown option 'platform'.";
        QTest::newRow("unknown before help") << QStringList{"--bogus", "--help"} << "Settings: Unknown option 'bogus'.";
        QTest::newRow("value for help") << QStringList{"--help=yes"} << "Settings: Unexpected value after '--help'.";
        QTest::newRow("an argument") << QStringList{"card.txt"} << "Settings: Unexpected argument 'card.txt'.";
        QTest::newRow("a choice without a plan")
            << QStringList{"--set", "Echo=Echo off"} << "Settings: --set goes with --plan.";
        QTest::newRow("a choice without a setting")
            << QStringList{"--plan", "plan.txt", "--set", "Echo"} << "Settings: --set takes GROUP=SETTING, not 'Echo'.";
    }

    void anythingElseIsRefusedWithTheUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const Command run = RunProgram(arguments);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err.section('\n', 0, 0), error);
        QVERIFY2(run.err.section('\n', 1).startsWith("Usage: Settings [options]\n"), qPrintable(run.err));
    }

    // The program speaks the first of the user's languages that it knows,
    // English among them: English first wins over a known language after it.
    void helpSpeaksTheFirstLanguageKnown_data()
    {
        QTest::addColumn<QString>("languages"); // LANGUAGE
        QTest::addColumn<QString>("locale");    // LANG
        QTest::addColumn<QString>("usage");
        const QString english = "Usage: Settings [options]";
        const QString german = "Aufruf: Settings [Optionen]";
        // clang-format off
        QTest::newRow("English first, then German") << "en_GB:de"       << "de_DE.UTF-8" << english;
        QTest::newRow("English by its code alone")  << "en:fr"          << "fr_FR.UTF-8" << english;
        QTest::newRow("unknown, English, German")   << "sv_SE:en_US:de" << "de_DE.UTF-8" << english;
        QTest::newRow("German first, then English") << "de:en"          << "en_US.UTF-8" << german;
        QTest::newRow("unknown, then German")       << "sv_SE:de_AT"    << "en_US.UTF-8" << german;
        // clang-format on
    }

    void helpSpeaksTheFirstLanguageKnown()
    {
        QFETCH(QString, languages);
        QFETCH(QString, locale);
        QFETCH(QString, usage);
        QProcessEnvironment environment = WithoutDisplay();
        environment.remove("LC_ALL");
        environment.remove("LC_MESSAGES");
        environment.insert("LANGUAGE", languages);
        environment.insert("LANG", locale);
        const Command run = RunProgram({"--help"}, environment);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out.section('\n', 0, 0), usage);
    }

    // --plan writes the plan in the format its file name asks for, whole,
    // without any display, and exits 0 without a word; the text ends its
    // last line as any text file does.
    void planIsWrittenWithoutADisplay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("PDF") << "plan.pdf" << QByteArray("%PDF-") << QByteArray("\n%%EOF\n");
        QTest::newRow("PNG") << "plan.PNG" << QByteArray("\x89PNG") << QByteArray("IEND\xae\x42\x60\x82");
        QTest::newRow("text") << "plan.txt" << QByteArray("Jumper plan for the Pelmora VX-2420\n") << QByteArray("\n");
    }

    void planIsWrittenWithoutADisplay()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, end);
        QTemporaryDir folder;
        const QString file = folder.filePath(name);
        const Command run = RunProgram({"--plan", file});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray contents = written.readAll();
        QVERIFY(contents.startsWith(start));
        QVERIFY2(contents.endsWith(end) && !contents.endsWith("\n\n"), contents.right(40).toHex(' ').constData());
    }

    // Qt wants a runtime folder of the user's; where there is none (a cron
    // job, a login without a session) or the one named is no folder of the
    // user's alone, --plan neither warns nor leaves a folder behind in the
    // temporary folder, and it leaves what XDG_RUNTIME_DIR names alone: Qt
    // would make a missing one and take the others' access to a folder
    // away.
    void planNeedsNoRuntimeFolder_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::newRow("none") << "none";
        QTest::newRow("empty name") << "empty";
        QTest::newRow("given") << "given";
        QTest::newRow("given, open to others") << "open";
        QTest::newRow("given, someone else's") << "someone else's";
        QTest::newRow("a file") << "file";
        QTest::newRow("a missing folder") << "missing";
    }

    void planNeedsNoRuntimeFolder()
    {
        QFETCH(QString, runtime);
        QTemporaryDir temporary;
        QTemporaryDir given;
        QTemporaryDir target;
        QProcessEnvironment environment = WithTemporaryFolder(temporary);
        const QString named = runtime == "file"      ? given.filePath("file")
                              : runtime == "missing" ? given.filePath("missing")
                                                     : given.path();
        if (runtime == "open")
            QVERIFY(QFile::setPermissions(named, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                     | QFile::ReadOther | QFile::ExeOther));
        else if (runtime == "file")
            QVERIFY(Put(named, Older));
        else if (runtime == "someone else's" && ::chown(QFile::encodeName(named).constData(), 65534, 65534) != 0)
            QSKIP("giving a folder away takes root");
        if (runtime != "none")
            environment.insert("XDG_RUNTIME_DIR", runtime == "empty" ? QString() : named);
        const auto state = [&] {
            struct stat status;
            return ::lstat(QFile::encodeName(named).constData(), &status) == 0
                       ? QString("mode %1, owner %2").arg(status.st_mode, 0, 8).arg(status.st_uid)
                       : QString("missing");
        };
        const QString was = state();
        const Command run = RunProgram({"--plan", target.filePath("plan.txt")}, environment);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(Entries(temporary.path()), QStringList());
        QCOMPARE(state(), was);
    }

    // --set chooses as the selector does, letter case ignored, before the
    // plan is written; the group then no longer reads as a default.
    void choicesReachThePlan()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("plan.txt");
        const Command run =
            RunProgram({"--plan", file, "--set", "communication protocol=rs-232", "--set", "CLKX1/CLKX4 = x4"});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(written.readAll());
        QVERIFY2(text.contains(QRegularExpression("\\n1 +Communication Protocol +RS-232 +JP1, JP2 +JP1 and JP2, rows "
                                                  "1-5: caps on the 232 side \\(pins 1-2\\)\\n")),
                 qPrintable(text));
        QVERIFY2(
            text.contains(QRegularExpression("\\n5 +CLKX1/CLKX4 +X4 +CLK A, CLK B +CLK A and CLK B: cap on X4 side")),
            qPrintable(text));
        // Groups not asked for are at their default, as asked.
        QVERIFY(text.contains(QRegularExpression("\\n3 +Echo +Echo on \\(default\\) ")));
    }

    // What cannot be done is refused: status 2 with the valid choices for an
    // unknown group, setting or file type, status 1 with the system's reason
    // for a file that cannot be written; no file is left behind.
    void planRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown group") << "plan.txt" << QStringList{"--set", "Parity=Even"} << 2
                                       << "Settings: there is no jumper group 'Parity'; the groups are: Communication "
                                          "Protocol, Auto RTS, Echo, Bias, CLKX1/CLKX4, Port Termination\n";
        QTest::newRow("unknown setting")
            << "plan.txt" << QStringList{"--set", "Echo=loud"} << 2
            << "Settings: 'loud' is no setting of Echo; its settings are: Echo on, Echo off\n";
        QTest::newRow("unknown file type")
            << "plan.doc" << QStringList{} << 2 << "Settings: the plan's file name must end in .pdf, .png or .txt: ";
        QTest::newRow("missing folder") << "missing/plan.pdf" << QStringList{} << 1 << "Settings: cannot write ";
        // A group is one group however its name is written.
        QTest::newRow("a group twice") << "plan.txt" << QStringList{"--set", "Echo=Echo on", "--set", "ECHO = echo off"}
                                       << 2 << "Settings: the jumper group 'Echo' is given more than once with --set\n";
        QTest::newRow("a group twice, among others")
            << "plan.pdf" << QStringList{"--set", "clkx1/clkx4=x1", "--set", "Bias=No BIAS", "--set", "CLKX1/CLKX4=X1"}
            << 2 << "Settings: the jumper group 'CLKX1/CLKX4' is given more than once with --set\n";
    }

    void planRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, choices);
        QFETCH(int, status);
        QFETCH(QString, error);
        QTemporaryDir folder;
        const QString file = folder.filePath(name);
        const Command run = RunProgram(QStringList{"--plan", file} + choices);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(
                     QRegularExpression("^" + QRegularExpression::escape(error), QRegularExpression::MultilineOption)),
                 qPrintable(run.err));
        QVERIFY(!QFile::exists(file));
    }

    // Every refusal names the program as it was started, as the installed
    // program is named.
    void refusalsNameTheProgramAsStarted_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("usage") << QStringList{"--bogus"} << "Unknown option 'bogus'.";
        QTest::newRow("plan") << QStringList{"--plan", "plan.doc"} << "the plan's file name must end in";
        QTest::newRow("plan's choice") << QStringList{"--plan", "plan.txt", "--set", "Parity=Even"}
                                       << "there is no jumper group 'Parity'";
    }

    void refusalsNameTheProgramAsStarted()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        QTemporaryDir folder;
        const QString started = folder.filePath("vx2420-setup");
        QVERIFY(QFile::link(SETTINGS_PROGRAM, started));
        for (QString& argument : arguments) {
            if (argument.startsWith("plan."))
                argument = folder.filePath(argument);
        }
        const Command run = RunCommand(started, arguments, {.timeoutMs = 30000, .environment = WithoutDisplay()});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith("vx2420-setup: " + error), qPrintable(run.err));
    }

    // What is at the plan's name decides: a regular file is replaced, also
    // behind a link (which stays a link) and with a name as long as the
    // file system allows; anything else is refused with the reason, status
    // 1, and stays as it was: a named pipe or a device (which a rename would
    // take from those who read it), a folder, a name that is longer, and a
    // name whose bytes are not UTF-8 (read with U+FFFD in their place, it
    // named another file). Nothing else is left in the folder or in the
    // temporary folder.
    void planTargets_data()
    {
        QTest::addColumn<QByteArray>("name"); // as given to --plan, in a folder of the test's
        QTest::addColumn<QString>("before");  // what is in the folder
        QTest::addColumn<QString>("refusal"); // after "cannot write <folder>/"; empty: written
        const QByteArray longest = QByteArray(251, 'x') + ".txt";
        const QByteArray tooLong = QByteArray(252, 'y') + ".txt";
        // clang-format off
        QTest::newRow("bytes that are not UTF-8") << QByteArray("a\xff.txt") << "an older file at the name read"  << "a\\xFF.txt: The name is not valid UTF-8";
        QTest::newRow("named pipe")               << QByteArray("plan.txt")   << "a named pipe"                   << "plan.txt: It is a named pipe (FIFO), not a regular file";
        QTest::newRow("link to a device")         << QByteArray("plan.txt")   << "a link to a device"             << "plan.txt: It is a device, not a regular file";
        QTest::newRow("folder")                   << QByteArray("plan.pdf")   << "a folder"                       << "plan.pdf: It is a folder, not a file";
        QTest::newRow("255-byte name")            << longest                  << "an older file"                  << "";
        QTest::newRow("256-byte name")            << tooLong                  << "nothing"                        << QString(tooLong) + ": File name too long";
        QTest::newRow("link to a file")           << QByteArray("plan.txt")   << "a link to an older file"        << "";
        // clang-format on
    }

    void planTargets()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, before);
        QFETCH(QString, refusal);
        QTemporaryDir temporary;
        QTemporaryDir folder;
        // The name as the program reads it.
        const QString file = QFile::decodeName(QFile::encodeName(folder.path()) + "/" + name);
        // An older file, with permissions of its own that a save keeps.
        const auto putOlder = [](const QString& path) {
            return Put(path, Older)
                   && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        };
        if (before == "an older file at the name read" || before == "an older file") {
            QVERIFY(putOlder(file));
        } else if (before == "a named pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
        } else if (before == "a link to a device") {
            // A device of the test's own, not /dev/null: a program that
            // replaced it would leave the machine without one.
            if (::mknod(QFile::encodeName(folder.filePath("device")).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("making a device takes root");
            QVERIFY(QFile::link("device", file));
        } else if (before == "a folder") {
            QVERIFY(QDir().mkdir(file));
        } else if (before == "a link to an older file") {
            QVERIFY(putOlder(folder.filePath("older.txt")));
            QVERIFY(QFile::link("older.txt", file));
        }
        const QMap<QString, QByteArray> was = Snapshot(folder.path());

        const Command run =
            RunPlanThroughShell(QFile::encodeName(folder.path()) + "/" + name, WithTemporaryFolder(temporary));
        QMap<QString, QByteArray> is = Snapshot(folder.path());
        if (refusal.isEmpty()) {
            QCOMPARE(run.status, 0);
            QCOMPARE(run.err, QString());
            // The file the name leads to holds the plan, with the older
            // file's permissions; nothing else changed.
            const QString written = QFileInfo(QFileInfo(file).canonicalFilePath()).fileName();
            QVERIFY2(is.value(written).startsWith("file 640: " + TextStart), is.value(written).left(60).constData());
            is[written] = was.value(written);
        } else {
            QCOMPARE(run.status, 1);
            QCOMPARE(run.err, "Settings: cannot write " + folder.path() + "/" + refusal + "\n");
        }
        QCOMPARE(is, was);
        QCOMPARE(Entries(temporary.path()), QStringList());
    }

    void planWithLittleMemory_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("PDF") << "plan.pdf" << QByteArray("%PDF-") << QByteArray("\n%%EOF\n");
        QTest::newRow("PNG") << "plan.png" << QByteArray("\x89PNG") << QByteArray("IEND\xae\x42\x60\x82");
        QTest::newRow("text") << "plan.txt" << TextStart << QByteArray("\n");
    }

    // Under a limit of its address space (ulimit -v), from the least it
    // starts with to what the plan takes, --plan never crashes: it writes
    // the whole plan, or says that memory is or ran short with status 1 and leaves
    // the older file as it was, and nothing of its own behind.
    void planWithLittleMemory()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, end);
        static const qint64 least = StartingLimitKiB();
        if (least == 0)
            QSKIP("the program does not start under a limit of its address space (a sanitizer build)");
        QTemporaryDir temporary;
        QTemporaryDir folder;
        const QString file = folder.filePath(name);
        QCOMPARE(RunProgram({"--plan", file}).status, 0);
        const qint64 whole = Contents(file).size();
        const QString refusal = "Settings: cannot write " + file + ": " + QString::fromLocal8Bit(std::strerror(ENOMEM));
        int lastStatus = -1;
        for (const qint64 more : {0, 1, 2, 4, 8, 16, 24, 32, 48, 64, 80, 96}) {
            const qint64 limit = least + more * 1024;
            const QString at = QString("ulimit -v %1").arg(limit);
            QVERIFY(Put(file, Older));
            const Command run = RunPlanThroughShell(QFile::encodeName(file), WithTemporaryFolder(temporary), limit);
            const QByteArray written = Contents(file);
            QVERIFY2(run.status == 0 || run.status == 1,
                     qPrintable(at + QString(": status %1, ").arg(run.status) + run.err.right(300)));
            if (run.status == 0) {
                // Whole: the photograph, the largest part, is in it too (the
                // time it was made may take a few bytes more or less).
                QVERIFY2(written.startsWith(start) && written.endsWith(end)
                             && qAbs(written.size() - whole) < whole / 50,
                         qPrintable(at + QString(": %1 bytes instead of %2").arg(written.size()).arg(whole)));
            } else {
                // Refused before it starts, or at the write.
                const bool early = run.err.startsWith("Settings: not enough memory: ") && run.err.count('\n') == 1;
                QVERIFY2(early || run.err.split('\n').contains(refusal), qPrintable(at + ": " + run.err.right(300)));
                QCOMPARE(written, Older);
            }
            QCOMPARE(Entries(folder.path()), QStringList{name});
            QCOMPARE(Entries(temporary.path()), QStringList());
            lastStatus = run.status;
        }
        QCOMPARE(lastStatus, 0);
    }

    void signalInTheMiddleOfASave_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    // A signal that ends --plan in the middle of a save, its temporary file
    // written and not yet in place, takes that file and the runtime folder
    // with it and ends the program as the signal does; the older plan stays.
    void signalInTheMiddleOfASave()
    {
        QFETCH(int, signal);
        QTemporaryDir temporary;
        QTemporaryDir folder;
        const QString file = folder.filePath("plan.pdf");
        QVERIFY(Put(file, Older));
        QProcessEnvironment environment = WithTemporaryFolder(temporary);
        environment.insert("LD_PRELOAD", STOP_AT_SYNC);
        environment.insert("STOP_AT_SYNC_IN", folder.path());
        // A sanitizer build wants its runtime loaded first.
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(SETTINGS_PROGRAM, {"--plan", file});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(Stopped(program.processId()), 30000);
        // The older plan and the save's temporary file; the runtime folder.
        QCOMPARE(Entries(folder.path()).size(), 2);
        QCOMPARE(Entries(temporary.path()).size(), 1);

        ::kill(pid_t(program.processId()), signal);
        ::kill(pid_t(program.processId()), SIGCONT);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        QCOMPARE(program.exitCode(), signal);
        QCOMPARE(Entries(folder.path()), QStringList{"plan.pdf"});
        QCOMPARE(Contents(file), Older);
        QCOMPARE(Entries(temporary.path()), QStringList());
    }

    // --set takes a group's and a setting's names in English, as scripts
    // write them everywhere, and in the user's language alike: both give
    // the same plan, in that language.
    void setTakesEnglishAndTranslatedNames_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("translated");
        QTest::newRow("German") << "de_DE.UTF-8"
                                << QStringList{"Kommunikationsprotokoll=RS-232", "echo=echo aus",
                                               "Port-Terminierung=TERM aus"};
        QTest::newRow("French") << "fr_FR.UTF-8"
                                << QStringList{"protocole de communication=RS-232", QString::fromUtf8("Écho=Sans écho"),
                                               "Terminaison des ports=sans term"};
    }

    void setTakesEnglishAndTranslatedNames()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, translated);
        const QStringList english{"Communication Protocol=RS-232", "Echo=Echo off", "port termination=terminate off"};
        QProcessEnvironment environment = WithoutDisplay();
        environment.remove("LANGUAGE");
        environment.remove("LC_ALL");
        environment.remove("LC_MESSAGES");
        environment.insert("LANG", locale);
        QTemporaryDir folder;
        QStringList plans;
        for (const QStringList& names : {english, translated}) {
            const QString file = folder.filePath(QString("plan-%1.txt").arg(plans.size()));
            QStringList arguments{"--plan", file};
            for (const QString& name : names)
                arguments << "--set" << name;
            const Command run = RunProgram(arguments, environment);
            QVERIFY2(run.status == 0, qPrintable(run.err));
            QFile written(file);
            QVERIFY(written.open(QIODevice::ReadOnly));
            // Without the line of the time it was made.
            QStringList lines = QString::fromUtf8(written.readAll()).split('\n');
            lines.removeAt(1);
            plans << lines.join('\n');
        }
        QCOMPARE(plans[1], plans[0]);
        QVERIFY2(!plans[0].contains("Jumper plan") && !plans[0].contains("(default)"), qPrintable(plans[0]));
    }

    // A plan that cannot be written whole to a full disk is not written at
    // all: status 1 with the system's reason, the older file at the name
    // byte for byte as it was, no temporary file left.
    void fullDiskKeepsTheOlderPlan_data() { AddFullDiskRows(); }

    void fullDiskKeepsTheOlderPlan()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, older);
        QFETCH(qint64, free);
        if (!FullDisk::CanMount())
            QSKIP("mounting a small disk takes root");
        FullDisk disk;
        QVERIFY2(disk.Prepare(name, older, free), qPrintable(disk.Error()));
        const QString file = disk.FilePath(name);
        const Command run = RunProgram({"--plan", file});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err,
                 "Settings: cannot write " + QDir::toNativeSeparators(file) + ": " + FullDisk::Reason() + "\n");
        const QString changes = disk.Changes();
        QVERIFY2(changes.isEmpty(), qPrintable(changes));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_CommandLine.moc"
