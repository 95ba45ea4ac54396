/*
 * Checks the three-pin jumper mostly through pixels: unshown jumpers are rendered to images whose
 * yellow pins, maroon cap, black outlines and grey base are compared with boxes worked out by
 * hand. UprightPicture also supplies the reference for turned jumpers and for the final picture
 * after clicks. Tests of clicks and repaints need a real window, so they take their jumper from
 * ShownJumper, which puts it in the host that init creates and cleanup frees.
 */
#include "JumperFixture.h"
#include "TThreeJumper.h"

#include <QTest>

namespace {

QImage UprightPicture(TJumperState state, QSize size = QSize(43, 18))
{
    TThreeJumper jumper;
    jumper.resize(size);
    jumper.SetJumperState(state);
    return Picture(&jumper);
}

} // namespace

class ThreeJumperTest : public QObject
{
    Q_OBJECT

    QWidget* host = nullptr;

    // The jumper is made before host is shown, so that Qt shows it along with the window. QVERIFY
    // cannot be used in a function that returns a value, so a window that fails to appear gives
    // null, which callers check.
    TThreeJumper* ShownJumper()
    {
        auto* jumper = new TThreeJumper(host);
        jumper->move(10, 10);
        host->show();
        if (!QTest::qWaitForWindowExposed(host))
            return nullptr;
        return jumper;
    }

private slots:
    void init()
    {
        host = new QWidget;
        host->resize(120, 80);
    }

    void cleanup()
    {
        delete host;
        host = nullptr;
    }

