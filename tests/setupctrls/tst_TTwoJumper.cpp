/*
 * Checks the two-pin jumper: how it draws itself, when it repaints, how a turn affects its size
 * and how it answers the mouse. Drawing tests render a jumper on its own and compare pixels, with
 * DefaultPicture as the reference. Tests about painting over time put jumpers into host, wait for
 * the window and then poll, because the kept picture follows a change at a later paint. Jumpers
 * that must be visible are added before ShowHost, as Qt leaves children added to a visible parent
 * hidden. init and cleanup give each test and data row its own host, which owns the widgets placed
 * in it.
 */
#include "JumperFixture.h"
#include "TRadioPanel.h"
#include "TTwoJumper.h"

#include <QTest>

namespace {

// A 34 x 18 picture of a default jumper, upright.
QImage DefaultPicture(bool closed)
{
    TTwoJumper jumper;
    jumper.SetClosed(closed);
    return Picture(&jumper);
}

// A class derived from the radio panel does not count as one.
class TDerivedPanel : public TRadioPanel
{
    Q_OBJECT

public:
    using TRadioPanel::TRadioPanel;
};

} // namespace

class TwoJumperTest : public QObject
{
    Q_OBJECT

    // A shown window holding the jumpers under test.
    QWidget* host = nullptr;

    TTwoJumper* AddJumper(QPoint at)
    {
        auto* jumper = new TTwoJumper(host);
        jumper->move(at);
        return jumper;
    }

    void ShowHost()
    {
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
    }

private slots:
    void init()
    {
        host = new QWidget;
        host->resize(200, 120);
    }

    void cleanup()
    {
        delete host;
        host = nullptr;
    }

