// The jumpers on a screen with two device pixels per pixel: drawn at the
// screen's resolution with their measures doubled, so their curved edges are
// finer than the pixels of the jumper's own size.

#include "DenseScreen.h"
#include "JumperFixture.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"

#include <QSet>

namespace {

const int Ratio = 2;

// Whether the image is made of whole blocks of Ratio x Ratio pixels of one
// colour each, as a picture enlarged from its own size would be.
bool MadeOfBlocks(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(x - x % Ratio, y - y % Ratio))
                return false;
    return true;
}

} // namespace

class DenseJumpersTest : public QObject
{
    Q_OBJECT

    QWidget* host = nullptr;

    void ShowHost()
    {
        host->resize(200, 120);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
    }

private slots:
    void init() { host = new QWidget; }
    void cleanup() { delete host; }

    void screenIsDense() { QCOMPARE(host->devicePixelRatioF(), qreal(Ratio)); }

    // What the window shows is the jumper's picture, one device pixel for
    // one, holding only the jumper's colours, with edges finer than the
    // enlarged pixels of the jumper's own size.
    void drawnInDevicePixels_data()
    {
        // For a two-pin jumper the state is Closed (0 or 1), for a three-pin
        // jumper its JumperState.
        QTest::addColumn<int>("pins");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::newRow("two-pin open") << 2 << 0 << int(otUp) << QSize(34, 18);
        QTest::newRow("two-pin closed") << 2 << 1 << int(otUp) << QSize(34, 18);
        QTest::newRow("two-pin open, turned left") << 2 << 0 << int(otLeft) << QSize(18, 34);
        QTest::newRow("three-pin open") << 3 << int(jsOpen) << int(otUp) << QSize(43, 18);
        QTest::newRow("three-pin left") << 3 << int(jsLeft) << int(otUp) << QSize(43, 18);
        QTest::newRow("three-pin right, turned down") << 3 << int(jsRight) << int(otDown) << QSize(68, 20);
    }

    void drawnInDevicePixels()
    {
        QFETCH(int, pins);
        QFETCH(int, state);
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        TCustomJumper* jumper = nullptr;
        if (pins == 2) {
            auto* two = new TTwoJumper(host);
            two->SetClosed(state != 0);
            jumper = two;
        } else {
            auto* three = new TThreeJumper(host);
            three->SetJumperState(TJumperState(state));
            jumper = three;
        }
        jumper->SetOrientation(TOrientationType(orientation));
        jumper->resize(size);
        jumper->move(13, 7);
        ShowHost();
        const QSize device = jumper->size() * Ratio;
        const QImage picture = DevicePixels(jumper->grab().toImage());
        QCOMPARE(picture.size(), device);
        const QImage display = DevicePixels(jumper->DisplayPicture());
        QCOMPARE(display, picture);
        const QImage window = DevicePixels(host->grab().toImage());
        QCOMPARE(window.copy(QRect(jumper->pos() * Ratio, device)), picture);

        const QSet<QRgb> own = {Face(), Black, Grey, Yellow, Maroon};
        const QSet<QRgb> found = ColoursOf(picture);
        QVERIFY2(own.contains(found), "colours other than the jumper's own: no blending or smoothing");
        QVERIFY(!MadeOfBlocks(picture));
    }

    // The measures of the default 34 x 18 jumper, doubled: a margin and an
    // outline of two device pixels, pins in the boxes (16, 12)-(28, 24) and
    // (40, 12)-(52, 24).
    void twoPinMeasuresAreDoubled()
    {
        auto* jumper = new TTwoJumper(host);
        ShowHost();
        QImage picture = DevicePixels(jumper->grab().toImage());
        QCOMPARE(BoundsOf(picture, Yellow, QRect(0, 0, 34, 36)), Box(16, 12, 28, 24));
        QCOMPARE(BoundsOf(picture, Yellow, QRect(34, 0, 34, 36)), Box(40, 12, 52, 24));
        QCOMPARE(CountOf(picture, Yellow), 2 * CountOf(picture.copy(Box(16, 12, 28, 24)), Yellow));
        const QList<QRgb> down = {Face(), Face(), Black, Black, Grey};
        for (int y = 0; y < down.size(); ++y)
            QCOMPARE(picture.pixel(34, y), down[y]);

        jumper->SetClosed(true);
        QTRY_VERIFY(RingIs(DevicePixels(jumper->grab().toImage()), QRect(1, 1, 66, 34), Black));
        picture = DevicePixels(jumper->grab().toImage());
        QVERIFY(RingIs(picture, QRect(0, 0, 68, 36), Black));
        QVERIFY(RingIs(picture, QRect(2, 2, 64, 32), Maroon));
    }

    // The 43 x 18 three-pin jumper at jsLeft: the cap (0, 0)-(27, 18)
    // becomes (0, 0)-(54, 36) with its outline two device pixels deep; the
    // base beside it keeps its margin.
    void threePinCapIsDoubled()
    {
        auto* jumper = new TThreeJumper(host);
        jumper->SetJumperState(jsLeft);
        ShowHost();
        const QImage picture = DevicePixels(jumper->grab().toImage());
        const QList<QRgb> across = {Black, Black, Maroon};
        for (int x = 0; x < across.size(); ++x)
            QCOMPARE(picture.pixel(x, 6), across[x]);
        const QList<QRgb> capEnd = {Maroon, Black, Black, Grey};
        for (int x = 0; x < capEnd.size(); ++x)
            QCOMPARE(picture.pixel(51 + x, 6), capEnd[x]);
        QCOMPARE(BoundsOf(picture, Maroon), Box(2, 2, 52, 34));
        QCOMPARE(BoundsOf(picture, Yellow), Box(14, 12, 72, 24));
    }

    // Turning copies device pixels: a jumper turned left shows exactly the
    // upright jumper's picture turned a quarter turn.
    void turnsDevicePixels()
    {
        auto* upright = new TTwoJumper(host);
        auto* turned = new TTwoJumper(host);
        turned->SetOrientation(otLeft);
        turned->setGeometry(50, 0, 18, 34);
        ShowHost();
        QCOMPARE(DevicePixels(turned->grab().toImage()), Turned(DevicePixels(upright->grab().toImage()), otLeft));
    }
};

QTEST_MAIN_ON_DENSE_SCREEN(DenseJumpersTest, "2")
#include "tst_DenseJumpers.moc"
