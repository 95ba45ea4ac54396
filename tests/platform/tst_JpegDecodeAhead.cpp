// Decoding a picture ahead of its first drawing, on a worker thread, changes
// nothing that can be seen: the same pixels, and a damaged image still fails
// once, at the first drawing, with libjpeg's code.

#include "JpegEncoder.h"
#include "JpegGraphic.h"

#include <QPainter>
#include <QTest>

namespace {

// A picture with detail in every block, so that any difference in decoding shows.
QImage Pattern()
{
    QImage image(96, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2 + y, (x * y) % 256, 255 - y * 3));
    }
    return image;
}

} // namespace

class JpegDecodeAheadTest : public QObject
{
    Q_OBJECT

private slots:
    void decodedAheadIsTheImageDecodedAtTheDrawing_data()
    {
        QTest::addColumn<bool>("progressive");
        QTest::newRow("baseline") << false;
        QTest::newRow("progressive") << true;
    }

    void decodedAheadIsTheImageDecodedAtTheDrawing()
    {
        QFETCH(bool, progressive);
        const QByteArray data = EncodeJpeg(Pattern(), {85, progressive, 96});
        const TJpegGraphic atDrawing(data);
        TJpegGraphic ahead(data);
        ahead.DecodeAhead();
        // A copy shares the decode under way.
        const TJpegGraphic copy = ahead;

        QCOMPARE(ahead.Image(), atDrawing.Image());
        QCOMPARE(copy.Image(), atDrawing.Image());
        QCOMPARE(ahead.Image().format(), QImage::Format_RGB32);
    }

    void damagedImageDecodedAheadFailsOnceAtTheFirstDrawing()
    {
        QByteArray data = EncodeJpeg(Pattern(), {85, true, 96});
        // A frame marker a little way into the first scan's data.
        const qsizetype scan = data.indexOf(QByteArray("\xFF\xDA", 2));
        const int header = (static_cast<uchar>(data[scan + 2]) << 8) | static_cast<uchar>(data[scan + 3]);
        data[scan + 2 + header + 2] = '\xFF';
        data[scan + 2 + header + 3] = '\xC5';

        QImage target(96, 64, QImage::Format_RGB32);
        target.fill(Qt::red);
        QPainter painter(&target);
        const int codeAtDrawing = FirstDrawingError(TJpegGraphic(data), painter);
        QVERIFY(codeAtDrawing != 0);

        TJpegGraphic ahead(data);
        ahead.DecodeAhead();
        QCOMPARE(FirstDrawingError(ahead, painter), codeAtDrawing);
        ahead.Draw(painter, target.rect());
        painter.end();
        QCOMPARE(target.pixelColor(5, 5), QColor(Qt::red));
    }

private:
    // The libjpeg code the first drawing fails with, or 0 if it draws.
    static int FirstDrawingError(const TJpegGraphic& graphic, QPainter& painter)
    {
        try {
            graphic.Draw(painter, painter.viewport());
        } catch (const JpegError& error) {
            return error.Code();
        }
        return 0;
    }
};

QTEST_MAIN(JpegDecodeAheadTest)
#include "tst_JpegDecodeAhead.moc"
