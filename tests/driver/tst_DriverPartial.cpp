// Runs with a stand-in driver library that lacks only RelOutPortDWord.

#include "DriverFixture.h"

#include "LLQELDRV.h"

#include <QTest>

// Checks an incomplete binding: one missing function keeps DriverAvailable false, yet the other
// references are bound and the card list still asks the library for its cards.
class DriverPartialTest : public QObject
{
    Q_OBJECT

private slots:
    void bindsWhatIsThere()
    {
        LLQELDRV::LoadDriverLibrary();
        QVERIFY(!LLQELDRV::DriverAvailable());
        for (const BoundReference& reference : BoundReferences()) {
            // Two nulls compare equal here, so the next check is needed to pin down that
            // RelOutPortDWord, and no other name, is null.
            QCOMPARE(reference.address, AddressInLoadedLibrary(reference.name));
            QCOMPARE(reference.address == nullptr, qstrcmp(reference.name, "RelOutPortDWord") == 0);
        }

        // An incomplete binding is tried again in full.
        LLQELDRV::WDGPet = nullptr;
        LLQELDRV::LoadDriverLibrary();
        QVERIFY(LLQELDRV::WDGPet);
        QVERIFY(!LLQELDRV::DriverAvailable());
    }

    void cardCountStillComesFromTheLibrary()
    {
        CardListFixture cards(2, {"first card", "second card"});
        QVERIFY(cards.Activate());
        // A count of 2 gives the indices 0 and 1, asked once each and in order.
        QCOMPARE(cards.asked, QList<int>({0, 1}));
        QCOMPARE(cards.ListText(), QString("first card\nsecond card"));
        QCOMPARE(cards.Title(), QString("VX-2420 Series Settings Program"));
    }
};

QTEST_MAIN(DriverPartialTest)
#include "tst_DriverPartial.moc"
