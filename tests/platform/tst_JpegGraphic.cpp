#include "JpegEncoder.h"
#include "JpegGraphic.h"
#include "Picture.h"

#include <QPainter>
#include <QTest>

#include <jerror.h>

namespace {

// A 64 x 48 picture: black left half, white right half (colours that survive
// JPEG compression exactly).
QByteArray BlackWhiteJpeg(bool progressive)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(0, 0, 32, 48, Qt::black);
    return EncodeJpeg(image, {95, progressive, 300});
}

// The offset of the first byte after the start-of-scan header.
qsizetype ScanDataStart(const QByteArray& jpeg)
{
    const qsizetype sos = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    const int length = (static_cast<uchar>(jpeg[sos + 2]) << 8) | static_cast<uchar>(jpeg[sos + 3]);
    return sos + 2 + length;
}

} // namespace

class JpegGraphicTest : public QObject
{
    Q_OBJECT

private slots:
    void headerGivesTheSizeAndDrawingDecodes_data()
    {
        QTest::addColumn<bool>("progressive");
        QTest::newRow("baseline") << false;
        QTest::newRow("progressive") << true;
    }

    void headerGivesTheSizeAndDrawingDecodes()
    {
        QFETCH(bool, progressive);
        const TJpegGraphic graphic(BlackWhiteJpeg(progressive));
        QCOMPARE(graphic.Width(), 64);
        QCOMPARE(graphic.Height(), 48);

        QImage target(64, 48, QImage::Format_RGB32);
        target.fill(Qt::red);
        QPainter painter(&target);
        graphic.Draw(painter, QRect(0, 0, 64, 48));
        painter.end();
        QCOMPARE(target.pixelColor(5, 24), QColor(Qt::black));
        QCOMPARE(target.pixelColor(60, 24), QColor(Qt::white));
        QCOMPARE(graphic.Image().format(), QImage::Format_RGB888);
    }

    void encoderWritesTheRequestedHeader()
    {
        const QByteArray jpeg = BlackWhiteJpeg(true);
        // JFIF APP0: "JFIF\0", version 1.01, units 1 (dots per inch), 300 x 300.
        const qsizetype app0 = jpeg.indexOf(QByteArray("JFIF\0", 5));
        QVERIFY(app0 > 0);
        QCOMPARE(jpeg.mid(app0 + 5, 7), QByteArray("\x01\x01\x01\x01\x2C\x01\x2C", 7));
        // A progressive frame (SOF2) with three components.
        const qsizetype sof2 = jpeg.indexOf(QByteArray("\xFF\xC2", 2));
        QVERIFY(sof2 > 0);
        QCOMPARE(int(jpeg[sof2 + 9]), 3);
    }

    void unreadableDataIsAJpegError_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("code");
        const QByteArray good = BlackWhiteJpeg(true);
        QByteArray zeroHeight = good;
        const qsizetype sof2 = good.indexOf(QByteArray("\xFF\xC2", 2));
        zeroHeight[sof2 + 5] = 0;
        zeroHeight[sof2 + 6] = 0;
        QTest::newRow("empty") << QByteArray() << int(JERR_INPUT_EMPTY);
        QTest::newRow("not a JPEG") << QByteArray("GIF89a, not a JPEG image") << int(JERR_NO_SOI);
        QTest::newRow("cut inside the header") << good.left(sof2 + 4) << int(JWRN_JPEG_EOF);
        QTest::newRow("image height 0") << zeroHeight << int(JERR_EMPTY_IMAGE);
    }

    void unreadableDataIsAJpegError()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, code);
        try {
            TJpegGraphic graphic(data);
            QFAIL("the header was accepted");
        } catch (const JpegError& error) {
            QCOMPARE(error.Code(), code);
            QCOMPARE(QString(error.what()), QString("JPEG error #%1").arg(code));
        }
    }

    void damagedScanDataFailsOnceAtTheFirstDrawing_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("code");
        const QByteArray good = BlackWhiteJpeg(true);
        const qsizetype scan = ScanDataStart(good);
        QByteArray badMarker = good;
        badMarker[scan + 2] = '\xFF';
        badMarker[scan + 3] = '\xC5';  // a frame marker in the middle of scan data
        QTest::newRow("cut inside the scans") << good.left(scan + 10) << int(JWRN_JPEG_EOF);
        QTest::newRow("frame marker inside the scans") << badMarker << int(JERR_SOF_UNSUPPORTED);
    }

    void damagedScanDataFailsOnceAtTheFirstDrawing()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, code);
        const TJpegGraphic graphic(data);
        QCOMPARE(graphic.Width(), 64);

        QImage target(64, 48, QImage::Format_RGB32);
        target.fill(Qt::red);
        QPainter painter(&target);
        try {
            graphic.Draw(painter, target.rect());
            QFAIL("the damaged image was drawn");
        } catch (const JpegError& error) {
            QCOMPARE(error.Code(), code);
        }
        // Reported once; afterwards the image draws nothing.
        graphic.Draw(painter, target.rect());
        painter.end();
        QCOMPARE(target.pixelColor(5, 5), QColor(Qt::red));
        QVERIFY_THROWS_EXCEPTION(JpegError, graphic.Image());
    }

    void pictureKeepsItsGraphicWhenLoadingFails()
    {
        TPicture picture;
        int changes = 0;
        picture.OnChange = [&](QObject* Sender) {
            QCOMPARE(Sender, &picture);
            ++changes;
        };
        picture.LoadFromData(BlackWhiteJpeg(false));
        QCOMPARE(changes, 1);
        QVERIFY_THROWS_EXCEPTION(JpegError, picture.LoadFromData("not a JPEG"));
        QCOMPARE(changes, 1);
        QCOMPARE(picture.Width(), 64);
        QCOMPARE(picture.Height(), 48);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, picture.LoadFromFile("/nonexistent/photo.jpg"));
        QCOMPARE(picture.Width(), 64);

        TPicture copy;
        copy.Assign(&picture);
        picture.Clear();
        QCOMPARE(picture.Width(), 0);
        QCOMPARE(picture.Graphic(), nullptr);
        QCOMPARE(copy.Width(), 64);
        QCOMPARE(changes, 2);
    }
};

QTEST_MAIN(JpegGraphicTest)
#include "tst_JpegGraphic.moc"
