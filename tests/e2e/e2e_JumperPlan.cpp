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
#include "PlanFixture.h"
#include "PrintServer.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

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
        // No print service where the program looks, whatever the machine has:
        // it says so and offers the PDF instead.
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
        QVERIFY2(server.Start() && server.AddPdfQueue(), qPrintable(server.Error()));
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
        QString error;
        QVERIFY2(PrintFromPreview(desktop, preview, "e2e-plan-print-preview", &error), qPrintable(error));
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
