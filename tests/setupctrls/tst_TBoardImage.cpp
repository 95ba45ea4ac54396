/*
 * Checks how a board image sizes, centres and draws itself, and what happens when drawing fails.
 * Centring happens while painting, so most tests put the image into a shown Host window and wait
 * for the result instead of reading it at once. Two ways of looking are used: grab() renders the
 * widgets anew, while grabWindow() reads what the screen holds and so reveals parts left
 * unpainted. Error reports are collected for each test by init() and released by cleanup(), and
 * main() supplies the application class this needs.
 */
#include "ErrorCapture.h"
#include "ErrorReport.h"
#include "JpegEncoder.h"
#include "JumperFixture.h"
#include "TBoardImage.h"

#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

// A picture of `size` with a black left half and a white right half (colours
// that survive JPEG compression exactly).
QByteArray HalvesJpeg(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so the image is free again when it
    // is encoded.
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::black);
    return EncodeJpeg(image, {95, false, 300});
}

// The odd height makes centring round: a window 776 high leaves 325 pixels, and the image goes to
// 162.
const QSize PhotoSize(600, 451);

// A shown frameless top-level window with a green background that holds a
// board image; without a frame its outer size is its size.
struct Host {
    // Declared before the image because the image's initialiser takes its address. As the parent
    // it also deletes the image, so the plain pointer below owns nothing.
    QWidget window;
    TBoardImage* image;

    explicit Host(QSize windowSize, QPoint imagePos = QPoint(164, 123))
        : image(new TBoardImage(&window))
    {
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::green);
        window.setPalette(palette);
        window.resize(windowSize);
        image->move(imagePos);
        // Loading gives the image its size of 600 x 451 and leaves the position set above alone.
        image->Picture()->LoadFromData(HalvesJpeg(PhotoSize));
    }

    bool Show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Renders the window with its children into a picture, so where the image draws nothing the
    // green background appears.
    QColor PixelAt(QPoint pointInImage)
    {
        return window.grab().toImage().pixelColor(image->mapTo(&window, pointInImage));
    }
};

// The pixels of the halves picture that the window's screen does not show at
// the image's place.
int PictureMismatchesOnScreen(Host& host)
{
    // Taken from the screen and not by grab(), which would paint everything again and hide a part
    // that was left out.
    const QImage shown = host.window.screen()->grabWindow(host.window.winId()).toImage();
    const QPoint origin = host.image->mapTo(&host.window, QPoint());
    int mismatches = 0;
    for (int y = 0; y < PhotoSize.height(); ++y) {
        for (int x = 0; x < PhotoSize.width(); ++x) {
            const QColor want = x < PhotoSize.width() / 2 ? Qt::black : Qt::white;
            // The comparison adds 1 for each wrong pixel. Columns 0 to 299 have to be black and
            // 300 to 599 white.
            mismatches += shown.pixelColor(origin + QPoint(x, y)) != want;
        }
    }
    return mismatches;
}

} // namespace

class BoardImageTest : public QObject
{
    Q_OBJECT

    QStringList reports;

private slots:
    // Qt Test calls this before every test function and every data row, and cleanup() after it.
    void init() { CaptureErrorReports(reports); }

    // Takes the capturing reporter away again, so that nothing is written to the list between
    // tests.
    void cleanup() { SetErrorReporter({}); }

    void startsWithTheClassDefaults()
    {
        TBoardImage image;
        QCOMPARE(image.size(), QSize(105, 105));
        QCOMPARE(image.AspectRatio(), 1.0);
        QVERIFY(image.AutoSize());
        QVERIFY(image.Scale());
        QVERIFY(image.CenterOnForm());
        QVERIFY(!image.Center());
        QVERIFY(!image.Stretch());
        QVERIFY(!image.Transparent());
        QVERIFY(!image.Drawing());
        QVERIFY(!image.HomeRecorded());
        QCOMPARE(image.First(), nullptr);
        QCOMPARE(image.Menu(), nullptr);
        QCOMPARE(image.Picture()->Width(), 0);
        QVERIFY(IsClassName(image));
    }

