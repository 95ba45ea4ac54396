// The jumpers' canvas at the device pixel ratios of common screens: the
// picture's size, the outline width and the shapes' boxes are the jumper's
// measures times the ratio, rounded with halves to the even neighbour.

#include "JumperFixture.h"
#include "TJumperCanvas.h"

#include <QTest>

namespace {

const QRgb Paper = qRgb(0xFF, 0xFF, 0xFF);

// How many pixels deep the outline lies at the middle of the left edge.
int OutlineDepth(const QImage& image)
{
    int depth = 0;
    while (depth < image.width() && image.pixel(depth, image.height() / 2) == Black)
        ++depth;
    return depth;
}

} // namespace

class JumperCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void measuresScaleWithTheRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("device");
        QTest::addColumn<int>("outline");
        QTest::addColumn<QRect>("pin");
        QTest::addColumn<QRect>("small");

        // A 34 x 18 picture with a pin in the box (8, 6)-(14, 12) and a
        // small box (3, 3)-(5, 5).
        QTest::newRow("1") << 1.0 << QSize(34, 18) << 1 << Box(8, 6, 14, 12) << Box(3, 3, 5, 5);
        QTest::newRow("2") << 2.0 << QSize(68, 36) << 2 << Box(16, 12, 28, 24) << Box(6, 6, 10, 10);
        // 4.5 goes to 4 and 7.5 to 8; the outline of 1.5 pixels is 2 deep.
        QTest::newRow("1.5") << 1.5 << QSize(51, 27) << 2 << Box(12, 9, 21, 18) << Box(4, 4, 8, 8);
        // 42.5 and 22.5 go to 42 and 22; 1.25 makes a 1-pixel outline.
        QTest::newRow("1.25") << 1.25 << QSize(42, 22) << 1 << Box(10, 8, 18, 15) << Box(4, 4, 6, 6);
    }

    void measuresScaleWithTheRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(QSize, device);
        QFETCH(int, outline);
        QFETCH(QRect, pin);
        QFETCH(QRect, small);

        QImage picture(5, 5, QImage::Format_RGB32);
        TJumperCanvas canvas(picture, QSize(34, 18), ratio);
        QCOMPARE(picture.size(), device);
        QCOMPARE(canvas.Width(), 34);
        QCOMPARE(canvas.Height(), 18);

        canvas.Rectangle({0, 0, 34, 18}, Black, Paper);
        QCOMPARE(OutlineDepth(picture), outline);
        QVERIFY(RingIs(picture, picture.rect(), Black));

        canvas.Ellipse({8, 6, 14, 12}, Yellow);
        QCOMPARE(BoundsOf(picture, Yellow), pin);
        canvas.RoundRect({3, 3, 5, 5}, 0, Maroon, Maroon);
        QCOMPARE(BoundsOf(picture, Maroon), small);
    }
};

QTEST_MAIN(JumperCanvasTest)
#include "tst_JumperCanvas.moc"
