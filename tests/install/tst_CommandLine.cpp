// The program's command line: --help and --version answer and end the
// program, without a display, in the first of the user's languages it
// knows; --plan writes the jumper plan, also without a display; anything
// else is refused with status 2.

#include "Commands.h"
#include "FullDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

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
    // job, a login without a session), --plan neither warns nor leaves one
    // behind in the temporary folder, and it leaves a given one alone.
    void planNeedsNoRuntimeFolder_data()
    {
        QTest::addColumn<QString>("runtime"); // "none", "empty" or "given"
        QTest::newRow("none") << "none";
        QTest::newRow("empty name") << "empty";
        QTest::newRow("given") << "given";
    }

    void planNeedsNoRuntimeFolder()
    {
        QFETCH(QString, runtime);
        QTemporaryDir temporary;
        QTemporaryDir given;
        QTemporaryDir target;
        QProcessEnvironment environment = WithoutDisplay();
        environment.insert("TMPDIR", temporary.path());
        environment.remove("XDG_RUNTIME_DIR");
        if (runtime != "none")
            environment.insert("XDG_RUNTIME_DIR", runtime == "given" ? given.path() : QString());
        const Command run = RunProgram({"--plan", target.filePath("plan.txt")}, environment);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        QCOMPARE(QDir(temporary.path()).entryList(everything), QStringList());
        QVERIFY(QDir(given.path()).exists());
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
