// The communication protocol popup on a real desktop: opened from the
// Settings menu, a click on one protocol jumper moves the caps of all five.

#include "CardFixture.h"
#include "DesktopFixture.h"
#include "Pictures.h"

#include <QTest>

namespace {

// Where each of the five jumpers stands in the popup's client area (the panel
// is at its top left), and two points of each: one under the cap only when it
// joins the left pins (RS-232), one only when it joins the right pins.
const QPoint FirstJumper(180, 20);
const int JumperPitch = 18;
const QPoint LeftCapPoint(8, 3);
const QPoint RightCapPoint(35, 3);

// "L" or "R" for each jumper whose cap the screenshot shows on that side, "?"
// where it shows neither or both.
QString CapSides(const QImage& shot, QPoint client)
{
    QString sides;
    for (int i = 0; i < 5; ++i) {
        const QPoint jumper = client + FirstJumper + QPoint(0, JumperPitch * i);
        const bool left = shot.pixel(jumper + LeftCapPoint) == Maroon;
        const bool right = shot.pixel(jumper + RightCapPoint) == Maroon;
        sides += left == right ? '?' : (left ? 'L' : 'R');
    }
    return sides;
}

} // namespace

class ProtocolJumpersOnDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void oneClickMovesAllFiveCaps()
    {
        DesktopSession desktop;
        QVERIFY2(desktop.Start(), qPrintable(desktop.Error()));
        const SetupProgram started = StartSetup(desktop, HelpWindow::Close);
        QVERIFY2(started.mainWindow != 0, qPrintable(desktop.ProgramOutput(*started.process)));
        QProcess& program = *started.process;
        const unsigned long window = started.mainWindow;

        desktop.Activate(window);
        desktop.Key("alt+s");
        desktop.Key("c");
        const unsigned long popup = desktop.FindWindow("Communication Protocol");
        QVERIFY2(popup != 0, "no Communication Protocol popup after Settings, Communication Protocol");
        const QPoint client = desktop.ClientGeometry(popup).topLeft();
        // The panel's place in the definition, moved with the board image.
        QCOMPARE(desktop.OuterGeometry(popup).topLeft(), Card::ComProtPanel.topLeft() + BoardOffset(desktop, window));
        QCOMPARE(desktop.ClientGeometry(popup).size(), Card::PopupClient(Card::ComProtPanel));

        QString sides;
        const auto showsCaps = [&](const QString& wanted, const QString& shotName) {
            return DesktopSession::WaitFor([&] {
                sides = CapSides(desktop.Screenshot(shotName), client);
                return sides == wanted;
            });
        };
        QVERIFY2(showsCaps("RRRRR", "e2e-protocol-jumpers-first-entry"), qPrintable(sides));

        // jsRight -> open, which the group turns into RS-232 for all five.
        desktop.Click(client + FirstJumper + QPoint(0, 2 * JumperPitch) + QPoint(21, 9));
        QVERIFY2(showsCaps("LLLLL", "e2e-protocol-jumpers-after-click"), qPrintable(sides));

        desktop.Click(client + FirstJumper + QPoint(21, 9));
        QVERIFY2(showsCaps("RRRRR", "e2e-protocol-jumpers-after-second-click"), qPrintable(sides));

        // Ended by the window manager's close request for the main window
        // itself, not by Alt+F4, which closes whichever window is active:
        // here the pinned protocol popup may be.
        QVERIFY2(EndSetup(desktop, started), qPrintable(desktop.ProgramOutput(program)));
    }
};

QTEST_MAIN(ProtocolJumpersOnDesktopTest)
#include "e2e_ProtocolJumpers.moc"
