// Runs with no driver library on the library search path.

#include "DriverFixture.h"

#include "LLQELDRV.h"
#include "TSetupSupporter.h"

#include <QTest>

// Checks what a failed driver load leaves behind: DriverAvailable is false, the listed references
// are null and the card count is 0. The card list then reports no card without asking about one.
class DriverMissingTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingIsBound()
    {
        LLQELDRV::LoadDriverLibrary();
        QVERIFY(!LLQELDRV::DriverAvailable());
        for (const BoundReference& reference : BoundReferences())
            QVERIFY2(!reference.address, reference.name);
        QCOMPARE(LLQELDRV::CardCount(), 0);
    }

    void cardListSaysNoCardAtOnce()
    {
        // Three cards are set up, yet asked must stay empty: the missing driver decides the
        // outcome, not the card data given here.
        CardListFixture cards(3, {"A", "B", "C"});
        QVERIFY(cards.Activate());
        QVERIFY(cards.asked.isEmpty());
        QVERIFY(cards.form.SetSup->PCIForm()->isVisible());
        QCOMPARE(cards.ListText(), QString("No Card Found"));
        QCOMPARE(cards.Title(), QString("No VX-2420 Series Card Found"));
        QCOMPARE(cards.FileCaptions(), QStringList({"Display VX-2420 Cards Installed", "&Print Jumper Plan...",
                                                    "Save Jumper Plan &As...", "&Copy Jumper Plan", "", "&Exit"}));
    }
};

QTEST_MAIN(DriverMissingTest)
#include "tst_DriverMissing.moc"
