// The card's markings: the names the definition gives the places of the
// circles and jumpers are the ones the photograph prints beside them, the
// circles ring the blocks the photograph draws there, the photograph built
// into the program is the one its renderer draws now, and it shows the
// card's caps as the definition's settings put them.

#include "CardCapsFixture.h"
#include "CardPhotographRenderer.h"
#include "JpegEncoder.h"
#include "JpegGraphic.h"
#include "JumperNames.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TCustomJumper.h"
#include "TJumperPlan.h"
#include "TMainForm.h"
#include "TRadioPanel.h"

#include <QFile>
#include <QTest>

namespace {

// How far from its circle the silkscreen prints a place's name, at most.
constexpr qreal NameReach = 30;
// How far inside its circle the block it rings may stand, at most, on each side.
constexpr qreal RingGap = 2;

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

    // Every circle rings the block the photograph draws for the places it
    // names, to a pixel or two on each side, and every block has its circle.
    void circlesRingTheirBlocks()
    {
        TMainForm form;
        QList<TJumperBlock> unringed = JumperBlocks();
        for (const TBoardHighlight* circle : form.BoardImage1->findChildren<TBoardHighlight*>()) {
            const QStringList names = circle->Marking().split('/');
            const auto block = std::find_if(unringed.begin(), unringed.end(),
                                            [&](const TJumperBlock& drawn) { return drawn.Names == names; });
            QVERIFY2(block != unringed.end(), qPrintable(circle->objectName()));
            const QRectF ring(circle->geometry());
            const QMarginsF gaps(block->Area.left() - ring.left(), block->Area.top() - ring.top(),
                                 ring.right() - block->Area.right(), ring.bottom() - block->Area.bottom());
            const auto gapOfRing = [](qreal gap) { return gap >= 0 && gap <= RingGap; };
            QVERIFY2(gapOfRing(gaps.left()) && gapOfRing(gaps.top()) && gapOfRing(gaps.right())
                         && gapOfRing(gaps.bottom()),
                     qPrintable(QString("%1: %2, %3, %4, %5 pixels inside")
                                    .arg(circle->objectName())
                                    .arg(gaps.left())
                                    .arg(gaps.top())
                                    .arg(gaps.right())
                                    .arg(gaps.bottom())));
            unringed.erase(block);
        }
        QVERIFY2(unringed.isEmpty(), qPrintable(unringed.value(0).Names.join('/')));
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

    void photographsShowTheDefaults_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("photograph") << ":/CardPhotograph.jpg" << 1.0;
        QTest::newRow("twice as large") << ":/CardPhotograph@2x.jpg" << 2.0;
    }

    // The photographs built into the program show the card as it leaves the
    // factory: the caps of every block, read from the JPEG where the renderer
    // draws them, are where the plan of the definition's settings puts them,
    // on both ports' blocks alike.
    void photographsShowTheDefaults()
    {
        QFETCH(QString, file);
        QFETCH(qreal, scale);
        const QImage photograph = BuiltIn(file);
        QVERIFY(!photograph.isNull());
        TMainForm form;
        const std::unique_ptr<TJumperPlan> plan = form.MakePlan();
        QSet<QString> read;
        for (const TPlanGroup& group : plan->Groups()) {
            for (const TCustomJumper* jumper : group.Jumpers) {
                if (!jumper->isEnabled())
                    continue;
                for (const QString& marking : jumper->Markings()) {
                    const QString seen = CapOnCard(photograph, scale, jumper, marking);
                    QVERIFY2(seen == CapOfJumper(jumper),
                             qPrintable(QString("%1 (%2): %3, the plan says %4")
                                            .arg(marking, JumperName(jumper), seen, CapOfJumper(jumper))));
                    read << marking;
                }
            }
        }
        for (const TJumperBlock& block : JumperBlocks()) {
            for (const QString& name : block.Names)
                QVERIFY2(read.contains(name), qPrintable(name));
        }
    }
};

QTEST_MAIN(CardMarkingsTest)
#include "tst_CardMarkings.moc"
