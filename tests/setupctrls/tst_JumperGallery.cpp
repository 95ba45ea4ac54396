// Renders every jumper variant side by side into build/artifacts/jumper-gallery.png
// for a person to look at, and checks on the way that every turned picture is
// the exact rotation of the upright one.

#include "JumperFixture.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"

#include <QDir>
#include <QPainter>
#include <QTest>
#include <memory>

namespace {

// Each jumper pixel becomes a 4 x 4 block, and a cell of 192 pixels has room for a jumper of 48
// pixels in either direction.
const int Zoom = 4;
const int LabelWidth = 190;
const int Cell = Zoom * 48;
// Indexed by the orientation's value, which is also its column in the gallery, so the names must
// stand in the order of the enumeration.
const char* const OrientationNames[] = {"otUp", "otDown", "otLeft", "otRight"};

// One row of the gallery: a kind of jumper in one state and border style.
struct Variant {
    QString name;
    // Makes a new jumper at each call, because PictureOf turns and resizes the one it gets.
    std::function<std::unique_ptr<TCustomJumper>()> make;
};

// Two border styles times two two-pin and three three-pin states give 10 variants, in the order of
// the gallery's rows.
QList<Variant> Variants()
{
    QList<Variant> variants;
    for (TBorderStyle border : {bsSingle, bsNone}) {
        const QString style = border == bsSingle ? "bsSingle" : "bsNone";
        for (bool closed : {false, true})
            variants << Variant{QString("two-pin %1 %2").arg(closed ? "closed" : "open", style), [=] {
                                    // The lambda captures by value: it runs long after the loop
                                    // variables are gone.
                                    auto jumper = std::make_unique<TTwoJumper>();
                                    jumper->SetClosed(closed);
                                    jumper->SetBorderStyle(border);
                                    return std::unique_ptr<TCustomJumper>(std::move(jumper));
                                }};
        // Indexed by the jumper state's value, so the order must match the enumeration.
        const char* const stateNames[] = {"jsOpen", "jsLeft", "jsRight"};
        for (TJumperState state : {jsOpen, jsLeft, jsRight})
            variants << Variant{QString("three-pin %1 %2").arg(stateNames[state], style), [=] {
                                    auto jumper = std::make_unique<TThreeJumper>();
                                    jumper->SetJumperState(state);
                                    jumper->SetBorderStyle(border);
                                    return std::unique_ptr<TCustomJumper>(std::move(jumper));
                                }};
    }
    return variants;
}

// The variant's picture in `orientation`, at its defined size for that axis.
QImage PictureOf(const Variant& variant, TOrientationType orientation)
{
    std::unique_ptr<TCustomJumper> jumper = variant.make();
    // Read before the orientation changes, so that the size below derives from the one the jumper
    // was made with.
    const QSize upright = jumper->size();
    jumper->SetOrientation(orientation);
    jumper->resize(IsVertical(orientation) ? upright.transposed() : upright);
    return Picture(jumper.get());
}

} // namespace

class JumperGalleryTest : public QObject
{
    Q_OBJECT

private slots:
    void everyVariantTurnsExactlyAndGoesIntoTheGallery()
    {
        const QList<Variant> variants = Variants();
        // With 10 variants this is 190 + 4 * 192 = 958 pixels wide and 96 + 10 * 192 = 2016 high;
        // the upper half cell holds the column headings.
        QImage gallery(LabelWidth + 4 * Cell, Cell / 2 + variants.size() * Cell, QImage::Format_RGB32);
        gallery.fill(Qt::white);
        QPainter painter(&gallery);
        painter.setPen(Qt::black);
        for (int column = 0; column < 4; ++column)
            painter.drawText(QRect(LabelWidth + column * Cell, 0, Cell, Cell / 2), Qt::AlignCenter,
                             OrientationNames[column]);

        for (int row = 0; row < variants.size(); ++row) {
            const Variant& variant = variants[row];
            const int top = Cell / 2 + row * Cell;
            painter.drawText(QRect(8, top, LabelWidth - 8, Cell), Qt::AlignVCenter, variant.name);
            // The reference for the whole row. It is compared before zooming, so a single
            // differing pixel fails the test.
            const QImage upright = PictureOf(variant, otUp);
            for (TOrientationType orientation : {otUp, otDown, otLeft, otRight}) {
                const QImage picture = PictureOf(variant, orientation);
                if (picture != Turned(upright, orientation))
                    QFAIL(qPrintable(variant.name + " is not turned exactly in " + OrientationNames[orientation]));
                // Scaled by whole pixels without smoothing, so every pixel stays visible.
                const QImage zoomed =
                    picture.scaled(picture.size() * Zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
                const QRect cell(LabelWidth + orientation * Cell, top, Cell, Cell);
                QRect place = zoomed.rect();
                place.moveCenter(cell.center());
                painter.drawImage(place.topLeft(), zoomed);
            }
        }
        // The painter must let go of the image before it is saved and compared.
        painter.end();

        const QString path = QString(SETUP_ARTIFACT_DIR) + "/jumper-gallery.png";
        QVERIFY(QDir().mkpath(SETUP_ARTIFACT_DIR));
        QVERIFY(gallery.save(path));
        // PNG loses nothing, but the loaded image may have another pixel format, and QImage counts
        // images of different formats as different.
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), gallery);
        qInfo("Jumper gallery: %s", qPrintable(path));
    }
};

QTEST_MAIN(JumperGalleryTest)
#include "tst_JumperGallery.moc"
