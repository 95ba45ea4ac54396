/*
 * Checks rounding, colour conversion and the shapes drawn into images, pixel by pixel. The shape
 * tests draw with Ink and Fill on a Paper image and then read it back through RowOf() and
 * BoundsOfNot(). Exact colour comparison works because the three colours differ and the expected
 * pixels hold no blends. Boxes are given as left, top, right, bottom, with right and bottom just
 * outside the shape, whereas the QRect corners they are compared with are the last pixels inside.
 */
#include "Colors.h"
#include "Rounding.h"
#include "Shapes.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>

namespace {

const QRgb Paper = qRgb(0xFF, 0xFF, 0xFF);
const QRgb Ink = qRgb(0, 0, 0);
const QRgb Fill = qRgb(0x80, 0x80, 0x80);

QImage Blank(int width, int height)
{
    // This format has no transparency: pixel() returns full alpha, as qRgb() does, so the two
    // compare equal.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Paper);
    return image;
}

// The pixels of `colour` in one row, from left to right.
QList<int> RowOf(const QImage& image, int y, QRgb colour)
{
    QList<int> xs;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == colour)
            xs << x;
    return xs;
}

// The smallest rectangle around all pixels that differ from the background; a null QRect if there
// are none.
QRect BoundsOfNot(const QImage& image, QRgb background)
{
    // Uniting with a null rectangle yields the other one, so the first pixel found needs no
    // special case.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class DrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void roundingTakesHalvesToTheEvenNeighbour_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::newRow("4.5") << 4.5 << 4;
        QTest::newRow("5.5") << 5.5 << 6;
        QTest::newRow("2.5") << 2.5 << 2;
        // 9.71 goes up to 10; the next two are 28.57 and 9.11. Only exact halves go by the even
        // rule.
        QTest::newRow("34 / 3.5") << 34 / 3.5 << 10;
        QTest::newRow("100 / 3.5") << 100 / 3.5 << 29;
        QTest::newRow("41 / 4.5") << 41 / 4.5 << 9;
        QTest::newRow("4.4999") << 4.4999 << 4;
        // Negative halves go to the even neighbour too: -0.5 to 0, but -1.5 to -2, away from zero.
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        QTest::newRow("-2.6") << -2.6 << -3;
    }

    void roundingTakesHalvesToTheEvenNeighbour()
    {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(RoundHalfEven(value), rounded);
    }

    void ordinaryColoursHoldRedInTheLowByte()
    {
        QCOMPARE(ColorToRgb(clMaroon), qRgb(0x80, 0, 0));
        // 8421504 is 0x808080, the same in either byte order; 65535 is 0x00FFFF, whose low two
        // bytes are red and green, hence yellow.
        QCOMPARE(ColorToRgb(8421504), qRgb(0x80, 0x80, 0x80));
        QCOMPARE(ColorToRgb(65535), qRgb(0xFF, 0xFF, 0));
        QCOMPARE(ColorToRgb(MakeColor(1, 2, 3)), qRgb(1, 2, 3));
        QCOMPARE(ColorToQColor(clBlue), QColor(0, 0, 0xFF));
    }

    void systemColoursFollowTheApplicationPalette()
    {
        // The top bit lies outside the three colour bytes, so a system colour cannot be mistaken
        // for an ordinary one.
        QCOMPARE(clBtnFace, TColor(0x8000000F));
        QVERIFY(IsSystemColor(clBtnFace));
        QVERIFY(!IsSystemColor(clWhite));
        // The palette belongs to the whole application, so it is kept here and put back at the end
        // for the tests that follow.
        const QPalette original = QApplication::palette();
        QPalette palette = original;
        palette.setColor(QPalette::Button, QColor(12, 34, 56));
        palette.setColor(QPalette::Highlight, QColor(78, 90, 12));
        QApplication::setPalette(palette);
        QCOMPARE(ColorToRgb(clBtnFace), qRgb(12, 34, 56));
        QCOMPARE(ColorToRgb(clHighlight), qRgb(78, 90, 12));
        // Index 200 must give black, whatever the palette holds.
        QCOMPARE(ColorToRgb(SystemColor(200)), qRgb(0, 0, 0));
        QApplication::setPalette(original);
    }

    void rectangleOutlinesItsOutermostPixels()
    {
        QImage image = Blank(12, 10);
        FillRectangle(image, {2, 3, 9, 8}, Ink, Fill);
        // The box 2, 3, 9, 8 covers columns 2 to 8 and rows 3 to 7.
        QCOMPARE(BoundsOfNot(image, Paper), QRect(QPoint(2, 3), QPoint(8, 7)));
        for (int x = 2; x < 9; ++x) {
            QCOMPARE(image.pixel(x, 3), Ink);
            QCOMPARE(image.pixel(x, 7), Ink);
        }
        for (int y = 3; y < 8; ++y) {
            QCOMPARE(image.pixel(2, y), Ink);
            QCOMPARE(image.pixel(8, y), Ink);
        }
        QCOMPARE(RowOf(image, 5, Fill), QList<int>({3, 4, 5, 6, 7}));
    }

    void shapesClipToTheImageAndSkipEmptyBoxes()
    {
        QImage image = Blank(6, 6);
        FillRectangle(image, {-3, -3, 3, 3}, Ink, Fill);
        // Only columns and rows 0 to 2 of the box are on the image. Its left and top edges lie
        // outside, so (1, 1) is fill, while (2, 1) is on the right edge.
        QCOMPARE(BoundsOfNot(image, Paper), QRect(0, 0, 3, 3));
        QCOMPARE(image.pixel(1, 1), Fill);
        QCOMPARE(image.pixel(2, 1), Ink);

        QImage untouched = Blank(6, 6);
        // In turn: no width, right before left, no extent at all, and a box wholly beyond the
        // image. None may leave a pixel.
        FillRectangle(untouched, {4, 4, 4, 6}, Ink, Fill);
        FillRoundRect(untouched, {5, 1, 2, 3}, 2, Ink, Fill);
        FillEllipse(untouched, {3, 3, 3, 3}, Fill);
        FillEllipse(untouched, {7, 7, 12, 12}, Fill);
        QCOMPARE(untouched, Blank(6, 6));
    }

    void roundedRectangleKeepsItsStraightEdges()
    {
        // The box leaves a margin of one pixel on each side, so the whole image can be mirrored
        // below without cutting the shape out.
        QImage image = Blank(34, 18);
        FillRoundRect(image, {1, 1, 33, 17}, 9, Ink, Fill);
        QCOMPARE(BoundsOfNot(image, Paper), QRect(QPoint(1, 1), QPoint(32, 16)));
        // Straight parts of the edges lie on the box's outermost pixels.
        for (int x = 6; x < 28; ++x) {
            QCOMPARE(image.pixel(x, 1), Ink);
            QCOMPARE(image.pixel(x, 16), Ink);
        }
        for (int y = 6; y < 12; ++y) {
            QCOMPARE(image.pixel(1, y), Ink);
            QCOMPARE(image.pixel(32, y), Ink);
        }
        for (QPoint corner : {QPoint(1, 1), QPoint(32, 1), QPoint(1, 16), QPoint(32, 16)})
            QCOMPARE(image.pixel(corner), Paper);
        // The four corners mirror each other, and the outline is closed.
        QCOMPARE(image.mirrored(true, false), image);
        QCOMPARE(image.mirrored(false, true), image);
        // In each row ink must come before the first and after the last fill pixel, or the fill
        // would touch the paper. Rows of ink alone, as at the top and bottom edges, have nothing
        // to enclose.
        for (int y = 1; y < 17; ++y) {
            const QList<int> ink = RowOf(image, y, Ink);
            const QList<int> fill = RowOf(image, y, Fill);
            QVERIFY(!ink.isEmpty());
            if (!fill.isEmpty()) {
                QVERIFY(ink.first() < fill.first());
                QVERIFY(ink.last() > fill.last());
            }
        }
    }

    // A thicker outline covers the same shape, lies as many pixels deep on
    // the straight edges and follows the curve of the corners.
    void thickOutlinesLieOnTheOutermostPixels_data()
    {
        QTest::addColumn<int>("corner");
        QTest::newRow("rectangle") << 0;
        QTest::newRow("rounded rectangle") << 18;
    }

    void thickOutlinesLieOnTheOutermostPixels()
    {
        QFETCH(int, corner);
        const TBox box{2, 2, 66, 34};
        QImage thin = Blank(68, 36);
        QImage thick = Blank(68, 36);
        // Without the last argument the outline is one pixel thick.
        FillRoundRect(thin, box, corner, Ink, Fill);
        FillRoundRect(thick, box, corner, Ink, Fill, 2);
        for (int y = 0; y < 36; ++y) {
            for (int x = 0; x < 68; ++x) {
                // Thickness must grow inwards only: both drawings cover the same pixels, and what
                // was outline stays outline.
                QCOMPARE(thick.pixel(x, y) != Paper, thin.pixel(x, y) != Paper);
                if (thin.pixel(x, y) == Ink)
                    QCOMPARE(thick.pixel(x, y), Ink);
            }
        }
        // The box spans columns 2 to 65. Two pixels of ink on each side leave columns 4 to 63,
        // which are 60 of fill.
        QCOMPARE(RowOf(thick, 18, Ink), QList<int>({2, 3, 64, 65}));
        QCOMPARE(RowOf(thick, 18, Fill).size(), 60);
        // Inside the outline every pixel's eight neighbours belong to the shape.
        for (int y = 1; y < 35; ++y)
            for (int x = 1; x < 67; ++x)
                if (thick.pixel(x, y) == Fill)
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            QVERIFY(thick.pixel(x + dx, y + dy) != Paper);
        if (corner == 0) {
            // Draws over the earlier thin shape; that works without a blank image because both
            // cover the same pixels.
            FillRectangle(thin, box, Ink, Fill, 2);
            QCOMPARE(thin, thick);
        }
    }

    void roundedRectangleCornerIsAtMostTheBox()
    {
        QImage large = Blank(20, 12);
        QImage exact = Blank(20, 12);
        FillRoundRect(large, {2, 2, 18, 10}, 100, Ink, Fill);
        FillEllipse(exact, {2, 2, 18, 10}, Fill);
        // With a corner as large as the box, the shape is the inscribed ellipse.
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 20; ++x)
                QCOMPARE(large.pixel(x, y) != Paper, exact.pixel(x, y) != Paper);
    }

    void ellipseIsInscribedInItsBox_data()
    {
        QTest::addColumn<QRect>("box");
        // The corners are inclusive: columns 8 to 13 are 6 pixels, twice the radius.
        QTest::newRow("pin of radius 3") << QRect(QPoint(8, 6), QPoint(13, 11));
        QTest::newRow("pin of radius 4") << QRect(QPoint(26, 5), QPoint(33, 12));
        QTest::newRow("wide") << QRect(QPoint(3, 4), QPoint(30, 10));
        QTest::newRow("odd") << QRect(QPoint(5, 5), QPoint(15, 9));
    }

    void ellipseIsInscribedInItsBox()
    {
        QFETCH(QRect, box);
        QImage image = Blank(40, 20);
        // QRect's right() and bottom() are the last pixels inside, the box wants the first ones
        // outside, hence the + 1.
        FillEllipse(image, {box.left(), box.top(), box.right() + 1, box.bottom() + 1}, Fill);
        QCOMPARE(BoundsOfNot(image, Paper), box);
        QCOMPARE(RowOf(image, box.center().y(), Fill).size(), box.width());
        // The box is not centred in the image, so the shape is cut out before it is mirrored.
        const QImage inside = image.copy(box);
        QCOMPARE(inside.mirrored(true, false), inside);
        QCOMPARE(inside.mirrored(false, true), inside);
        // A plain filled rectangle would pass all the checks above; the narrower top row rules it
        // out.
        QVERIFY(RowOf(image, box.top(), Fill).size() < box.width());
    }
};

QTEST_MAIN(DrawingTest)
#include "tst_Drawing.moc"