    void takesThePictureSizeAndAspectRatio()
    {
        TBoardImage image;
        image.move(164, 123);
        TPicture photo;
        photo.LoadFromData(HalvesJpeg(PhotoSize));
        image.SetPicture(&photo);
        // The image keeps a picture object of its own, so the local one may go out of scope.
        QVERIFY(image.Picture() != &photo);
        QCOMPARE(image.geometry(), QRect(QPoint(164, 123), PhotoSize));
        // The ratio is height over width.
        QCOMPARE(image.AspectRatio(), 451.0 / 600.0);

        // While AutoSize is set, a size given to the control is replaced by the picture's.
        image.resize(300, 300);
        // The given size is not refused at once; the picture's size returns when the control is
        // shown.
        image.show();
        QTRY_COMPARE(image.size(), PhotoSize);

        // Without AutoSize the given size stays; switching it back on restores the picture's.
        image.SetAutoSize(false);
        image.resize(300, 300);
        QCOMPARE(image.size(), QSize(300, 300));
        image.SetAutoSize(true);
        QCOMPARE(image.size(), PhotoSize);
    }

    void anEmptyPictureKeepsTheRatioAndSizesTheControlToNothing()
    {
        Host host(QSize(800, 600));
        host.image->SetCenterOnForm(false);
        host.image->Picture()->Clear();
        QCOMPARE(host.image->AspectRatio(), 451.0 / 600.0);
        // Clearing the picture leaves the size as it was until the control paints. The ratio stays
        // for good, since a picture without width has none to give.
        QCOMPARE(host.image->size(), PhotoSize);
        QVERIFY(!host.image->testAttribute(Qt::WA_OpaquePaintEvent));

        QVERIFY(host.Show());
        QTRY_COMPARE(host.image->size(), QSize(0, 0));
    }