    // Right and bottom in Box lie just past the last pixel: a right cap ending at 43 covers column
    // 42, the last of a 43 wide picture. A null cap stands for the open state.
    void measuresPlacePinsAndCap_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<TJumperState>("state");
        QTest::addColumn<QList<QRect>>("pins");
        QTest::addColumn<QRect>("cap");
        const QList<QRect> small{Box(7, 6, 13, 12), Box(18, 6, 24, 12), Box(30, 6, 36, 12)};
        // r = min(5, round(4.5)): the half goes to the even 4, not up to 5.
        const QList<QRect> large{Box(12, 6, 20, 14), Box(30, 6, 38, 14), Box(48, 6, 56, 14)};
        QTest::newRow("43 x 18 open") << QSize(43, 18) << jsOpen << small << QRect();
        // The two caps differ in width by one pixel.
        QTest::newRow("43 x 18 left") << QSize(43, 18) << jsLeft << small << Box(0, 0, 27, 18);
        QTest::newRow("43 x 18 right") << QSize(43, 18) << jsRight << small << Box(15, 0, 43, 18);
        // At 68 wide the pins start an even 18 columns apart and both caps are 44 wide; at 43 the
        // steps are 11 and 12, with caps of 27 and 28.
        QTest::newRow("68 x 20 left") << QSize(68, 20) << jsLeft << large << Box(0, 0, 44, 20);
        QTest::newRow("68 x 20 right") << QSize(68, 20) << jsRight << large << Box(24, 0, 68, 20);
    }

    void measuresPlacePinsAndCap()
    {
        QFETCH(QSize, size);
        QFETCH(TJumperState, state);
        QFETCH(QList<QRect>, pins);
        QFETCH(QRect, cap);
        const QImage picture = UprightPicture(state, size);
        QCOMPARE(picture.size(), size);

        int yellow = 0;
        for (QRect pin : pins) {
            // Two pixels of slack show whether a pin is too big or misplaced, yet keep the search
            // areas apart: at 43 wide they cover columns 5-14, 16-25 and 28-37.
            const QRect around = pin.adjusted(-2, -2, 2, 2);
            QCOMPARE(BoundsOf(picture, Yellow, around), pin);
            yellow += CountOf(picture.copy(around), Yellow);
        }
        // Equal totals mean that no yellow lies outside the three areas.
        QCOMPARE(CountOf(picture, Yellow), yellow);

        if (cap.isNull()) {
            // Only the base and the pins, with a margin of background all round.
            QVERIFY(RingIs(picture, picture.rect(), Face()));
            QCOMPARE(CountOf(picture, Maroon), 0);
            QCOMPARE(BoundsOf(picture, Black), picture.rect().adjusted(1, 1, -1, -1));
        } else {
            QVERIFY(RingIs(picture, cap, Black));
            QCOMPARE(BoundsOf(picture, Maroon), cap.adjusted(1, 1, -1, -1));
            // Beside the cap the base keeps its margin of background.
            const int x = cap.left() == 0 ? size.width() - 1 : 0;
            QCOMPARE(picture.pixel(x, size.height() / 2), Face());
        }
    }

    // An outline remains on the cap alone; with no cap there is no black pixel and the bounds are
    // a null rectangle.
    void borderStyleNoneLeavesTheCapOutlined_data()
    {
        QTest::addColumn<TJumperState>("state");
        QTest::addColumn<QRect>("black");
        QTest::newRow("open") << jsOpen << QRect();
        QTest::newRow("left") << jsLeft << Box(0, 0, 27, 18);
        QTest::newRow("right") << jsRight << Box(15, 0, 43, 18);
    }

    void borderStyleNoneLeavesTheCapOutlined()
    {
        QFETCH(TJumperState, state);
        QFETCH(QRect, black);
        TThreeJumper jumper;
        jumper.SetBorderStyle(bsNone);
        jumper.SetJumperState(state);
        const QImage picture = Picture(&jumper);
        QCOMPARE(BoundsOf(picture, Black), black);
        if (!black.isNull())
            QVERIFY(RingIs(picture, black, Black));
        // The base's outline takes the base colour.
        const QPoint baseEdge = state == jsRight ? QPoint(1, 9) : QPoint(41, 9);
        // (1, 9) is left of a right cap, which starts at 15, and (41, 9) is right of a left cap,
        // which ends at 27.
        QCOMPARE(picture.pixel(baseEdge), Grey);
    }

    // The rows turn one left cap of 27 pixels. With otDown and otLeft it starts at 43 - 27 = 16,
    // which is not where an upright right cap starts, at 15.
    void capFollowsTheTurn_data()
    {
        QTest::addColumn<TOrientationType>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("cap");
        QTest::newRow("otUp") << otUp << QSize(43, 18) << Box(0, 0, 27, 18);
        QTest::newRow("otDown: over the right-hand pins") << otDown << QSize(43, 18) << Box(16, 0, 43, 18);
        QTest::newRow("otLeft: at the bottom") << otLeft << QSize(18, 43) << Box(0, 16, 18, 43);
        QTest::newRow("otRight: at the top") << otRight << QSize(18, 43) << Box(0, 0, 18, 27);
    }

    void capFollowsTheTurn()
    {
        QFETCH(TOrientationType, orientation);
        QFETCH(QSize, size);
        QFETCH(QRect, cap);
        TThreeJumper jumper;
        jumper.SetOrientation(orientation);
        jumper.resize(size);
        jumper.SetJumperState(jsLeft);
        const QImage picture = Picture(&jumper);
        QCOMPARE(picture, Turned(UprightPicture(jsLeft), orientation));
        QCOMPARE(BoundsOf(picture, Maroon), cap.adjusted(1, 1, -1, -1));
        QVERIFY(RingIs(picture, cap, Black));
    }

    // Jumpers start open. When open is forbidden, SetAllowOpen has already moved the cap to the
    // left, so the first click goes to the right.
    void clicksCycleTheCap_data()
    {
        QTest::addColumn<bool>("allowOpen");
        QTest::addColumn<QList<TJumperState>>("states");
        QTest::newRow("open allowed") << true << QList<TJumperState>{jsLeft, jsRight, jsOpen, jsLeft};
        QTest::newRow("open not allowed") << false << QList<TJumperState>{jsRight, jsLeft, jsRight};
    }

    void clicksCycleTheCap()
    {
        QFETCH(bool, allowOpen);
        QFETCH(QList<TJumperState>, states);
        TThreeJumper* jumper = ShownJumper();
        QVERIFY(jumper);
        jumper->SetAllowOpen(allowOpen);
        QList<TJumperState> reported;
        // Runs after the state has changed, so it records where each click led.
        jumper->OnClick = [&](QObject* Sender) {
            QCOMPARE(Sender, jumper);
            reported << jumper->JumperState();
        };
        for (int i = 0; i < states.size(); ++i)
            QTest::mouseClick(jumper, Qt::LeftButton);
        QCOMPARE(reported, states);
        QTRY_COMPARE(jumper->DisplayPicture(), UprightPicture(states.last()));
    }

    void allowOpenKeepsTheCapOn_data()
    {
        QTest::addColumn<TJumperState>("before");
        QTest::addColumn<TJumperState>("after");
        QTest::newRow("open moves to left") << jsOpen << jsLeft;
        QTest::newRow("right stays") << jsRight << jsRight;
    }

    void allowOpenKeepsTheCapOn()
    {
        QFETCH(TJumperState, before);
        QFETCH(TJumperState, after);
        TThreeJumper jumper;
        // A definition sets JumperState first, then AllowOpen.
        jumper.setProperty("JumperState", QVariant::fromValue(before));
        jumper.setProperty("AllowOpen", false);
        QCOMPARE(jumper.JumperState(), after);
        // While open is forbidden this request is ignored, and allowing it again does not bring an
        // earlier open state back.
        jumper.SetJumperState(jsOpen);
        QCOMPARE(jumper.JumperState(), after);
        jumper.SetAllowOpen(true);
        QCOMPARE(jumper.JumperState(), after);
        jumper.SetJumperState(jsOpen);
        QCOMPARE(jumper.JumperState(), jsOpen);
    }

    // One jumper goes through the steps in turn, so each expectation depends on the calls before:
    // the cap must already be on the right when open is forbidden, or that call would move it as
    // well.
    void settersRepaintOnlyOnAChange()
    {
        TThreeJumper* jumper = ShownJumper();
        QVERIFY(jumper);
        QVERIFY(!Repaints(jumper, [&] { jumper->SetJumperState(jsOpen); }));
        QVERIFY(Repaints(jumper, [&] { jumper->SetJumperState(jsRight); }));
        QVERIFY(!Repaints(jumper, [&] { jumper->SetAllowOpen(true); }));
        // Forbidding the open state repaints even when the cap stays.
        QVERIFY(Repaints(jumper, [&] { jumper->SetAllowOpen(false); }));
        QVERIFY(!Repaints(jumper, [&] { jumper->SetJumperState(jsOpen); }));
        QVERIFY(!Repaints(jumper, [&] { jumper->SetBorderStyle(bsSingle); }));
        QVERIFY(Repaints(jumper, [&] { jumper->SetBorderStyle(bsNone); }));
    }
};

QTEST_MAIN(ThreeJumperTest)
#include "tst_TThreeJumper.moc"
