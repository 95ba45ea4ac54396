// The window's start where there is no display to show it on: one line
// saying which display was tried and how to get one, in the user's
// language, status 1; no abort, no advice to reinstall the program.

#include "Commands.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class WindowStartTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutADisplayTheProgramSaysWhyAndEnds_data()
    {
        QTest::addColumn<QString>("display"); // empty: DISPLAY unset
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("said");
        const QString advice = " Start the program on a desktop, or on a virtual display with xvfb-run; --plan FILE"
                               " writes the jumper plan without a display.\n";
        QTest::newRow("DISPLAY unset")
            << "" << "C.UTF-8"
            << "Settings: there is no display to show the window on (DISPLAY is not set)." + advice;
        // Display numbers far above what the tests' X servers take.
        QTest::newRow("no X server at the display")
            << ":871" << "C.UTF-8" << "Settings: cannot open the display :871." + advice;
        QTest::newRow("no X server, in German")
            << ":871" << "de_DE.UTF-8"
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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "LANGUAGE",
                                 "LC_ALL", "LC_MESSAGES"})
            environment.remove(name);
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        environment.insert("LANG", language);
        environment.insert("TMPDIR", temporary.path());
        const Command run = RunCommand(SETTINGS_PROGRAM, {}, {.timeoutMs = 30000, .environment = environment});
        QCOMPARE(run.err, said);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }
};

QTEST_MAIN(WindowStartTest)
#include "tst_WindowStart.moc"
