// Runs with a complete stand-in driver library on the library search path.

#include "DriverFixture.h"

#include "ErrorCapture.h"
#include "ErrorReport.h"
#include "LLQELDRV.h"
#include "TSetupSupporter.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The tests share one process, and with it the driver references and QELDRV_FAKE_CARDS. Qt Test
// runs them in the order they are declared, so a test that changes a reference puts it back, and
// one that depends on the count sets it first.
class DriverFullTest : public QObject
{
    Q_OBJECT

private slots:
    // Compares the bound references with the loader's own answers, then uses one cleared reference
    // to tell whether a second load repeats the lookup.
    void bindsEveryEntryPointOnce()
    {
        LLQELDRV::LoadDriverLibrary();
        QVERIFY(LLQELDRV::DriverAvailable());
        const QList<BoundReference> references = BoundReferences();
        QCOMPARE(references.size(), 33);
        for (const BoundReference& reference : references) {
            QVERIFY2(reference.address, reference.name);
            // A non-null address is not enough: a reference bound under a neighbour's name would
            // pass the check above and fail here.
            QCOMPARE(reference.address, AddressInLoadedLibrary(reference.name));
        }
        qputenv("QELDRV_FAKE_CARDS", "4");
        QCOMPARE(LLQELDRV::CardCount(), 4);

        // Once everything is bound, a second call looks nothing up again.
        const LLQELDRV::TDriverEntry pet = LLQELDRV::WDGPet;
        // Acts as a marker: a repeated lookup would fill the reference again, while a load that
        // returns early leaves it null.
        LLQELDRV::WDGPet = nullptr;
        LLQELDRV::LoadDriverLibrary();
        QVERIFY(!LLQELDRV::WDGPet);
        // Later tests in this process use the same references.
        LLQELDRV::WDGPet = pet;
    }

