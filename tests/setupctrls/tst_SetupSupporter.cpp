/*
 * Checks the supporter's texts, its starting values, what SetupSupport adds to a window and how
 * its timer behaves. The text tests set properties and compare the returned strings character by
 * character, the variants being derived from one complete help document. The window tests call
 * SetupSupport on a fixture window and then follow the timer: it runs while the help window is
 * pending and rests once that window is shown. The last test runs a supporter on a thread without
 * timers to reach the failure path.
 */
#include "SupporterFixture.h"

#include "EOutOfResources.h"
#include "Menus.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <thread>

namespace {

// The complete expected document, line breaks and double spaces included. The variations are cut
// from it by search, so the phrases they look for must stay in it word for word.
const QString MainWindowHelp =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
    "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
    "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n"
    "{\\b Pelmora VX-2420 Series Settings Program}\\par\\par\\fs24\r\n"
    "This program will help you configure the option jumpers and settings associated with this "
    "product. You should have the product in-hand when first using this program.\\par\\par\r\n"
    "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par\r\n"
    "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and "
    "optional features of the product family.\\par\\par\r\n"
    "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
    "controlling the hardware device. Run this settings program again once the card is installed. "
    "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then "
    "perform the {\\cf3 calibration circles}.\\par\\par\r\n"
    "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
    "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain "
    "on-screen. You can have all or as many of these popups onscreen at the same time as you "
    "desire.\\par\\par\r\n"
    "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration "
    "options for each port are handled identically; this program only shows the setup once, but you "
    "need to perform this setup for each group of options on your device.\\par\\par\r\n"
    "}";

// Has to repeat the end of MainWindowHelp exactly, because it is the text that gets removed or
// extended there.
const QString MultiPortNote =
    "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration "
    "options for each port are handled identically; this program only shows the setup once, but you "
    "need to perform this setup for each group of options on your device.\\par\\par\r\n";

// Follows the note when both are shown and takes its place when the note is left out.
const QString CardListParagraph =
    "To see a list of VX-2420 cards installed, click \"Display VX-2420 Cards Installed\" under the "
    "File menu.\\par\\par\r\n";

// The assertion catches a phrase that no longer occurs: the replacement would then change nothing,
// and the row would expect the unchanged document. The text is taken by value, so the shared
// constant stays as it is.
QString Replaced(QString text, const QString& before, const QString& after)
{
    Q_ASSERT(text.contains(before));
    return text.replace(before, after);
}

// The help document must mention the card list as soon as a handler is set, even though this one
// has no card to name.
QString NoCard(QObject*, std::int32_t)
{
    return QString();
}

} // namespace

class SetupSupporterTest : public QObject
{
    Q_OBJECT

private slots:
    void initialValues()
    {
        TSetupSupporter supporter(nullptr);
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(supporter.Channels(), quint8(8));
        QVERIFY(supporter.ChangeButtons());
        QVERIFY(supporter.bSeries());
        QVERIFY(!supporter.MultiPort());
        QVERIFY(!supporter.UseCardNameB());
        QVERIFY(supporter.CompanyName().isEmpty());
        QVERIFY(!supporter.OnGetCardString());
        QVERIFY(!supporter.HelpPending());
        QVERIFY(!supporter.Calibrating());
        QVERIFY(!supporter.TimerRunning());
        QVERIFY(supporter.CalibDisplays.isEmpty());
    }

    void helpDocumentForTheMainWindow()
    {
        SupporterFixture window;
        QCOMPARE(window.Supporter->HelpDocument(), MainWindowHelp);
    }

    // The first column names the properties to change; everything else keeps the fixture's values.
    // A row may name several, separated by a space.
    void helpDocumentVariations_data()
    {
        QTest::addColumn<QString>("variation");
        QTest::addColumn<QString>("expected");
        QTest::newRow("not a series") << "bSeries"
                                      << Replaced(MainWindowHelp, "VX-2420 Series Settings", "VX-2420 Settings");
        // Switching MultiPort off removes the note about repeating the setup for each group.
        QTest::newRow("single port") << "MultiPort" << Replaced(MainWindowHelp, MultiPortNote, "");
        QTest::newRow("card list") << "OnGetCardString"
                                   << Replaced(MainWindowHelp, MultiPortNote, MultiPortNote + CardListParagraph);
        QTest::newRow("card list, single port")
            << "MultiPort OnGetCardString" << Replaced(MainWindowHelp, MultiPortNote, CardListParagraph);
        // The space between the names remains. After \b the first space only ends the control word
        // and the second one is text.
        QTest::newRow("no company name") << "CompanyName"
                                         << Replaced(MainWindowHelp, "{\\b Pelmora VX-2420", "{\\b  VX-2420");
        // The fixture leaves the second name unset, so the two spaces around it meet.
        QTest::newRow("second card name, empty")
            << "UseCardNameB" << Replaced(MainWindowHelp, "Pelmora VX-2420 Series", "Pelmora  Series");
    }

