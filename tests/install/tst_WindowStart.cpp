// The program's start where the world lacks what it needs. Without a
// display to show the window on: one line saying which display was tried
// and how to get one, in the user's language, status 1; no abort, no advice
// to reinstall the program. With too little address space (ulimit -v): one
// line saying so before anything fails half-way, status 1, an older plan
// kept; with enough, the program goes on as ever.

#include "Commands.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The environment without a display of any kind, in English, with its own
// temporary folder.
QProcessEnvironment WithoutDisplay(const QString& Temporary)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(name);
    environment.insert("LANG", "C.UTF-8");
    environment.insert("TMPDIR", Temporary);
    return environment;
}

const QString NoDisplayAdvice = " Start the program on a desktop, or on a virtual display with xvfb-run; --plan FILE"
                                " writes the jumper plan without a display.\n";

} // namespace

class WindowStartTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutADisplayTheProgramSaysWhyAndEnds_data()
    {
        QTest::addColumn<QString>("display"); // empty: DISPLAY unset
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("said");
        const QString advice = NoDisplayAdvice;
        QTest::newRow("DISPLAY unset") << ""
                                       << "C.UTF-8"
                                       << "Settings: there is no display to show the window on (DISPLAY is not set)."
                                              + advice;
        // Display numbers far above what the tests' X servers take.
        QTest::newRow("no X server at the display") << ":871"
                                                    << "C.UTF-8"
                                                    << "Settings: cannot open the display :871." + advice;
        QTest::newRow("no X server, in German")
            << ":871"
            << "de_DE.UTF-8"
            << "Settings: die Anzeige :871 lässt sich nicht öffnen. Starten Sie das Programm auf einer"
               " Arbeitsfläche oder mit xvfb-run auf einer virtuellen Anzeige; --plan DATEI schreibt den"
               " Jumperplan ohne Anzeige.\n";
    }
    void withoutADisplayTheProgramSaysWhyAndEnds()
    {
        QFETCH(QString, display);
        QFETCH(QString, language);
        QFETCH(QString, said);
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        QProcessEnvironment environment = WithoutDisplay(temporary.path());
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        environment.insert("LANG", language);
        const Command run = RunCommand(SETTINGS_PROGRAM, {}, {.timeoutMs = 30000, .environment = environment});
        QCOMPARE(run.err, said);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    void tooLittleAddressSpaceIsSaidBeforeAnythingFails_data()
    {
        QTest::addColumn<int>("limitKiB"); // ulimit -v
        QTest::addColumn<bool>("plan");    // --plan, or the window
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said"); // the start of the line said
        const QString shortage = "Settings: not enough memory: the limit on the program's address space (ulimit -v ";
        // The program takes about 80 MiB as it starts (its libraries) and
        // needs 80 MiB more.
        QTest::newRow("window, 100 MB") << 100000 << false << 1 << shortage + "100000) leaves it ";
        QTest::newRow("plan, 100 MB") << 100000 << true << 1 << shortage + "100000) leaves it ";
        QTest::newRow("plan, 200 MB") << 200000 << true << 0 << "";
        // Past the memory, on to the display, which is not there.
        QTest::newRow("window, 200 MB") << 200000 << false << 1
                                        << "Settings: there is no display to show the window on";
    }
    void tooLittleAddressSpaceIsSaidBeforeAnythingFails()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer reserves more address space than any limit here leaves");
#endif
        QFETCH(int, limitKiB);
        QFETCH(bool, plan);
        QFETCH(int, status);
        QFETCH(QString, said);
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        const QString older = temporary.filePath("plan.pdf");
        {
            QFile file(older);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("an older plan");
        }
        const QString command = QString("ulimit -v %1; exec \"$0\" \"$@\"").arg(limitKiB);
        QStringList arguments{"-c", command, SETTINGS_PROGRAM};
        if (plan)
            arguments << "--plan" << older;
        const Command run =
            RunCommand("sh", arguments, {.timeoutMs = 60000, .environment = WithoutDisplay(temporary.path())});
        QCOMPARE(run.status, status);
        if (said.isEmpty())
            QCOMPARE(run.err, QString());
        else
            QVERIFY2(run.err.startsWith(said) && run.err.count('\n') == 1, qPrintable(run.err));
        QFile written(older);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(5), QByteArray(status == 0 ? "%PDF-" : "an ol"));
        QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"plan.pdf"});
    }
};

QTEST_MAIN(WindowStartTest)
#include "tst_WindowStart.moc"
