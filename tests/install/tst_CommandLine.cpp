// The program's command line: --help and --version answer and end the
// program, without a display; --plan writes the jumper plan, also without a
// display; anything else is refused with status 2.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs the program with no display of any kind, so that an answer that
// needed one would fail.
Run RunProgram(const QStringList& arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    program.setProcessEnvironment(environment);
    program.start(SETTINGS_PROGRAM, arguments);
    if (!program.waitForFinished(30000))
        return {};
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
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
        const Run run = RunProgram({option});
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
        const Run run = RunProgram({option});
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
        const Run run = RunProgram(arguments);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err.section('\n', 0, 0), error);
        QVERIFY2(run.err.section('\n', 1).startsWith("Usage: Settings [options]\n"), qPrintable(run.err));
    }

    // --plan writes the plan in the format its file name asks for, without
    // any display, and exits 0.
    void planIsWrittenWithoutADisplay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("PDF") << "plan.pdf" << QByteArray("%PDF-");
        QTest::newRow("PNG") << "plan.PNG" << QByteArray("\x89PNG");
        QTest::newRow("text") << "plan.txt" << QByteArray("Jumper plan for the Pelmora VX-2420\n");
    }

    void planIsWrittenWithoutADisplay()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QTemporaryDir folder;
        const QString file = folder.filePath(name);
        const Run run = RunProgram({"--plan", file});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith(start));
    }

    // --set chooses as the selector does, letter case ignored, before the
    // plan is written; the group then no longer reads as a default.
    void choicesReachThePlan()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("plan.txt");
        const Run run =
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
    }

    void planRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, choices);
        QFETCH(int, status);
        QFETCH(QString, error);
        QTemporaryDir folder;
        const QString file = folder.filePath(name);
        const Run run = RunProgram(QStringList{"--plan", file} + choices);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(
                     QRegularExpression("^" + QRegularExpression::escape(error), QRegularExpression::MultilineOption)),
                 qPrintable(run.err));
        QVERIFY(!QFile::exists(file));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_CommandLine.moc"
