#include "JpegEncoder.h"
#include "JpegErrorManager.h"
#include "JpegGraphic.h"
#include "Picture.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryFile>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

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

// The offset of the frame header (SOF0 or SOF2).
qsizetype FrameHeader(const QByteArray& jpeg)
{
    const qsizetype baseline = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    return baseline >= 0 ? baseline : jpeg.indexOf(QByteArray("\xFF\xC2", 2));
}

// `jpeg` with the size in its frame header replaced; the image data stays.
QByteArray Declaring(QByteArray jpeg, int width, int height)
{
    const qsizetype sof = FrameHeader(jpeg);
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xFF);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xFF);
    return jpeg;
}

// `jpeg` with its n-th scan (header and data, counting from 0) given twice.
QByteArray RepeatingScan(const QByteArray& jpeg, int n)
{
    const QByteArray sos("\xFF\xDA", 2);
    qsizetype start = jpeg.indexOf(sos);
    for (int i = 0; i < n; ++i)
        start = jpeg.indexOf(sos, start + 2);
    const qsizetype end = jpeg.indexOf(sos, start + 2);
    QByteArray repeated = jpeg;
    repeated.insert(end, jpeg.mid(start, end - start));
    return repeated;
}

// A file of the fuzzers' seed corpus.
QByteArray SeedJpeg(const QString& name)
{
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../fuzz/corpus/jpeg/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Encodes a 16 x 16 grey picture progressively with one DC scan and, for
// each of the three components and each AC coefficient, one first scan and
// `refinements` refining scans: 1 + 189 x (1 + refinements) scans in all.
// Returns libjpeg's code of a failure, 0 on success.
int RunManyScanEncoder(int refinements, unsigned char** output, unsigned long* size, jpeg_scan_info* script)
{
    jpeg_compress_struct info;
    JpegErrorManager errors;
    std::memset(&info, 0, sizeof info);
    info.err = InstallJpegErrorManager(&errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return errors.code;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, output, size);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    int scans = 0;
    script[scans++] = {3, {0, 1, 2, 0}, 0, 0, 0, 0};
    for (int component = 0; component < 3; ++component) {
        for (int k = 1; k < 64; ++k) {
            script[scans++] = {1, {component}, k, k, 0, refinements};
            for (int al = refinements - 1; al >= 0; --al)
                script[scans++] = {1, {component}, k, k, al + 1, al};
        }
    }
    info.scan_info = script;
    info.num_scans = scans;
    jpeg_start_compress(&info, TRUE);
    unsigned char row[16 * 3];
    std::memset(row, 128, sizeof row);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows = row;
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return 0;
}

QByteArray ManyScanJpeg(int refinements)
{
    std::vector<jpeg_scan_info> script(1 + 189 * (1 + refinements));
    unsigned char* output = nullptr;
    unsigned long size = 0;
    const int code = RunManyScanEncoder(refinements, &output, &size, script.data());
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(output, &std::free);
    if (code != 0)
        throw JpegError(code);
    return QByteArray(reinterpret_cast<const char*>(output), qsizetype(size));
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
        QCOMPARE(graphic.Image().format(), QImage::Format_RGB32);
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
        badMarker[scan + 3] = '\xC5'; // a frame marker in the middle of scan data
        QTest::newRow("cut inside the scans") << good.left(scan + 10) << int(JWRN_JPEG_EOF);
        // The scan data ends at the marker, before the marker itself is read.
        QTest::newRow("frame marker inside the scans") << badMarker << int(JWRN_HIT_MARKER);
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

    // Data that stops early, is damaged or contradicts itself would be
    // decoded with invented (grey) pixels; that is a failure, not a picture.
    void inventedPixelsAreAJpegError_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("code");
        const QByteArray eoi("\xFF\xD9", 2);
        for (const bool progressive : {false, true}) {
            const QByteArray good = BlackWhiteJpeg(progressive);
            const qsizetype scan = ScanDataStart(good);
            const char* kind = progressive ? "progressive" : "baseline";
            QTest::addRow("%s cut inside the scans, then the end marker", kind)
                << good.left(scan + 10) + eoi << int(JWRN_HIT_MARKER);
            // Sixteen one bits are no code of any Huffman table.
            QTest::addRow("%s bad Huffman code", kind)
                << good.left(scan) + QByteArray(64, '\xFF').replace("\xFF", QByteArray("\xFF\x00", 2)) + eoi
                << int(JWRN_HUFF_BAD_CODE);
        }
        // Cut between two scans: what the later scans bring is missing.
        const QByteArray progressive = BlackWhiteJpeg(true);
        const QByteArray sos("\xFF\xDA", 2);
        const qsizetype secondScan = progressive.indexOf(sos, progressive.indexOf(sos) + 2);
        QTest::newRow("progressive cut after its first scan, then the end marker")
            << progressive.left(secondScan) + eoi << int(JERR_MISSING_DATA);
        QTest::newRow("progressive cut before its last scan, then the end marker")
            << progressive.left(progressive.lastIndexOf(sos)) + eoi << int(JERR_MISSING_DATA);
        // The second scan (the first AC scan) again: its coefficients are already there.
        QTest::newRow("progressive scan repeated")
            << RepeatingScan(BlackWhiteJpeg(true), 1) << int(JWRN_BOGUS_PROGRESSION);
        // A restart marker out of sequence: the data between two markers is lost.
        QByteArray restart = SeedJpeg("restart.jpg");
        const qsizetype rst1 = restart.indexOf(QByteArray("\xFF\xD1", 2));
        QVERIFY(rst1 > 0);
        restart[rst1 + 1] = '\xD5';
        QTest::newRow("restart marker out of sequence") << restart << int(JWRN_MUST_RESYNC);
    }

    void inventedPixelsAreAJpegError()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, code);
        const TJpegGraphic graphic(data);
        try {
            graphic.Image();
            QFAIL("the damaged image was decoded");
        } catch (const JpegError& error) {
            QCOMPARE(error.Code(), code);
            QCOMPARE(QString(error.what()), QString("JPEG error #%1").arg(code));
        }
    }

    // Cut-off arithmetic-coded data decodes on as zeros without a warning.
    void arithmeticCodingIsRefusedAtLoading_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("sequential") << "arithmetic.jpg";
        QTest::newRow("progressive") << "arithmetic-progressive.jpg";
    }

    void arithmeticCodingIsRefusedAtLoading()
    {
        QFETCH(QString, name);
        const QByteArray data = SeedJpeg(name);
        QVERIFY(!data.isEmpty());
        try {
            TJpegGraphic graphic(data);
            QFAIL("the arithmetic-coded picture was accepted");
        } catch (const JpegError& error) {
            QCOMPARE(error.Code(), int(JERR_ARITH_NOTIMPL));
        }
    }

    // Files that are complete but unusual stay readable.
    void unusualWholeFilesStayReadable_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray eoi("\xFF\xD9", 2);
        for (const bool progressive : {false, true}) {
            const QByteArray good = BlackWhiteJpeg(progressive);
            const char* kind = progressive ? "progressive" : "baseline";
            QByteArray junk = good;
            junk.insert(junk.lastIndexOf(eoi), "junk");
            QTest::addRow("%s with stray bytes before the end marker", kind) << junk;
            QByteArray revision = good;
            revision[revision.indexOf(QByteArray("JFIF\0", 5)) + 5] = 2;
            QTest::addRow("%s of JFIF revision 2.01", kind) << revision;
            QTest::addRow("%s with data after the end marker", kind) << good + "trailing bytes";
        }
    }

    void unusualWholeFilesStayReadable()
    {
        QFETCH(QByteArray, data);
        const TJpegGraphic graphic(data);
        const QImage image = graphic.Image();
        QCOMPARE(image.size(), QSize(64, 48));
        QCOMPARE(image.pixelColor(5, 24), QColor(Qt::black));
        QCOMPARE(image.pixelColor(60, 24), QColor(Qt::white));
    }

    // The header's size decides the memory a decode takes; a small file may
    // declare any size. Too large a picture is refused when it is loaded.
    void oversizedPicturesAreRefusedAtLoading_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("20000 x 20000") << 20000 << 20000 << false;
        QTest::newRow("65500 x 65500") << 65500 << 65500 << false;
        QTest::newRow("16385 wide") << 16385 << 1 << false;
        QTest::newRow("16385 high") << 1 << 16385 << false;
        QTest::newRow("8193 x 8193, over 64 megapixels") << 8193 << 8193 << false;
        QTest::newRow("16384 x 4096, 64 megapixels") << 16384 << 4096 << true;
        QTest::newRow("8192 x 8192") << 8192 << 8192 << true;
        QTest::newRow("16384 x 1") << 16384 << 1 << true;
    }

    void oversizedPicturesAreRefusedAtLoading()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, accepted);
        for (const bool progressive : {false, true}) {
            const QByteArray data = Declaring(BlackWhiteJpeg(progressive), width, height);
            try {
                const TJpegGraphic graphic(data);
                QVERIFY2(accepted, "the picture was accepted");
                QCOMPARE(graphic.Width(), width);
                QCOMPARE(graphic.Height(), height);
            } catch (const JpegError& error) {
                QVERIFY2(!accepted, error.what());
                QCOMPARE(error.Code(), int(JERR_IMAGE_TOO_BIG));
            }
        }
    }

    // Every scan is a pass over the whole picture.
    void tooManyScansAreAJpegError()
    {
        const TJpegGraphic enough(ManyScanJpeg(1)); // 379 scans
        QCOMPARE(enough.Image().pixelColor(8, 8), QColor(128, 128, 128));
        const TJpegGraphic tooMany(ManyScanJpeg(2)); // 568 scans
        QCOMPARE(tooMany.Width(), 16);
        try {
            tooMany.Image();
            QFAIL("568 scans were decoded");
        } catch (const JpegError& error) {
            QCOMPARE(error.Code(), int(JERR_BAD_PROGRESSION));
        }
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

    // The photographs built into the program are read where they lie; they
    // must read as the same bytes from a file do.
    void builtInPhotographsReadAsFromAFile()
    {
        for (const QString name : {":/CardPhotograph.jpg", ":/CardPhotograph@2x.jpg"}) {
            QFile builtIn(name);
            QVERIFY(builtIn.open(QIODevice::ReadOnly));
            QTemporaryFile copy;
            QVERIFY(copy.open());
            copy.write(builtIn.readAll());
            copy.close();
            TPicture fromProgram;
            TPicture fromFile;
            fromProgram.LoadFromFile(name);
            fromFile.LoadFromFile(copy.fileName());
            QVERIFY(!fromProgram.Graphic()->Image().isNull());
            QCOMPARE(fromProgram.Graphic()->Image(), fromFile.Graphic()->Image());
        }
        TPicture missing;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, missing.LoadFromFile(":/NoSuchPhotograph.jpg"));
    }
};

QTEST_MAIN(JpegGraphicTest)
#include "tst_JpegGraphic.moc"
