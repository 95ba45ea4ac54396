// The Setup program on a dense screen: a 2560 x 2048 display with Qt's
// scaling at 2, as on a laptop at 200 %. Everything keeps its place in
// pixels, and the photograph, its circles and the jumpers are drawn from the
// screen's device pixels: nothing is an enlarged 600 x 451 picture.

#include "CardFixture.h"
#include "DenseScreen.h"
#include "DesktopFixture.h"
#include "Pictures.h"

#include <QSet>
#include <QTest>

#include <cstdlib>

namespace {

const int Ratio = 2;
const QSize ScreenSize(2560, 2048);

// How many pixels of `area` of the screenshot differ from `expected`
// (compared by colour: a screenshot carries its own colour space).
int Differences(const QImage& shot, const QRect& area, const QImage& expected)
{
    int differences = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            differences += shot.pixel(area.topLeft() + QPoint(x, y)) != expected.pixel(x, y);
    return differences;
}

} // namespace

class DenseScreenOnDesktopTest : public QObject
{
    Q_OBJECT

    DesktopSession desktop;
    QProcess* program = nullptr;
    unsigned long mainWindow = 0;
    QPoint clientOrigin; // the main window's client area below the menu bar, in device pixels
    QPoint boardOrigin;  // the photograph's top left on the screen, in device pixels
    QImage large;

private slots:
    void initTestCase()
    {
        // The photograph for dense screens, committed beside the card photograph.
        large = Card::Photograph(Ratio);
        QCOMPARE(large.size(), Card::PhotoSize * Ratio);
        // The program started from here takes the scaling from its environment.
        qputenv("QT_SCALE_FACTOR", QByteArray::number(Ratio));
        QVERIFY2(desktop.Start(ScreenSize), qPrintable(desktop.Error()));
        const SetupProgram started = StartSetup(desktop, HelpWindow::Close);
        program = started.process;
        mainWindow = started.mainWindow;
        QVERIFY2(mainWindow != 0, qPrintable("no Setup window: " + desktop.ProgramOutput(*program)));

        // The board image stands centred on the window's outer size in
        // pixels; the window manager measures in device pixels.
        const QRect outer = desktop.OuterGeometry(mainWindow);
        const QRect client = desktop.ClientGeometry(mainWindow);
        const int top = ClientAreaTop(desktop.Screenshot("e2e-dense-start"), client);
        QVERIFY(top >= 0);
        const QSize outerPixels = outer.size() / Ratio;
        const QPoint boardLeftTop((outerPixels.width() - Card::PhotoSize.width()) / 2,
                                  (outerPixels.height() - Card::PhotoSize.height()) / 2);
        clientOrigin = QPoint(client.left(), top);
        boardOrigin = clientOrigin + boardLeftTop * Ratio;
        desktop.MoveMouse(QPoint(client.left() + 20, client.bottom() - 20));
    }

    void cleanupTestCase()
    {
        if (program && program->state() != QProcess::NotRunning) {
            desktop.Activate(mainWindow);
            desktop.Key("alt+F4");
            QVERIFY(DesktopSession::WaitFor([&] { return program->state() == QProcess::NotRunning; }));
            QCOMPARE(program->exitCode(), 0);
        }
    }

    // Every device pixel of the photograph on the screen is the large
    // photograph's, and ClockA shows the tint over 58 x 38 of them.
    void photographAndCirclesAreDrawnFromDevicePixels()
    {
        // The window manager's frame is measured in device pixels, so the
        // outer size in pixels may be rounded either way: the photograph
        // stands at the expected place or one pixel beside it.
        int mismatches = -1;
        QImage shot;
        const bool shown = DesktopSession::WaitFor([&] {
            shot = desktop.Screenshot("e2e-dense-photograph");
            for (int dy : {0, -Ratio, Ratio}) {
                for (int dx : {0, -Ratio, Ratio}) {
                    mismatches =
                        Card::PhotographMismatches(shot, large, boardOrigin + QPoint(dx, dy), {}, {.ratio = Ratio});
                    if (mismatches == 0) {
                        boardOrigin += QPoint(dx, dy);
                        return true;
                    }
                }
            }
            return false;
        });
        QVERIFY2(shown, qPrintable(QString("%1 device pixels of the photograph near (%2, %3) differ")
                                       .arg(mismatches)
                                       .arg(boardOrigin.x())
                                       .arg(boardOrigin.y())));

        const QRect clock = InDevicePixels(Card::ClockA, Ratio);
        const QImage expected = Card::NormalLook(large.copy(clock));
        QCOMPARE(Differences(shot, clock.translated(boardOrigin), expected), 0);
    }

