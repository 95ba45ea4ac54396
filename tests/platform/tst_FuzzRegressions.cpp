// Replays the fuzzers' seed corpora and every input a fuzzer found a fault
// with (fuzz/corpus/<reader>, fuzz/regressions/<reader>) through the readers,
// as the fuzz targets do: each must read without a crash, a hang or a leak
// (the sanitizer build watches the last).

#include "JpegGraphic.h"
#include "RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextDocument>

namespace {

const QString FuzzFolder = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../fuzz");

void AddInputs(const QString& reader)
{
    QTest::addColumn<QByteArray>("data");
    for (const char* set : {"corpus", "regressions"}) {
        const QDir folder(FuzzFolder + "/" + set + "/" + reader);
        for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name)) {
            QFile input(file.filePath());
            if (input.open(QIODevice::ReadOnly))
                QTest::addRow("%s/%s", set, qPrintable(file.fileName())) << input.readAll();
        }
    }
}

} // namespace

class FuzzRegressionsTest : public QObject
{
    Q_OBJECT

private slots:
    void inputsWereFound()
    {
        QVERIFY(QDir(FuzzFolder + "/corpus/rtf").entryList(QDir::Files).size() > 0);
        QVERIFY(QDir(FuzzFolder + "/corpus/jpeg").entryList(QDir::Files).size() > 0);
    }

    void rtf_data() { AddInputs("rtf"); }

    // Read, then laid out at the help box's width.
    void rtf()
    {
        QFETCH(QByteArray, data);
        QTextDocument document;
        ReadRtf(QString::fromUtf8(data), &document);
        document.setTextWidth(285);
        QVERIFY(document.documentLayout()->documentSize().height() >= 0);
        QVERIFY(document.characterCount() <= 65536 + 1);
    }

    void jpeg_data() { AddInputs("jpeg"); }

    // A picture of the size its header gives, or a JPEG error, every time.
    void jpeg()
    {
        QFETCH(QByteArray, data);
        try {
            const TJpegGraphic graphic(data);
            try {
                QCOMPARE(graphic.Image().size(), QSize(graphic.Width(), graphic.Height()));
            } catch (const JpegError& error) {
                QVERIFY_THROWS_EXCEPTION(JpegError, graphic.Image());
                QVERIFY(QByteArray(error.what()).startsWith("JPEG error #"));
            }
        } catch (const JpegError& error) {
            QVERIFY(error.Code() > 0);
        }
    }
};

QTEST_MAIN(FuzzRegressionsTest)
#include "tst_FuzzRegressions.moc"
