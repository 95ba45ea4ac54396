// The card photograph and its circles on a screen with two device pixels per
// pixel: the board image shows the large photograph pixel for pixel, and the
// circles build their looks from those device pixels.

#include "DenseScreen.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TMainForm.h"

#include <memory>

namespace {

const int Ratio = 2;
const QSize PhotoSize(600, 451);
// Where the board image stands in the test window.
const QPoint Origin(20, 10);
const TColor Yellow = MakeColor(0xFF, 0xFF, 0x00);
const TColor Blue = MakeColor(0x00, 0x00, 0xFF);

QImage Decoded(const TPicture* picture)
{
    return picture->Graphic()->Image().convertToFormat(QImage::Format_RGB32);
}

// The mean difference of the grey levels of two images of one size.
double MeanGreyDifference(const QImage& a, const QImage& b)
{
    qint64 total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            total += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return double(total) / (qint64(a.width()) * a.height());
}

// A shown frameless window with the card's board image at Origin, which
// stays there (no centring), and circles added on it.
struct DenseBoard {
    QWidget window;
    TBoardImage* image;

    DenseBoard(const TBoardImage& card, bool withDensePicture)
        : image(new TBoardImage(&window))
    {
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.resize(660, 480);
        image->SetCenterOnForm(false);
        image->move(Origin);
        image->SetPicture(card.Picture());
        if (withDensePicture)
            image->SetDensePicture(card.DensePicture());
    }

    TBoardHighlight* AddCircle(const QRect& place, THighlightType kind)
    {
        auto* circle = new TBoardHighlight(image);
        circle->SetCreatePopup(false);
        circle->SetHighlightType(kind);
        circle->SetTitle(kind == htSettings ? "C&LKX1/CLKX4" : "&Port Termination");
        circle->setGeometry(place);
        return circle;
    }

    bool Show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // The device pixels the window shows over `rect` of the board image.
    QImage Shown(const QRect& rect)
    {
        return DevicePixels(window.grab().toImage()).copy(InDevicePixels(rect.translated(Origin), Ratio));
    }
};

} // namespace

class DenseBoardTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    QImage small;
    QImage large;

private slots:
    void initTestCase()
    {
        form = std::make_unique<TMainForm>();
        QCOMPARE(form->devicePixelRatioF(), qreal(Ratio));
        small = Decoded(form->BoardImage1->Picture());
        large = Decoded(form->BoardImage1->DensePicture());
    }

    void cleanupTestCase() { form.reset(); }

    // The card's definition holds the photograph at twice the size, the same
    // card: scaled down it differs from the photograph by little more than grain.
    void densePhotographIsTheCardAtTwiceTheSize()
    {
        QCOMPARE(small.size(), PhotoSize);
        QCOMPARE(large.size(), PhotoSize * Ratio);
        QCOMPARE(form->BoardImage1->size(), PhotoSize);
        const QImage reduced = large.scaled(PhotoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = MeanGreyDifference(reduced, small);
        QVERIFY2(difference < 4, qPrintable(QString("mean grey difference %1").arg(difference)));
    }

    // On the dense screen the board image keeps its size in pixels and shows
    // every device pixel of the large photograph unchanged.
    void showsTheLargePhotographPixelForPixel()
    {
        DenseBoard board(*form->BoardImage1, true);
        QVERIFY(board.Show());
        QCOMPARE(board.image->size(), PhotoSize);
        QCOMPARE(board.Shown(QRect(QPoint(0, 0), PhotoSize)), large);
    }

    // Without the large photograph the photograph itself is drawn enlarged
    // into the same place.
    void withoutTheLargePhotographShowsThePhotographEnlarged()
    {
        DenseBoard board(*form->BoardImage1, false);
        QVERIFY(board.Show());
        const QImage shown = board.Shown(QRect(QPoint(0, 0), PhotoSize));
        const double difference = MeanGreyDifference(shown, small.scaled(PhotoSize * Ratio));
        QVERIFY2(difference < 4, qPrintable(QString("mean grey difference %1").arg(difference)));
    }

    // A circle's look is the tint over the device pixels of the large
    // photograph beneath its rectangle (58 x 38 of them for the 29 x 19
    // ClockA), painted onto the screen one for one.
    void looksAreTheTintOverDevicePixels_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<bool>("active");
        QTest::addColumn<TColor>("ring");
        QTest::addColumn<float>("strength");
        QTest::addColumn<bool>("whiteCore");

        QTest::newRow("settings, normal") << int(htSettings) << false << false << Yellow << 0.5f << false;
        QTest::newRow("settings, lit") << int(htSettings) << true << false << Yellow << 0.75f << false;
        QTest::newRow("settings, hot") << int(htSettings) << true << true << Yellow << 1.0f << true;
        QTest::newRow("options, normal") << int(htOptions) << false << false << Blue << 0.25f << false;
    }

    void looksAreTheTintOverDevicePixels()
    {
        QFETCH(int, kind);
        QFETCH(bool, entered);
        QFETCH(bool, active);
        QFETCH(TColor, ring);
        QFETCH(float, strength);
        QFETCH(bool, whiteCore);

        const QRect clockA(298, 113, 29, 19);
        DenseBoard board(*form->BoardImage1, true);
        TBoardHighlight* circle = board.AddCircle(clockA, THighlightType(kind));
        QVERIFY(board.Show());
        QTRY_VERIFY(!circle->CurrentLook().isNull());
        if (entered)
            circle->MouseEnter(false);
        if (active)
            circle->SetActiveLook(true, false);

        QImage expected = large.copy(InDevicePixels(clockA, Ratio));
        QCOMPARE(expected.size(), QSize(58, 38));
        TBoardHighlight::TintEllipse(expected, ring, strength, whiteCore);
        QCOMPARE(DevicePixels(circle->CurrentLook()), expected);
        QTRY_COMPARE(board.Shown(clockA), expected);
    }
};

QTEST_MAIN_ON_DENSE_SCREEN(DenseBoardTest, "2")
#include "tst_DenseBoard.moc"
