// The card's markings: the names the definition gives the places of the
// circles and jumpers are the ones the photograph prints beside them, and
// the photograph built into the program is the one its renderer draws now.

#include "CardPhotographRenderer.h"
#include "JpegEncoder.h"
#include "JpegGraphic.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TCustomJumper.h"
#include "TMainForm.h"
#include "TRadioPanel.h"

#include <QFile>
#include <QTest>

namespace {

// How far from its circle the silkscreen prints a place's name, at most.
constexpr qreal NameReach = 30;

QImage Decoded(const QByteArray& Jpeg)
{
    return TJpegGraphic(Jpeg).Image().convertToFormat(QImage::Format_RGB32);
}

QImage BuiltIn(const QString& Name)
{
    QFile file(Name);
    return file.open(QIODevice::ReadOnly) ? Decoded(file.readAll()) : QImage();
}

// The largest difference of a colour channel between the two pictures inside `Area`.
int LargestDifference(const QImage& One, const QImage& Other, const QRect& Area)
{
    int largest = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y) {
        for (int x = Area.left(); x <= Area.right(); ++x) {
            const QRgb a = One.pixel(x, y);
            const QRgb b = Other.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

} // namespace

class CardMarkingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Every circle's marking names places the photograph prints beside it,
    // and every printed place name belongs to a circle.
    void circlesAreNamedAsThePhotographPrints()
    {
        TMainForm form;
        QStringList printed;
        for (const TPrintedMarking& marking : PlaceMarkings())
            printed << marking.Name();
        QStringList named;
        for (const TBoardHighlight* circle : form.BoardImage1->findChildren<TBoardHighlight*>()) {
            QVERIFY2(!circle->Marking().isEmpty(), qPrintable(circle->objectName()));
            const QRectF near = QRectF(circle->geometry()).adjusted(-NameReach, -NameReach, NameReach, NameReach);
            for (const QString& name : circle->Marking().split('/')) {
                named << name;
                const auto beside = [&](const TPrintedMarking& marking) {
                    return marking.Name() == name && near.contains(marking.Bounds());
                };
                QVERIFY2(std::any_of(PlaceMarkings().begin(), PlaceMarkings().end(), beside),
                         qPrintable(circle->objectName() + ": " + name));
            }
        }
        named.sort();
        printed.sort();
        QCOMPARE(named, printed);
    }

    // A jumper stands for one place in each port's block: its markings are
    // names the photograph prints, one for port A's block and one for B's.
    void jumpersAreNamedAsThePhotographPrints()
    {
        TMainForm form;
        QStringList printed;
        for (const TPrintedMarking& marking : PlaceMarkings())
            printed << marking.Name();
        for (TRadioPanel* panel : form.findChildren<TRadioPanel*>()) {
            for (const TCustomJumper* jumper : panel->findChildren<TCustomJumper*>()) {
                QCOMPARE(jumper->Markings().size(), 2);
                for (const QString& name : jumper->Markings())
                    QVERIFY2(printed.contains(name), qPrintable(jumper->objectName() + ": " + name));
            }
        }
    }

    // The photographs built into the program are what the renderer draws:
    // around every printed place name, to JPEG's precision.
    void photographIsTheRenderersDrawing()
    {
        const TCardPhotographs drawn = RenderCardPhotographs();
        const QImage photo = Decoded(EncodeJpeg(drawn.Photo, {PhotographQuality, true, 300}));
        const QImage dense = Decoded(EncodeJpeg(drawn.Dense, {PhotographQuality, true, 600}));
        const QImage builtIn = BuiltIn(":/CardPhotograph.jpg");
        const QImage builtInDense = BuiltIn(":/CardPhotograph@2x.jpg");
        QCOMPARE(builtIn.size(), photo.size());
        QCOMPARE(builtInDense.size(), dense.size());
        QList<QRectF> areas;
        for (const TPrintedMarking& marking : PlaceMarkings())
            areas << marking.Bounds().adjusted(-2, -2, 2, 2);
        areas << QRectF(QPointF(0, 0), photo.size()); // and everything else, more loosely
        for (const QRectF& area : areas) {
            const QRect place = area.toAlignedRect() & photo.rect();
            const QRect densePlace(place.topLeft() * 2, place.size() * 2);
            QVERIFY2(LargestDifference(builtIn, photo, place) <= 2, qPrintable(QString::number(area.x())));
            QVERIFY2(LargestDifference(builtInDense, dense, densePlace) <= 2, qPrintable(QString::number(area.x())));
        }
    }
};

QTEST_MAIN(CardMarkingsTest)
#include "tst_CardMarkings.moc"
