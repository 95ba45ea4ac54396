// The program in the technician's language: started with LANG=de_DE.UTF-8 or
// LANG=fr_FR.UTF-8 on a real desktop, its help window, the Settings menu
// (opened by its translated accelerator), a popup's caption, the printing
// question with Qt's own translated buttons, the save dialog, the saved
// plan's PDF text, and with a printer the print preview and Qt's print
// dialog are in that language. What is expected is the English
// source text as the program's translation (and Qt's) renders it, and never
// the English text itself. The screenshots stay in build/artifacts for a
// person to look at.

#include "DesktopFixture.h"
#include "PlanFixture.h"
#include "PrintServer.h"
#include "TextsFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A print server that is not there: printing asks to save a PDF instead.
        qputenv("CUPS_SERVER", QDir::temp().filePath("e2e-languages-no-server.sock").toLocal8Bit());
    }

    void programSpeaksTheDesktopsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("German") << "de_DE.UTF-8";
        QTest::newRow("French") << "fr_FR.UTF-8";
    }

    void programSpeaksTheDesktopsLanguage()
    {
        QFETCH(QString, locale);
        const QString language = locale.left(2);
        const ProgramTexts texts(language);
        QVERIFY(texts.Loaded());
        const auto shot = [&](DesktopSession& desktop, const QString& what) {
            desktop.Screenshot("e2e-" + language + "-" + what);
        };

        DesktopSession desktop;
        desktop.SetLocale(locale);
        QVERIFY2(desktop.Start(), qPrintable(desktop.Error()));
        const QString helpTitle = texts.Own("THelpForm", "Instructions for Settings utility");
        QVERIFY(helpTitle != HelpTitle);
        const SetupProgram program = StartSetup(desktop, HelpWindow::Keep, helpTitle);
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));
        shot(desktop, "help");
        desktop.Close(program.helpWindow);
        QVERIFY(DesktopSession::WaitFor([&] { return !IsShown(desktop, program, program.helpWindow); }));

        // The Settings menu by its own accelerator, the protocol group by its entry's.
        const QString settings = texts.Own("TBoardHighlight", "&Settings");
        const QString protocol = texts.Own("CardDefinition", "&Communication Protocol");
        QVERIFY(settings != "&Settings" && protocol != "&Communication Protocol");
        desktop.Activate(program.mainWindow);
        QVERIFY(NewWindowAfter(desktop, program, [&] { desktop.Key("alt+" + Accelerator(settings)); }));
        shot(desktop, "settings-menu");
        desktop.Key(Accelerator(protocol));
        const unsigned long popup = desktop.FindWindow(QString(protocol).remove('&'), 10000);
        QVERIFY2(popup, qPrintable("no popup \"" + QString(protocol).remove('&') + "\""));
        shot(desktop, "popup");
        desktop.Close(popup);

        // No printer: the question, answered with Qt's translated Yes, leads
        // to the save dialog.
        desktop.Activate(program.mainWindow);
        desktop.Key("ctrl+p");
        const unsigned long question = desktop.FindWindow(texts.Own("TMainForm", "Print Jumper Plan"));
        QVERIFY2(question, "no question about printing");
        QVERIFY(DesktopSession::WaitFor([&] { return desktop.ActiveWindow() == question; }));
        shot(desktop, "print-question");
        const QString yes = texts.Qt("QPlatformTheme", "&Yes");
        QVERIFY(!yes.isEmpty() && yes != "&Yes");
        desktop.Key("alt+" + Accelerator(yes));
        const unsigned long dialog = desktop.FindWindow(texts.Own("TMainForm", "Save Jumper Plan As"));
        QVERIFY2(dialog, "no save dialog after the translated Yes");
        QVERIFY(DesktopSession::WaitFor([&] { return desktop.ActiveWindow() == dialog; }));
        shot(desktop, "save-dialog");
        QTemporaryDir target;
        const QString fileName = target.filePath("plan.pdf");
        desktop.Key("ctrl+a");
        desktop.Run("xdotool", {"type", "--delay", "15", fileName});
        desktop.Key("Return");
        QVERIFY(DesktopSession::WaitFor([&] { return QFile(fileName).size() > 0 && !PdfText(fileName).isEmpty(); }));

        const QString plan = PdfText(fileName);
        const QStringList expected = {
            texts.Own("TJumperPlan", "Jumper plan for the %1 %2").arg("Pelmora", "VX-2420"),
            texts.Own("TJumperPlan", "How to read the drawings"),
            texts.Own("TJumperPlan", "%1: %2")
                .arg("AUTO A" + texts.Own("JumperNames", " and ") + "AUTO B", texts.Own("TJumperPlan", "cap on", 2)),
            Simplified(
                texts.Own("TJumperPlan", "On the card: %1 (ringed %2 on the photograph)").arg("JP1, JP2").arg(1)),
        };
        for (const QString& text : expected)
            QVERIFY2(plan.contains(Simplified(text)), qPrintable("\"" + text + "\" is not in the plan: " + plan));
        QVERIFY2(!plan.contains("Jumper plan for") && !plan.contains("cap on"), qPrintable(plan));
        QVERIFY(EndSetup(desktop, program));
    }

    void printDialogSpeaksTheDesktopsLanguage_data() { programSpeaksTheDesktopsLanguage_data(); }

    // With a printer: the plan's print preview and, from its print action,
    // Qt's own print dialog, both titled in the desktop's language.
    void printDialogSpeaksTheDesktopsLanguage()
    {
        if (getuid() != 0)
            QSKIP("starting a print server of our own needs root");
        QFETCH(QString, locale);
        const QString language = locale.left(2);
        const ProgramTexts texts(language);
        QVERIFY(texts.Loaded());
        PrintServer server;
        QVERIFY2(server.Start() && server.AddPdfQueue(), qPrintable(server.Error()));
        DesktopSession desktop;
        desktop.SetLocale(locale);
        QVERIFY2(desktop.Start(), qPrintable(desktop.Error()));
        const SetupProgram program =
            StartSetup(desktop, HelpWindow::Close, texts.Own("THelpForm", "Instructions for Settings utility"));
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));

        const unsigned long preview = PressPrint(desktop, program, texts.Own("TMainForm", "Print Jumper Plan"));
        QVERIFY2(preview, qPrintable("no print preview; the program said: " + desktop.ProgramOutput(*program.process)));
        QString error;
        QVERIFY2(PrintFromPreview(desktop, preview, "e2e-" + language + "-print-preview", &error), qPrintable(error));
        const QString title = texts.Qt("QPrintDialog", "Print");
        QVERIFY(!title.isEmpty() && title != "Print");
        const unsigned long dialog = desktop.FindWindow(title);
        QVERIFY2(dialog, qPrintable("no print dialog titled \"" + title + "\""));
        QVERIFY(WaitUntilActive(desktop, dialog));
        desktop.Screenshot("e2e-" + language + "-print-dialog");
        desktop.Key("Escape");
        QVERIFY(DesktopSession::WaitFor([&] { return !IsShown(desktop, program, dialog); }));
        desktop.Close(preview);
        QVERIFY(DesktopSession::WaitFor([&] { return !IsShown(desktop, program, preview); }));
        QVERIFY(EndSetup(desktop, program));
    }
};

QTEST_MAIN(LanguagesTest)
#include "e2e_Languages.moc"