    void centresOnTheWindowAtEveryPaint_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<QPoint>("centred");
        QTest::newRow("large window") << QSize(1032, 776) << QPoint(216, 162);
        // Negative differences are halved towards zero: -100 gives -50 and -11 gives -5.
        QTest::newRow("window smaller than the picture") << QSize(500, 440) << QPoint(-50, -5);
        // 831 - 600 = 231 gives 115, and 645 - 451 = 194 gives 97.
        QTest::newRow("odd differences") << QSize(831, 645) << QPoint(115, 97);
    }

    void centresOnTheWindowAtEveryPaint()
    {
        QFETCH(QSize, windowSize);
        QFETCH(QPoint, centred);
        Host host(windowSize);
        QVERIFY(host.Show());
        QTRY_COMPARE(host.image->pos(), centred);
        QVERIFY(host.image->HomeRecorded());
        // The home position is the place the image had before it was first centred, not the
        // centred one.
        QCOMPARE(host.image->HomeLeft(), 164);
        QCOMPARE(host.image->HomeTop(), 123);

        // After the window changes size the image follows at its next paint;
        // the home position stays.
        const QSize larger = windowSize + QSize(100, 60);
        host.window.resize(larger);
        QTRY_COMPARE(host.image->pos(), QPoint((larger.width() - 600) / 2, (larger.height() - 451) / 2));
        QCOMPARE(host.image->HomeLeft(), 164);
        QCOMPARE(host.image->HomeTop(), 123);
    }

    // Moving to the centre during the first paint must not leave the new
    // place half painted: what the screen shows is the whole picture.
    void theScreenShowsTheWholePictureAfterCentring()
    {
        Host host(QSize(1032, 776));
        QVERIFY(host.Show());
        QTRY_COMPARE(host.image->pos(), QPoint(216, 162));
        // Takes a new picture of the screen at each call, so the waiting comparison below sees
        // later paints.
        const auto onScreen = [&](QPoint pointInImage) {
            const QImage shown = host.window.screen()->grabWindow(host.window.winId()).toImage();
            return shown.pixelColor(host.image->mapTo(&host.window, pointInImage));
        };
        // The last pixel of the lower right corner, the one most likely to be missing if only the
        // old place was painted.
        QTRY_COMPARE(onScreen(QPoint(599, 450)), QColor(Qt::white));
        QCOMPARE(onScreen(QPoint(0, 0)), QColor(Qt::black));
    }

    // However the window changes its size, every paint finds the image at its
    // centred place, and the window's screen shows the whole picture there:
    // an image moved while painting would be left partly unpainted.
    void staysWholeOnTheScreenThroughWindowChanges()
    {
        Host host(QSize(1032, 776));
        QList<QPoint> paintedAt;
        // Notes the position at each paint of the image, to show that it was moved beforehand and
        // not during the paint.
        PaintWatcher watcher(host.image, [&] { paintedAt << host.image->pos(); });
        QVERIFY(host.Show());
        // The sizes shrink and grow, so the image moves in both directions along both axes.
        for (const QSize size : {QSize(831, 645), QSize(1280, 1000), QSize(831, 645), QSize(900, 700), QSize(700, 560),
                                 QSize(1280, 1000)}) {
            paintedAt.clear();
            // Resized from the platform's side, as the window manager resizes
            // it: Qt paints right after the resize event.
            host.window.windowHandle()->resize(size);
            const QPoint centred((size.width() - 600) / 2, (size.height() - 451) / 2);
            // A window of another size is painted anew.
            QTRY_VERIFY(!paintedAt.isEmpty());
            QCOMPARE(host.image->pos(), centred);
            // The screen may lag behind the paint, so the count is repeated until no pixel
            // differs.
            QTRY_COMPARE(PictureMismatchesOnScreen(host), 0);
            for (const QPoint place : paintedAt)
                QCOMPARE(place, centred);
        }
        QCOMPARE(host.image->HomeLeft(), 164);
        QCOMPARE(host.image->HomeTop(), 123);
    }

    void centresOnTheOuterWindowEvenInsideAChild()
    {
        // A framed window: its outer size, frame included, counts.
        QWidget window;
        window.resize(1032, 776);
        auto* client = new QWidget(&window);
        // The child starts 40 pixels lower, but the expected position takes no account of that: it
        // is half the difference to the outer window, used as a position within the child.
        client->setGeometry(0, 40, 1032, 736);
        auto* image = new TBoardImage(client);
        image->move(164, 123);
        image->Picture()->LoadFromData(HalvesJpeg(PhotoSize));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize outer = window.frameGeometry().size();
        // Without a frame the outer and inner sizes would be equal, and the test could not tell
        // which one is used.
        QVERIFY(outer != window.size());
        QTRY_COMPARE(image->pos(), QPoint((outer.width() - 600) / 2, (outer.height() - 451) / 2));
    }

    void staysAtItsPlaceWithoutCenterOnForm()
    {
        Host host(QSize(1032, 776));
        host.image->SetCenterOnForm(false);
        QVERIFY(host.Show());
        // The home position is recorded while painting, so from here on an unchanged place means
        // that a paint has left it alone.
        QTRY_VERIFY(host.image->HomeRecorded());
        QCOMPARE(host.image->pos(), QPoint(164, 123));
    }

    void drawsThePictureIntoItsRectangle_data()
    {
        QTest::addColumn<bool>("center");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<QRect>("pictureRect");
        QTest::newRow("top left") << false << false << QRect(0, 0, 600, 451);
        // (700 - 600) / 2 = 50 and (500 - 451) / 2 = 24, rounded down from 24.5.
        QTest::newRow("centred") << true << false << QRect(50, 24, 600, 451);
        QTest::newRow("stretched") << false << true << QRect(0, 0, 700, 500);
        QTest::newRow("stretched wins over centred") << true << true << QRect(0, 0, 700, 500);
    }

    void drawsThePictureIntoItsRectangle()
    {
        QFETCH(bool, center);
        QFETCH(bool, stretch);
        QFETCH(QRect, pictureRect);
        Host host(QSize(800, 600), QPoint(0, 0));
        TBoardImage* image = host.image;
        image->SetCenterOnForm(false);
        // Must come before the resize, otherwise the picture's size would replace the given one.
        image->SetAutoSize(false);
        image->resize(700, 500);
        image->SetCenter(center);
        image->SetStretch(stretch);
        QCOMPARE(image->PictureRect(), pictureRect);
        QVERIFY(host.Show());

        const QImage shot = host.window.grab().toImage();
        const QPoint topLeft = pictureRect.topLeft();
        const QPoint bottomRight = pictureRect.bottomRight();
        QCOMPARE(shot.pixelColor(topLeft), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(bottomRight), QColor(Qt::white));
        // The halves are scaled with the rectangle.
        const int middle = pictureRect.center().y();
        // Four pixels to either side of the border between the halves leave room for blending when
        // the picture is stretched: at a width of 700 the columns are 346 and 354.
        QCOMPARE(shot.pixelColor(pictureRect.left() + pictureRect.width() / 2 - 4, middle), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(pictureRect.left() + pictureRect.width() / 2 + 4, middle), QColor(Qt::white));
        // Where the picture does not fill the control, the pixel just outside its corner must show
        // the window. At the origin there is no such pixel above and to the left.
        if (pictureRect != image->rect()) {
            QCOMPARE(shot.pixelColor(bottomRight + QPoint(1, 1)), QColor(Qt::green));
            if (topLeft != QPoint(0, 0))
                QCOMPARE(shot.pixelColor(topLeft - QPoint(1, 1)), QColor(Qt::green));
        }
    }

    // Qt does not paint the background beneath a widget with this attribute, so it may be set only
    // if the picture covers every pixel of the control.
    void marksItselfOpaqueOnlyWhenThePictureCoversIt_data()
    {
        QTest::addColumn<QSize>("controlSize");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("opaque");
        QTest::newRow("picture size") << PhotoSize << false << false << true;
        // A picture larger than the control is cut off and still covers it completely.
        QTest::newRow("smaller control") << QSize(300, 200) << false << false << true;
        QTest::newRow("larger control") << QSize(700, 500) << false << false << false;
        QTest::newRow("larger control, stretched") << QSize(700, 500) << true << false << true;
        QTest::newRow("transparent") << PhotoSize << false << true << false;
        QTest::newRow("transparent, stretched") << QSize(700, 500) << true << true << false;
    }

    void marksItselfOpaqueOnlyWhenThePictureCoversIt()
    {
        QFETCH(QSize, controlSize);
        QFETCH(bool, stretch);
        QFETCH(bool, transparent);
        QFETCH(bool, opaque);
        TBoardImage image;
        image.SetAutoSize(false);
        image.resize(controlSize);
        image.SetStretch(stretch);
        image.SetTransparent(transparent);
        // Loaded last, so the new graphic has to take over the flags that were set before it
        // existed.
        image.Picture()->LoadFromData(HalvesJpeg(PhotoSize));
        QCOMPARE(image.testAttribute(Qt::WA_OpaquePaintEvent), opaque);
        QCOMPARE(image.Picture()->Graphic()->Transparent(), transparent);
    }

    void transparentLeavesTheKeyColourUndrawn()
    {
        // The bottom-left pixel is black: the black half shows the window beneath.
        Host host(QSize(800, 600), QPoint(0, 0));
        host.image->SetCenterOnForm(false);
        host.image->SetTransparent(true);
        QVERIFY(host.Show());
        // x = 10 lies in the black half and x = 590 in the white one.
        QCOMPARE(host.PixelAt(QPoint(10, 10)), QColor(Qt::green));
        QCOMPARE(host.PixelAt(QPoint(590, 10)), QColor(Qt::white));
    }

    void settingAFlagToItsValueDoesNotRepaint_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<bool>("current");
        QTest::newRow("Center") << QByteArray("Center") << false;
        QTest::newRow("Stretch") << QByteArray("Stretch") << false;
        QTest::newRow("Scale") << QByteArray("Scale") << true;
        QTest::newRow("Transparent") << QByteArray("Transparent") << false;
    }

    void settingAFlagToItsValueDoesNotRepaint()
    {
        QFETCH(QByteArray, property);
        QFETCH(bool, current);
        Host host(QSize(800, 600));
        QVERIFY(host.Show());
        PaintCounter counter(host.image);
        QTRY_VERIFY(host.image->HomeRecorded());
        // The first paint and the move to the centre can cause further paints. They are worked off
        // here so that the count starts from rest.
        QCoreApplication::processEvents();
        counter.Count = 0;

        // Set by name through Qt's property system, so one test serves all four flags.
        host.image->setProperty(property, current);
        QCoreApplication::processEvents();
        QCOMPARE(counter.Count, 0);

        host.image->setProperty(property, !current);
        QCOMPARE(host.image->property(property).toBool(), !current);
        // The opposite value must repaint, which also shows that the counter would have noticed a
        // paint above.
        QTRY_VERIFY(counter.Count > 0);
    }

    void mouseClicksDoNotMoveIt()
    {
        Host host(QSize(1032, 776));
        QVERIFY(host.Show());
        QTRY_COMPARE(host.image->pos(), QPoint(216, 162));
        QTest::mouseClick(host.image, Qt::LeftButton, {}, QPoint(20, 20));
        // A press and a release sent separately, besides the click, at another point of the image.
        QTest::mousePress(host.image, Qt::LeftButton, {}, QPoint(300, 200));
        QTest::mouseRelease(host.image, Qt::LeftButton, {}, QPoint(300, 200));
        QCoreApplication::processEvents();
        QCOMPARE(host.image->pos(), QPoint(216, 162));
        QCOMPARE(host.image->size(), PhotoSize);
        QCOMPARE(host.image->HomeLeft(), 164);
        QVERIFY(!host.image->Drawing());
        QVERIFY(reports.isEmpty());
    }

    void aDrawingFailureIsReportedAndDrawingIsRestored()
    {
        // A picture whose header is whole but whose scans are cut short.
        const QByteArray whole = HalvesJpeg(PhotoSize);
        Host host(QSize(800, 600), QPoint(0, 0));
        host.image->SetCenterOnForm(false);
        // The header is enough for the size, so loading succeeds. The missing data is noticed only
        // when the picture is decoded for drawing.
        host.image->Picture()->LoadFromData(whole.left(whole.size() / 2));
        QCOMPARE(host.image->size(), PhotoSize);
        QVERIFY(host.Show());
        QTRY_COMPARE(reports.size(), 1);
        QVERIFY(reports.first().startsWith("JPEG error #"));
        // The flag has to be reset even when drawing is left through an error.
        QVERIFY(!host.image->Drawing());

        // The program goes on: later paints draw, and report nothing new.
        host.image->Picture()->LoadFromData(whole);
        QTRY_COMPARE(host.PixelAt(QPoint(10, 10)), QColor(Qt::black));
        // Still the one report from the broken picture.
        QCOMPARE(reports.size(), 1);
    }

private:
    // The meta-object carries the name of the nearest class that declares Q_OBJECT, so a class
    // without it would report its base class here.
    static bool IsClassName(const TBoardImage& image)
    {
        return QByteArray(image.metaObject()->className()) == "TBoardImage";
    }
};

// Written out because QTEST_MAIN would create a plain application object instead of the reporting
// one. The application must exist before a test creates its first widget.
int main(int argc, char* argv[])
{
    ReportingApplication application(argc, argv);
    BoardImageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TBoardImage.moc"
