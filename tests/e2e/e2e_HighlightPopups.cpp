// The highlight circles of the Setup program on a real desktop: hovering a
// circle opens its group's popup window at the place the definition gives,
// moving away closes it, a click pins it with the group in the hot look, and
// moving from the circle onto the window keeps it open.

#include "CardFixture.h"
#include "DesktopFixture.h"

#include <QTest>

#include <algorithm>

namespace {

using Card::ClockA;
using Card::ClockB;
using Card::ClockPanel;
using Card::PopupClient;
using Card::TermA;
using Card::TermPanel;

bool Near(QRgb got, QRgb want)
{
    return std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                     std::abs(qBlue(got) - qBlue(want))})
           <= 2;
}

} // namespace

class HighlightPopupsOnDesktopTest : public QObject
{
    Q_OBJECT

    DesktopSession desktop;
    QProcess* program = nullptr;
    unsigned long mainWindow = 0;
    QPoint boardOrigin; // the photograph's top left on the screen
    QPoint panelOffset; // how far the popups move with the board image
    QPoint blank;       // a spot of the main window away from every circle

    QPoint OnScreen(const QRect& circle) const { return boardOrigin + circle.center(); }
    bool Shown(unsigned long window) { return desktop.WindowsOf(program->processId()).contains(window); }

private slots:
    void initTestCase()
    {
        QVERIFY2(desktop.Start(QSize(1280, 1024)), qPrintable(desktop.Error()));
        const SetupProgram started = StartSetup(desktop, HelpWindow::Close);
        program = started.process;
        mainWindow = started.mainWindow;
        QVERIFY2(mainWindow != 0, qPrintable("no Setup window: " + desktop.ProgramOutput(*program)));

        boardOrigin = BoardOrigin(desktop, mainWindow);
        QVERIFY(boardOrigin.x() >= 0);
        panelOffset = BoardOffset(desktop, mainWindow);
        const QRect client = desktop.ClientGeometry(mainWindow);
        blank = QPoint(client.left() + 20, client.bottom() - 20);
        desktop.MoveMouse(blank);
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

    // Hovering opens the window at the panel's place moved by the board's
    // offset, sized on the panel; moving away closes it; hovering again
    // shows the same window at the same place.
    void hoverOpensAndLeavingCloses()
    {
        desktop.MoveMouse(OnScreen(ClockA));
        const unsigned long popup = desktop.FindWindow("CLKX1/CLKX4", 10000);
        QVERIFY2(popup != 0, qPrintable(desktop.ProgramOutput(*program)));
        const QMargins frame = desktop.FrameExtents(popup);
        const QRect expected(ClockPanel.topLeft() + panelOffset, PopupClient(ClockPanel).grownBy(frame));
        // At its place and size from its first appearance on.
        QCOMPARE(desktop.OuterGeometry(popup), expected);
        QCOMPARE(desktop.ClientGeometry(popup).size(), PopupClient(ClockPanel));

        desktop.MoveMouse(blank);
        QVERIFY(DesktopSession::WaitFor([&] { return !Shown(popup); }));

        // Qt gives the window a new system window each time it is shown again.
        desktop.MoveMouse(OnScreen(ClockB));
        const unsigned long again = desktop.FindWindow("CLKX1/CLKX4", 10000);
        QVERIFY(again != 0);
        QCOMPARE(desktop.OuterGeometry(again), expected);
        desktop.MoveMouse(blank);
        QVERIFY(DesktopSession::WaitFor([&] { return !Shown(again); }));
    }

    // A click pins the window: it stays when the pointer leaves, and the
    // group's circles show the hot look with its white core line while the
    // window is active.
    void clickPinsWithTheGroupHot()
    {
        desktop.Click(OnScreen(ClockA));
        const unsigned long popup = desktop.FindWindow("CLKX1/CLKX4", 10000);
        QVERIFY(popup != 0);
        // Pixel (14, 1) lies on the white core line: the hot look makes it
        // white blended towards yellow, whatever the photograph shows there.
        const QPoint coreA = boardOrigin + ClockA.topLeft() + QPoint(14, 1);
        const QPoint coreB = boardOrigin + ClockB.topLeft() + QPoint(14, 1);
        QImage shot;
        const bool hot = DesktopSession::WaitFor([&] {
            shot = desktop.Screenshot("highlight-popup-pinned");
            return Near(shot.pixel(coreA), qRgb(255, 255, 198)) && Near(shot.pixel(coreB), qRgb(255, 255, 153));
        });
        QVERIFY2(hot, qPrintable(QString("core pixels %1 and %2")
                                     .arg(QColor(shot.pixel(coreA)).name(), QColor(shot.pixel(coreB)).name())));

        // Leaving the circle and hovering another one: by the time the other
        // window shows, the leave has been handled, and the pinned one stayed.
        desktop.MoveMouse(blank);
        desktop.MoveMouse(OnScreen(TermA));
        const unsigned long term = desktop.FindWindow("Port Termination", 10000);
        QVERIFY(term != 0);
        QVERIFY(Shown(popup));
        desktop.MoveMouse(blank);
        QVERIFY(DesktopSession::WaitFor([&] { return !Shown(term); }));
        QVERIFY(Shown(popup));
    }

    // Moving from the circle onto its window keeps the window open: its Next
    // button can be pressed, which closes it and opens the next group
    // ("&Port Termination" is the last entry, so the first one).
    void movingOntoTheWindowKeepsIt()
    {
        desktop.MoveMouse(OnScreen(TermA));
        const unsigned long term = desktop.FindWindow("Port Termination", 10000);
        QVERIFY(term != 0);
        QCOMPARE(desktop.OuterGeometry(term).topLeft(), TermPanel.topLeft() + panelOffset);
        QCOMPARE(desktop.ClientGeometry(term).size(), PopupClient(TermPanel));
        const QRect client = desktop.ClientGeometry(term);
        const QSize size = PopupClient(TermPanel);
        const QPoint next = client.topLeft() + QPoint((size.width() - 58) / 2 + 29, size.height() - 44 + 12);
        desktop.MoveMouse(next);
        desktop.Click(next);
        const unsigned long protocol = desktop.FindWindow("Communication Protocol", 10000);
        QVERIFY(protocol != 0);
        QVERIFY(DesktopSession::WaitFor([&] { return !Shown(term); }));
        desktop.Screenshot("e2e-highlight-next");
    }
};

QTEST_MAIN(HighlightPopupsOnDesktopTest)
#include "e2e_HighlightPopups.moc"