    void helpDocumentVariations()
    {
        QFETCH(QString, variation);
        QFETCH(QString, expected);
        SupporterFixture window;
        TSetupSupporter& supporter = *window.Supporter;
        // Plain substring tests are enough, since none of the property names contains another.
        if (variation.contains("bSeries"))
            supporter.SetbSeries(false);
        if (variation.contains("MultiPort"))
            supporter.SetMultiPort(false);
        if (variation.contains("OnGetCardString"))
            supporter.SetOnGetCardString(NoCard);
        if (variation.contains("CompanyName"))
            supporter.SetCompanyName("");
        if (variation.contains("UseCardNameB"))
            supporter.SetUseCardNameB(true);
        QCOMPARE(supporter.HelpDocument(), expected);
    }

    void supportText_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("expected");
        QTest::newRow("main window")
            << "Pelmora"
            << "There are several ways to get technical support. First and fastest is to skim the "
               "relevant sections of the manual. However, some questions require personal "
               "assistance, and Pelmora stands ready to provide that help. You can call us between "
               "8 am and 5 pm Pacific Time at (800) 555-0142 for any of your product questions.\r\n\r\n"
               "In order to provide the best and fastest support possible, we ask that you be at your "
               "computer when you call, and have the Pelmora product manual and Software Master CD at hand.";
        // Leaving out the name leaves its surrounding spaces, so two of them stand together in
        // both places.
        QTest::newRow("no company name")
            << ""
            << "There are several ways to get technical support. First and fastest is to skim the "
               "relevant sections of the manual. However, some questions require personal "
               "assistance, and  stands ready to provide that help. You can call us between "
               "8 am and 5 pm Pacific Time at (800) 555-0142 for any of your product questions.\r\n\r\n"
               "In order to provide the best and fastest support possible, we ask that you be at your "
               "computer when you call, and have the  product manual and Software Master CD at hand.";
    }

    void supportText()
    {
        QFETCH(QString, company);
        QFETCH(QString, expected);
        SupporterFixture window;
        // The name is set before SetupSupport, so that the support window is built with it.
        window.Supporter->SetCompanyName(company);
        QCOMPARE(window.Supporter->SupportText(), expected);

        window.Supporter->SetupSupport();
        const QString shown = window.Supporter->TechForm()->TechMemo->toPlainText();
        // The memo splits the text into lines and gives it back with single line feeds. The
        // replacement works on a copy, since it changes the string it is called on.
        QCOMPARE(shown, QString(expected).replace("\r\n", "\n"));
    }

    void titleTexts_data()
    {
        QTest::addColumn<bool>("series");
        QTest::addColumn<bool>("useB");
        QTest::addColumn<bool>("cardFound");
        QTest::addColumn<QString>("title");
        QTest::newRow("series, found") << true << false << true << "VX-2420 Series Settings Program";
        QTest::newRow("no series, found") << false << false << true << "VX-2420 Settings Program";
        // The word "Card" comes only with "Series": without the series the title is just "No
        // VX-2420 Found".
        QTest::newRow("series, none") << true << false << false << "No VX-2420 Series Card Found";
        QTest::newRow("no series, none") << false << false << false << "No VX-2420 Found";
        QTest::newRow("second name") << true << true << true << "VX-9 Series Settings Program";
        QTest::newRow("second name, none") << false << true << false << "No VX-9 Found";
    }

    void titleTexts()
    {
        QFETCH(bool, series);
        QFETCH(bool, useB);
        QFETCH(bool, cardFound);
        QFETCH(QString, title);
        // The title depends on the properties alone, so no window is needed.
        TSetupSupporter supporter(nullptr);
        supporter.SetCardNameA("VX-2420");
        supporter.SetCardNameB("VX-9");
        supporter.SetbSeries(series);
        supporter.SetUseCardNameB(useB);
        QCOMPARE(supporter.TitleText(cardFound), title);
    }

    void setupWithoutCardListHandler()
    {
        SupporterFixture window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TSetupSupporter& supporter = *window.Supporter;
        supporter.SetupSupport();

        QLabel* label = supporter.HeaderLabel();
        QVERIFY(label);
        QCOMPARE(label->objectName(), QString("HeaderLabel"));
        QCOMPARE(label->parentWidget(), window.centralWidget());
        QCOMPARE(label->text(), QString("VX-2420 Series Settings Program"));
        QCOMPARE(label->font().family(), QString("Tahoma"));
        QCOMPARE(label->font().pointSize(), 18);
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        // The alignment also holds a vertical part, which the mask leaves out of the comparison.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(label->isVisible());
        QCOMPARE(label->pos(), QPoint(0, 0));
        QCOMPARE(label->width(), window.centralWidget()->width());
        // The heading has to keep the full width when the window grows, not just start with it.
        window.resize(1000, 700);
        QTRY_COMPARE(label->width(), window.centralWidget()->width());

        // Without a handler for card strings the File menu gets no entry for the card list, and
        // the form that would show it is not created either.
        QCOMPARE(Captions(window.File->actions()), QStringList({"&Exit"}));
        QVERIFY(!supporter.PCIForm());
        QVERIFY(!window.findChild<QWidget*>("PCIForm"));
        // Both forms belong to the window, not to the supporter, so they are deleted with the
        // window.
        QCOMPARE(supporter.HelpForm()->parentWidget(), &window);
        QCOMPARE(supporter.TechForm()->parentWidget(), &window);
        QVERIFY(!supporter.TechForm()->isVisible());

        // The help window waits for the first tick, then the timer rests.
        QVERIFY(supporter.HelpPending());
        QVERIFY(supporter.TimerRunning());
        QVERIFY(!supporter.HelpForm()->isVisible());
        // The macro runs the event loop while it waits, and that is what lets the timer tick.
        QTRY_VERIFY(supporter.HelpForm()->isVisible());
        QVERIFY(!supporter.HelpPending());
        QVERIFY(!supporter.TimerRunning());
    }

    void closeButtonHidesTheSupportWindow()
    {
        SupporterFixture window;
        window.Supporter->SetupSupport();
        TTechForm* tech = window.Supporter->TechForm();
        tech->show();
        QVERIFY(QTest::qWaitForWindowExposed(tech));
        QTest::mouseClick(tech->CloseButton, Qt::LeftButton);
        QVERIFY(!tech->isVisible());
        // Closing only hides the form, so it can be shown again below.
        QCOMPARE(window.Supporter->TechForm(), tech);

        tech->show();
        QVERIFY(QTest::qWaitForWindowActive(tech));
        // The key goes to the memo and not to the button: Escape has to close the window from
        // there too.
        QTest::keyClick(tech->TechMemo, Qt::Key_Escape);
        QVERIFY(!tech->isVisible());
        QCOMPARE(window.Supporter->TechForm(), tech);
    }

    void destroyingTheSupporterBeforeTheFirstTickStopsTheTimer()
    {
        SupporterFixture window;
        window.Supporter->SetupSupport();
        // A QPointer turns null when its object is deleted, so the check at the end can tell a
        // hidden form from a destroyed one.
        QPointer<THelpForm> help = window.Supporter->HelpForm();
        delete window.Supporter;

        // A later timer of the same loop has fired: the 100 ms tick would have come first.
        bool later = false;
        QTimer::singleShot(300, this, [&later] { later = true; });
        QTRY_VERIFY(later);
        // The form outlives the supporter because the window is its parent. It is still hidden
        // because showing it was the task of the tick that never came.
        QVERIFY(help);
        QVERIFY(!help->isVisible());
    }

    void writingOnBeginCalibKeepsTheTimerAsItWas()
    {
        SupporterFixture window;
        // Neither setting nor clearing the handler may touch the timer: it stays off before
        // SetupSupport and stays on after it.
        window.Supporter->SetOnBeginCalib([](QObject*) {});
        QVERIFY(!window.Supporter->TimerRunning());
        window.Supporter->SetupSupport();
        window.Supporter->SetOnBeginCalib(nullptr);
        QVERIFY(window.Supporter->TimerRunning());
    }

    void notEnoughTimersWhereNoTimerCanRun()
    {
        // A thread that Qt did not start has no event dispatcher, so Qt
        // refuses every timer on it.
        QString error;
        // Starts as true, so the final check passes only if the thread really found the timer
        // stopped.
        bool running = true;
        // Must be announced before the thread starts. The text has to match Qt's warning exactly,
        // and the test fails if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             "QObject::startTimer: Timers can only be used with threads started with QThread");
        // The supporter is created inside the thread because a QObject's timers belong to the
        // thread the object lives in.
        std::thread thread([&] {
            TSetupSupporter supporter(nullptr);
            try {
                // Calibrating needs the timer, so this is where the refusal turns into an
                // exception. It has to be caught in here: an exception that leaves a std::thread's
                // function ends the program.
                supporter.SetCalibrating(true);
            } catch (const EOutOfResources& failure) {
                error = failure.what();
            }
            running = supporter.TimerRunning();
        });
        // The thread writes to both local variables, so they may be read only after it has ended.
        thread.join();
        QCOMPARE(error, QString("Not enough timers available"));
        QVERIFY(!running);
    }
};

QTEST_MAIN(SetupSupporterTest)
#include "tst_SetupSupporter.moc"