    // The list skips cards without text, so \"A\", \"\", \"C\" becomes two lines.
    void cardList_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("title");
        // clang-format off
        QTest::newRow("three cards, one without text")
            << 3 << QStringList({"A", "", "C"}) << "A\nC" << "VX-2420 Series Settings Program";
        // The title follows the lines listed, not the count: two cards are reported and asked for,
        // yet it says none was found.
        QTest::newRow("two cards without text")
            << 2 << QStringList({"", ""}) << "No Card Found" << "No VX-2420 Series Card Found";
        // A text is on offer here, so only the count of 0 can keep it out of the list.
        QTest::newRow("no card") << 0 << QStringList({"A"}) << "No Card Found" << "No VX-2420 Series Card Found";
        QTest::newRow("negative count") << -1 << QStringList({"A"}) << "No Card Found" << "No VX-2420 Series Card Found";
        // clang-format on
    }

    // Follows the card window from the first activation through closing and reopening it, for one
    // row of the table.
    void cardList()
    {
        QFETCH(int, count);
        QFETCH(QStringList, texts);
        QFETCH(QString, list);
        QFETCH(QString, title);
        CardListFixture cards(count, texts);
        QVERIFY(cards.Activate());

        // The handler must be asked once per card in ascending order: 0, 1, 2 for a count of 3,
        // and not at all for 0 or -1.
        QList<int> indices;
        for (int index = 0; index < count; ++index)
            indices << index;
        QCOMPARE(cards.asked, indices);
        QCOMPARE(cards.ListText(), list);
        QCOMPARE(cards.Title(), title);
        QCOMPARE(cards.FileCaptions(), QStringList({"Display VX-2420 Cards Installed", "&Print Jumper Plan...",
                                                    "Save Jumper Plan &As...", "&Copy Jumper Plan", "", "&Exit"}));
        QCOMPARE(cards.form.File1->actions().value(0)->objectName(), QString("DisplayPCI"));
        QVERIFY(cards.form.SetSup->HelpDocument().contains(
            R"(To see a list of VX-2420 cards installed, click "Display VX-2420 Cards Installed" under the File menu.)"));

        TPCIForm* window = cards.form.SetSup->PCIForm();
        QCOMPARE(window->windowTitle(), QString("VX-2420 Cards installed"));
        QCOMPARE(window->objectName(), QString("PCIForm"));
        QCOMPARE(window->parentWidget(), &cards.form);
        QVERIFY(window->isVisible());
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        // The sizes fit together: the text ends at 89, the button starts 8 pixels lower at 97, and
        // 97 + 25 reaches the window's bottom at 122.
        QCOMPARE(window->size(), QSize(305, 122));
        QCOMPARE(window->PCIMemo->geometry(), QRect(0, 0, 305, 89));
        QCOMPARE(window->CloseButton->geometry(), QRect(115, 97, 73, 25));
        QCOMPARE(window->PCIMemo->font().family(), QString("Tahoma"));
        QCOMPARE(window->PCIMemo->font().pointSize(), 10);
        QVERIFY(window->PCIMemo->font().bold());
        QVERIFY(window->PCIMemo->isReadOnly());

        // Closed and shown again from the menu: the same window, the same list.
        QTest::mouseClick(window->CloseButton, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        cards.form.File1->actions().value(0)->trigger();
        QVERIFY(window->isVisible());
        QCOMPARE(cards.form.SetSup->PCIForm(), window);
        QCOMPARE(cards.ListText(), list);
        // The reopened window must be active before the key is sent. Escape goes to the text box,
        // which must not keep it from closing the window.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->PCIMemo, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        cards.form.File1->actions().value(0)->trigger();
        QVERIFY(window->isVisible());
        // Still the indices of the first activation: reopening the window twice did not ask the
        // handler again.
        QCOMPARE(cards.asked, indices);
    }

    void noSeriesNoCard()
    {
        // With no cards the title is the \"not found\" one, and the series flag, set before
        // activation, takes the words \"Series Card\" out of it.
        CardListFixture cards(0, {});
        cards.form.SetSup->SetbSeries(false);
        QVERIFY(cards.Activate());
        QCOMPARE(cards.Title(), QString("No VX-2420 Found"));
    }

    // Uses a plain main window and calls SetupSupport directly. The menu is titled \"File\" rather
    // than \"&File\", so it keeps its single entry, but the card window is still built and shown.
    void fileMenuWithoutAmpersandGetsNoEntry()
    {
        QMainWindow window;
        window.setCentralWidget(new QWidget(&window));
        QMenu* file = window.menuBar()->addMenu("File");
        file->addAction("&Exit");
        auto* supporter = new TSetupSupporter(&window);
        supporter->SetCardNameA("VX-2420");
        qputenv("QELDRV_FAKE_CARDS", "1");
        supporter->SetOnGetCardString([](QObject*, std::int32_t) { return QString("card"); });
        supporter->SetupSupport();
        QCOMPARE(file->actions().size(), 1);
        QVERIFY(!window.findChild<QAction*>("DisplayPCI"));
        QVERIFY(supporter->PCIForm());
        QVERIFY(supporter->PCIForm()->isVisible());
        QCOMPARE(supporter->PCIForm()->PCIMemo->toPlainText(), QString("card"));
    }

    // An exception from the handler must be reported once and leave OnActivate assigned, so that
    // the next activation can try again; a setup that succeeds clears it.
    void failedSetupKeepsTheActivationHandler()
    {
        QStringList reports;
        CaptureErrorReports(reports);
        CardListFixture cards(1, {});
        cards.form.SetSup->SetOnGetCardString(
            [](QObject*, std::int32_t) -> QString { throw std::runtime_error("card list failed"); });
        // Shown directly rather than through Activate, because the sign to wait for is the report,
        // not the card window.
        cards.form.show();
        QTRY_COMPARE(reports, QStringList({"card list failed"}));
        QVERIFY(cards.form.OnActivate);
        QVERIFY(!cards.form.SetSup->HelpPending());

        // The next activation sets up again, and this time for good.
        cards.form.SetSup->SetOnGetCardString([](QObject*, std::int32_t) { return QString("card"); });
        cards.form.activateWindow();
        QTRY_VERIFY(!cards.form.OnActivate);
        QCOMPARE(cards.ListText(), QString("card"));
        QTRY_VERIFY(cards.form.SetSup->HelpForm()->isVisible());
        // The count is still 1, so the second setup added no report.
        QCOMPARE(reports.size(), 1);
        // The capture fills the local list, so the reporter is reset before that list goes out of
        // scope.
        SetErrorReporter({});
    }
};

QTEST_MAIN(DriverFullTest)
#include "tst_DriverFull.moc"