    // Pins are twice r wide: 6 at the default size, where r is 3, and 8 in the last row. The open
    // and closed rows share their boxes because the cap leaves the pins showing in place.
    void pinsLieInTheirBoxes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QRect>("leftPin");
        QTest::addColumn<QRect>("rightPin");
        QTest::newRow("default open") << 34 << 18 << false << Box(8, 6, 14, 12) << Box(20, 6, 26, 12);
        QTest::newRow("default closed") << 34 << 18 << true << Box(8, 6, 14, 12) << Box(20, 6, 26, 12);
        // r = min(9, round(4.5)): the half goes to the even 4, not up to 5.
        QTest::newRow("100 x 18") << 100 << 18 << false << Box(26, 5, 34, 13) << Box(66, 5, 74, 13);
    }

    void pinsLieInTheirBoxes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, closed);
        QFETCH(QRect, leftPin);
        QFETCH(QRect, rightPin);
        TTwoJumper jumper;
        jumper.resize(width, height);
        jumper.SetClosed(closed);
        const QImage picture = Picture(&jumper);
        QCOMPARE(picture.size(), QSize(width, height));
        // The pins lie on either side of the middle, so bounds taken per half isolate one pin
        // each: at 34 wide the halves meet at column 17, between 14 and 20.
        QCOMPARE(BoundsOf(picture, Yellow, QRect(0, 0, width / 2, height)), leftPin);
        QCOMPARE(BoundsOf(picture, Yellow, QRect(width / 2, 0, width, height)), rightPin);
    }

    void openJumperHasMarginAndRoundedBase()
    {
        const QImage picture = DefaultPicture(false);
        QVERIFY(RingIs(picture, picture.rect(), Face()));
        // Straight edges of the base (1, 1)-(33, 17), grey inside them.
        for (QPoint point : {QPoint(1, 9), QPoint(32, 9), QPoint(17, 1), QPoint(17, 16)})
            QCOMPARE(picture.pixel(point), Black);
        for (QPoint point : {QPoint(2, 9), QPoint(31, 9), QPoint(17, 2), QPoint(17, 15)})
            QCOMPARE(picture.pixel(point), Grey);
        // Corner size 9 rounds the corners off.
        for (QPoint point : {QPoint(1, 1), QPoint(32, 1), QPoint(1, 16), QPoint(32, 16)})
            QCOMPARE(picture.pixel(point), Face());
        // Rounding takes the corners away but not the straight runs, so the outline still reaches
        // all four sides.
        QCOMPARE(BoundsOf(picture, Black), Box(1, 1, 33, 17));
    }

    // The cap fills the widget up to its edge and has square corners, unlike the base: outline in
    // the outermost pixels, maroon from 1 to 32 across and 1 to 16 down, and no background or base
    // colour left.
    void closedJumperIsOneOutlinedCap()
    {
        const QImage picture = DefaultPicture(true);
        QVERIFY(RingIs(picture, picture.rect(), Black));
        QCOMPARE(BoundsOf(picture, Maroon), Box(1, 1, 33, 17));
        QCOMPARE(CountOf(picture, Face()), 0);
        QCOMPARE(CountOf(picture, Grey), 0);
    }

    // Unlike the three-pin jumper's cap, this one loses its outline too, so maroon reaches the
    // corner (0, 0). The open base keeps its margin, hence its edge at column 1.
    void borderStyleNoneDrawsNoBlack_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QPoint>("edge");
        QTest::addColumn<QRgb>("edgeColour");
        QTest::newRow("open") << false << QPoint(1, 9) << Grey;
        QTest::newRow("closed") << true << QPoint(0, 0) << Maroon;
    }

    void borderStyleNoneDrawsNoBlack()
    {
        QFETCH(bool, closed);
        QFETCH(QPoint, edge);
        QFETCH(QRgb, edgeColour);
        TTwoJumper jumper;
        jumper.SetClosed(closed);
        jumper.SetBorderStyle(bsNone);
        const QImage picture = Picture(&jumper);
        QCOMPARE(CountOf(picture, Black), 0);
        QCOMPARE(picture.pixel(edge), edgeColour);
    }

    // A half turn maps the left pin onto the right one, 34 - 14 = 20 and 34 - 8 = 26, so the boxes
    // equal the upright ones. For quarter turns x and y change places: Box(8, 6, 14, 12) becomes
    // Box(6, 8, 12, 14).
    void turnedPicturesPlaceThePins_data()
    {
        QTest::addColumn<TOrientationType>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("firstPin");
        QTest::addColumn<QRect>("secondPin");
        QTest::newRow("otDown") << otDown << QSize(34, 18) << Box(8, 6, 14, 12) << Box(20, 6, 26, 12);
        QTest::newRow("otLeft") << otLeft << QSize(18, 34) << Box(6, 8, 12, 14) << Box(6, 20, 12, 26);
        QTest::newRow("otRight") << otRight << QSize(18, 34) << Box(6, 8, 12, 14) << Box(6, 20, 12, 26);
    }

    void turnedPicturesPlaceThePins()
    {
        QFETCH(TOrientationType, orientation);
        QFETCH(QSize, size);
        QFETCH(QRect, firstPin);
        QFETCH(QRect, secondPin);
        TTwoJumper jumper;
        jumper.SetOrientation(orientation);
        jumper.resize(size);
        const QImage picture = Picture(&jumper);
        QCOMPARE(picture.size(), size);
        QCOMPARE(picture, Turned(DefaultPicture(false), orientation));
        const QRect firstHalf(0, 0, size.width(), size.height() / 2);
        // otDown still lies across, so its halves are 17 x 18 side by side; the standing
        // orientations are split into an upper and a lower half of 18 x 17.
        QCOMPARE(BoundsOf(picture, Yellow, orientation == otDown ? QRect(0, 0, 17, 18) : firstHalf), firstPin);
        QCOMPARE(BoundsOf(picture, Yellow,
                          orientation == otDown ? QRect(17, 0, 17, 18) : firstHalf.translated(0, size.height() / 2)),
                 secondPin);
    }

    void shownJumperTurnedAcrossAxesExchangesItsSize()
    {
        TTwoJumper* jumper = AddJumper(QPoint(10, 10));
        ShowHost();
        // A first paint must have happened: before it, a turn leaves the size alone.
        QTRY_VERIFY(!jumper->DisplayPicture().isNull());

        jumper->SetOrientation(otLeft);
        QTRY_COMPARE(jumper->size(), QSize(18, 34));
        QTRY_COMPARE(jumper->DisplayPicture().size(), QSize(18, 34));
        QCOMPARE(Picture(jumper), Turned(DefaultPicture(false), otLeft));

        jumper->SetOrientation(otDown);
        QTRY_COMPARE(jumper->size(), QSize(34, 18));
        QTRY_COMPARE(jumper->DisplayPicture().size(), QSize(34, 18));
        QCOMPARE(Picture(jumper), Turned(DefaultPicture(false), otDown));
    }

    // The turn takes the new size before the paint that shows it, never
    // while painting, so the window's screen shows the whole turned picture.
    void turnAcrossAxesIsPaintedAtTheNewSize()
    {
        TTwoJumper* jumper = AddJumper(QPoint(10, 10));
        ShowHost();
        QTRY_VERIFY(!jumper->DisplayPicture().isNull());
        QList<QSize> paintedSizes;
        // Installed after the first paint, which took place at 34 x 18 and would otherwise be
        // among the recorded sizes.
        PaintWatcher watcher(jumper, [&] { paintedSizes << jumper->size(); });

        jumper->SetOrientation(otLeft);
        const QImage turned = Turned(DefaultPicture(false), otLeft);
        const auto onScreen = [&] {
            // Each poll grabs the window anew and cuts out the place where the turned jumper
            // should lie. The format is converted because images in different formats do not
            // compare equal.
            const QImage shown = host->screen()->grabWindow(host->winId()).toImage();
            return shown.copy(QRect(QPoint(10, 10), turned.size())).convertToFormat(QImage::Format_RGB32);
        };
        QTRY_COMPARE(onScreen(), turned);
        // Without a recorded paint the loop below would pass without testing anything.
        QVERIFY(!paintedSizes.isEmpty());
        for (const QSize size : paintedSizes)
            QCOMPARE(size, QSize(18, 34));
    }

    void turnWithinAnAxisKeepsTheSize()
    {
        TTwoJumper* jumper = AddJumper(QPoint(10, 10));
        ShowHost();
        QVERIFY(Repaints(jumper, [&] { jumper->SetOrientation(otDown); }));
        QCOMPARE(jumper->size(), QSize(34, 18));
    }

    // A definition can give the orientation together with a size that is already turned. Swapping
    // at the first paint would undo it, 18 x 34 becoming 34 x 18.
    void orientationSetBeforeTheFirstPaintKeepsTheDefinedSize()
    {
        TTwoJumper* jumper = AddJumper(QPoint(10, 10));
        jumper->SetOrientation(otLeft);
        jumper->resize(18, 34);
        auto* paints = new PaintCounter(jumper);
        ShowHost();
        QTRY_VERIFY(paints->Count > 0);
        // A second paint is forced to show that the swap is not merely put off to a later one.
        jumper->update();
        QTRY_VERIFY(paints->Count > 1);
        QCOMPARE(jumper->size(), QSize(18, 34));
        QCOMPARE(Picture(jumper), Turned(DefaultPicture(false), otLeft));
    }

    void turnAndTurnBackBeforeAPaintKeepsTheSize()
    {
        TTwoJumper* jumper = AddJumper(QPoint(10, 10));
        ShowHost();
        // What counts is the orientation at the time of the paint: otUp again, so no swap,
        // although a repaint still follows.
        QVERIFY(Repaints(jumper, [&] {
            jumper->SetOrientation(otRight);
            jumper->SetOrientation(otUp);
        }));
        QCOMPARE(jumper->size(), QSize(34, 18));
    }

    // The "same" rows pass the values a new jumper starts with, so they also fix the defaults: a
    // changed default would cause a repaint there.
    void settersRepaintOnlyOnAChange_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("repaints");
        QTest::newRow("Closed same") << QByteArray("Closed") << QVariant(false) << false;
        QTest::newRow("Closed changed") << QByteArray("Closed") << QVariant(true) << true;
        QTest::newRow("BaseColor same") << QByteArray("BaseColor") << QVariant(clGray) << false;
        QTest::newRow("BaseColor changed") << QByteArray("BaseColor") << QVariant(clRed) << true;
        QTest::newRow("PinColor same") << QByteArray("PinColor") << QVariant(clYellow) << false;
        QTest::newRow("PinColor changed") << QByteArray("PinColor") << QVariant(clLime) << true;
        QTest::newRow("JumperColor same") << QByteArray("JumperColor") << QVariant(clMaroon) << false;
        QTest::newRow("JumperColor changed") << QByteArray("JumperColor") << QVariant(clNavy) << true;
        QTest::newRow("BorderStyle same") << QByteArray("BorderStyle") << QVariant::fromValue(bsSingle) << false;
        QTest::newRow("BorderStyle changed") << QByteArray("BorderStyle") << QVariant::fromValue(bsNone) << true;
        QTest::newRow("Orientation same") << QByteArray("Orientation") << QVariant::fromValue(otUp) << false;
        QTest::newRow("Orientation changed") << QByteArray("Orientation") << QVariant::fromValue(otDown) << true;
    }

    void settersRepaintOnlyOnAChange()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(bool, repaints);
        TTwoJumper* jumper = AddJumper(QPoint(10, 10));
        ShowHost();
        // setProperty returns false for a name the class does not declare and stores it as a
        // dynamic property; without the inner check a misspelt name could pass as a setter that
        // does not repaint.
        QVERIFY(Repaints(jumper, [&] { QVERIFY(jumper->setProperty(property, value)); }) == repaints);
        QCOMPARE(jumper->property(property), value);
    }

    // A jumper keeps its picture from paint to paint: after each change it
    // shows what a jumper given the change before its first paint shows.
    void repaintAfterAChangeShowsIt_data()
    {
        // Each name must be a key of the table in the test: a lookup that finds nothing yields an
        // empty std::function, and calling that throws.
        QTest::addColumn<QString>("change");
        for (const char* change : {"Closed", "BaseColor", "PinColor", "JumperColor", "BorderStyle", "Orientation",
                                   "size", "panel colour", "twin's state"})
            QTest::newRow(change) << change;
    }

    void repaintAfterAChangeShowsIt()
    {
        QFETCH(QString, change);
        // Each entry acts on a jumper or its panel and is applied to two separate pairs.
        // JumperColor also closes the jumper, as the cap colour shows on a closed one. In the twin
        // entry it is the second jumper that closes, after which the first has to repaint.
        const QHash<QString, std::function<void(TTwoJumper&, TRadioPanel&)>> changes = {
            {"Closed", [](TTwoJumper& j, TRadioPanel&) { j.SetClosed(true); }},
            {"BaseColor", [](TTwoJumper& j, TRadioPanel&) { j.SetBaseColor(clRed); }},
            {"PinColor", [](TTwoJumper& j, TRadioPanel&) { j.SetPinColor(clLime); }},
            {"JumperColor", [](TTwoJumper& j, TRadioPanel&) { j.SetClosed(true), j.SetJumperColor(clNavy); }},
            {"BorderStyle", [](TTwoJumper& j, TRadioPanel&) { j.SetBorderStyle(bsNone); }},
            {"Orientation", [](TTwoJumper& j, TRadioPanel&) { j.SetOrientation(otDown); }},
            {"size", [](TTwoJumper& j, TRadioPanel&) { j.resize(50, 24); }},
            {"panel colour", [](TTwoJumper&, TRadioPanel& p) { p.SetColor(clAqua); }},
            {"twin's state",
             [](TTwoJumper& j, TRadioPanel& p) {
                 auto* twin = new TTwoJumper(&p);
                 twin->move(60, 0);
                 j.SetTwin(twin);
                 twin->SetClosed(true);
             }},
        };
        auto addPanel = [&](QPoint at) {
            auto* panel = new TRadioPanel(host);
            panel->setGeometry(QRect(at, QSize(100, 60)));
            panel->show();
            return panel;
        };
        TRadioPanel* changedPanel = addPanel(QPoint(0, 0));
        auto* changed = new TTwoJumper(changedPanel);
        ShowHost();
        QVERIFY(Repaints(changed, [&] { changes[change](*changed, *changedPanel); }));
        TRadioPanel* madePanel = addPanel(QPoint(0, 60));
        auto* made = new TTwoJumper(madePanel);
        changes[change](*made, *madePanel);
        // made was added to a panel already visible and so stays hidden; Picture gives it its
        // first paint, and the comparison of the kept pictures relies on that.
        QCOMPARE(Picture(changed), Picture(made));
        QCOMPARE(changed->DisplayPicture(), made->DisplayPicture());
    }

    void backgroundComesOnlyFromARadioPanel_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<bool>("fromPanel");
        QTest::newRow("radio panel") << "TRadioPanel" << true;
        QTest::newRow("derived from radio panel") << "TDerivedPanel" << false;
        QTest::newRow("other widget") << "QWidget" << false;
    }

    void backgroundComesOnlyFromARadioPanel()
    {
        QFETCH(QString, parent);
        QFETCH(bool, fromPanel);
        QWidget* panel = parent == "TRadioPanel"     ? new TRadioPanel(host)
                         : parent == "TDerivedPanel" ? new TDerivedPanel(host)
                                                     : new QWidget(host);
        // The cast also accepts the derived panel, so that one turns aqua too and the jumper on it
        // must still show button face.
        if (auto* radioPanel = qobject_cast<TRadioPanel*>(panel))
            radioPanel->SetColor(clAqua);
        // A style sheet is passed down to child widgets; red must not get into the jumper's
        // background in any of the rows.
        panel->setStyleSheet("background: red");
        panel->show();
        auto* jumper = new TTwoJumper(panel);
        ShowHost();
        const QRgb expected = fromPanel ? qRgb(0, 0xFF, 0xFF) : Face();
        // The corner pixel of an open jumper belongs to its margin, so it shows the background.
        QCOMPARE(Picture(jumper).pixel(0, 0), expected);

        if (auto* radioPanel = qobject_cast<TRadioPanel*>(panel)) {
            radioPanel->SetColor(clWhite);
            QTRY_COMPARE(jumper->DisplayPicture().pixel(0, 0), fromPanel ? qRgb(0xFF, 0xFF, 0xFF) : Face());
        }
    }

    void clickInvertsThenReports()
    {
        TTwoJumper* jumper = AddJumper(QPoint(10, 10));
        QList<bool> reported;
        // Closed is read inside the handler, so true and then false proves that the state changes
        // before the report.
        jumper->OnClick = [&](QObject* Sender) {
            QCOMPARE(Sender, jumper);
            reported << jumper->Closed();
        };
        ShowHost();
        QTest::mouseClick(jumper, Qt::LeftButton);
        QTest::mouseClick(jumper, Qt::LeftButton);
        QCOMPARE(reported, QList<bool>({true, false}));
        QTRY_COMPARE(jumper->DisplayPicture(), DefaultPicture(false));
        QTest::mouseClick(jumper, Qt::LeftButton);
        QTRY_COMPARE(jumper->DisplayPicture(), DefaultPicture(true));
    }

    void onlyALeftPressAndReleaseInsideClicks()
    {
        TTwoJumper* jumper = AddJumper(QPoint(10, 10));
        int clicks = 0;
        jumper->OnClick = [&](QObject*) { ++clicks; };
        ShowHost();
        QTest::mouseClick(jumper, Qt::RightButton);
        QTest::mousePress(jumper, Qt::LeftButton);
        // (60, 9) is beyond the 34 pixel width, so this release ends the press without a click.
        QTest::mouseRelease(jumper, Qt::LeftButton, {}, QPoint(60, 9));
        QCOMPARE(clicks, 0);
        QVERIFY(!jumper->Closed());
    }

    void doubleClickInvertsOnce()
    {
        TTwoJumper* jumper = AddJumper(QPoint(10, 10));
        int clicks = 0;
        jumper->OnClick = [&](QObject*) { ++clicks; };
        ShowHost();
        // A double click brings two presses and two releases; acting on both would leave the
        // jumper open again.
        QTest::mouseDClick(jumper, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QVERIFY(jumper->Closed());
    }

    void disabledJumperLooksTheSameAndIgnoresClicks()
    {
        TTwoJumper* jumper = AddJumper(QPoint(10, 10));
        int clicks = 0;
        jumper->OnClick = [&](QObject*) { ++clicks; };
        ShowHost();
        const QImage enabled = Picture(jumper);
        jumper->setEnabled(false);
        // Qt greys out many disabled widgets; this one has to give the same pixels.
        QCOMPARE(Picture(jumper), enabled);
        QTest::mouseClick(jumper, Qt::LeftButton);
        QTest::mouseDClick(jumper, Qt::LeftButton);
        QCOMPARE(clicks, 0);
        QVERIFY(!jumper->Closed());
    }
};

QTEST_MAIN(TwoJumperTest)
#include "tst_TTwoJumper.moc"