    // The clock popup opens at its place in pixels, sized on its panel: the
    // window manager's frame, measured in device pixels, is taken as half as
    // many pixels (a frame of an odd number of device pixels may move the
    // window by one device pixel). Inside it, the clock jumper covers 86 x 36
    // device pixels with its pins where the doubled measures put them, only
    // in the jumper's own colours, with curved edges finer than 2 x 2 blocks.
    void jumperIsDrawnFromDevicePixels()
    {
        desktop.Click(boardOrigin + InDevicePixels(Card::ClockA, Ratio).center());
        const unsigned long popup = desktop.FindWindow("CLKX1/CLKX4", 10000);
        QVERIFY2(popup != 0, qPrintable(desktop.ProgramOutput(*program)));
        const QPoint panelOffset = (boardOrigin - clientOrigin) / Ratio - Card::BoardHome;
        const QPoint expected = (Card::ClockPanel.topLeft() + panelOffset) * Ratio;
        QPoint at;
        const bool placed = DesktopSession::WaitFor(
            [&] {
                at = desktop.OuterGeometry(popup).topLeft();
                return std::abs(at.x() - expected.x()) <= 1 && std::abs(at.y() - expected.y()) <= 1;
            },
            5000);
        QVERIFY2(placed, qPrintable(QString("the popup's frame is at (%1, %2), not (%3, %4)")
                                        .arg(at.x())
                                        .arg(at.y())
                                        .arg(expected.x())
                                        .arg(expected.y())));
        QCOMPARE(desktop.ClientGeometry(popup).size(), Card::PopupClient(Card::ClockPanel) * Ratio);

        const QRect place =
            InDevicePixels(Card::ClockJumper, Ratio).translated(desktop.ClientGeometry(popup).topLeft());
        QImage jumper;
        const bool drawn = DesktopSession::WaitFor([&] {
            jumper = desktop.Screenshot("e2e-dense-popup").copy(place);
            return BoundsOf(jumper, Yellow) == InDevicePixels(Card::ClockPins, Ratio);
        });
        QVERIFY2(drawn, qPrintable(QString("pins within %1,%2 %3x%4")
                                       .arg(BoundsOf(jumper, Yellow).x())
                                       .arg(BoundsOf(jumper, Yellow).y())
                                       .arg(BoundsOf(jumper, Yellow).width())
                                       .arg(BoundsOf(jumper, Yellow).height())));
        const QSet<QRgb> colours = ColoursOf(jumper);
        QVERIFY2(colours.size() <= 5, qPrintable(QString("%1 colours").arg(colours.size())));
        for (QRgb own : {Black, Grey, Maroon, Yellow})
            QVERIFY(colours.contains(own));
        bool finer = false;
        for (int y = 0; y < jumper.height(); y += Ratio)
            for (int x = 0; x < jumper.width(); x += Ratio)
                finer = finer || jumper.pixel(x, y) != jumper.pixel(x + 1, y)
                        || jumper.pixel(x, y) != jumper.pixel(x, y + 1)
                        || jumper.pixel(x, y) != jumper.pixel(x + 1, y + 1);
        QVERIFY(finer);
    }
};

QTEST_MAIN(DenseScreenOnDesktopTest)
#include "e2e_DenseScreen.moc"
