// The program's command line: --help and --version answer and end the
// program, without a display; anything else is refused with status 2.

#include <QProcess>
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
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_CommandLine.moc"
