// The popup windows of the Setup program as a user meets them on real
// window managers: each appears once, at its place and with its size, on
// every start; a popup kept open by moving onto it closes when the pointer
// leaves it, whichever way; it is one grey surface with its panel; only the
// main window is listed in the taskbar; the Settings menu marks the pinned
// group alone.

#include "CardFixture.h"
#include "DesktopFixture.h"

#include <QProcess>
#include <QTest>

#include <algorithm>

namespace {

const QString ProtocolTitle = "Communication Protocol";
// The protocol panel's place and size in the definition, and the client
// size of its popup window.
const QRect ProtocolPanel = Card::ComProtPanel;
const QSize ProtocolClient = Card::PopupClient(Card::ComProtPanel);
using Card::ClockA;
const QString ClockTitle = "CLKX1/CLKX4";

// Whether `shot` shows anything but the background `ground` in `area`.
bool ShowsSomething(const QImage& shot, const QRect& area, QRgb ground)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            const int difference =
                std::max({std::abs(qRed(pixel) - qRed(ground)), std::abs(qGreen(pixel) - qGreen(ground)),
                          std::abs(qBlue(pixel) - qBlue(ground))});
            if (difference > 24)
                return true;
        }
    }
    return false;
}

} // namespace

class PopupWindowsOnDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void startPlacesTheFirstPopup_data()
    {
        QTest::addColumn<QString>("windowManager");
        QTest::newRow("openbox") << "openbox";
        QTest::newRow("icewm") << "icewm";
    }

    // Start in the help window opens the protocol popup: on ten fresh starts
    // its frame stands at the panel's place moved by the board's offset, its
    // client area and smallest size are the panel's, from its first
    // appearance on; it is kept out of the taskbar.
    void startPlacesTheFirstPopup()
    {
        QFETCH(QString, windowManager);
        DesktopSession desktop;
        QVERIFY2(desktop.Start(QSize(1280, 1024), windowManager), qPrintable(desktop.Error()));
        for (int run = 1; run <= 10; ++run) {
            const SetupProgram program = StartSetup(desktop, HelpWindow::Keep);
            QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));
            desktop.Activate(desktop.FindWindow(HelpTitle));
            desktop.Key("Return");
            const unsigned long popup = desktop.FindWindow(ProtocolTitle, 10000);
            QVERIFY2(popup, qPrintable(desktop.ProgramOutput(*program.process)));
            // It takes the focus, as the group's panel does inside it.
            QVERIFY(DesktopSession::WaitFor([&] { return desktop.ActiveWindow() == popup; }));

            const QRect outer = desktop.OuterGeometry(popup);
            const QRect expected(ProtocolPanel.topLeft() + BoardOffset(desktop, program.mainWindow),
                                 ProtocolClient.grownBy(desktop.FrameExtents(popup)));
            const QString where = QString("run %1: the popup stands at %2, expected at %3")
                                      .arg(run)
                                      .arg(Describe(outer), Describe(expected));
            QVERIFY2(outer == expected, qPrintable(where));
            QCOMPARE(desktop.ClientGeometry(popup).size(), ProtocolClient);
            QCOMPARE(desktop.MinimumSize(popup), ProtocolClient);
            const QStringList state = desktop.WindowState(popup);
            QVERIFY2(state.contains("_NET_WM_STATE_SKIP_TASKBAR") && state.contains("_NET_WM_STATE_SKIP_PAGER"),
                     qPrintable(state.join(' ')));
            QVERIFY(!desktop.WindowState(program.mainWindow).contains("_NET_WM_STATE_SKIP_TASKBAR"));
            QVERIFY2(EndSetup(desktop, program), qPrintable(desktop.ProgramOutput(*program.process)));
        }
    }

    void leavingThroughTheFrameCloses_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("caption bar") << "caption";
        QTest::newRow("bottom edge, pixel by pixel") << "bottom";
    }

    // Moving from the circle onto its popup keeps the popup until the
    // pointer leaves it; the window's own frame still counts as the window.
    void leavingThroughTheFrameCloses()
    {
        QFETCH(QString, way);
        DesktopSession desktop;
        QVERIFY2(desktop.Start(), qPrintable(desktop.Error()));
        const SetupProgram program = StartSetup(desktop, HelpWindow::Close);
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));
        const QPoint board = BoardOrigin(desktop, program.mainWindow);
        QVERIFY(board.x() >= 0);

        desktop.MoveMouse(board + ClockA.center());
        const unsigned long popup = desktop.FindWindow(ClockTitle, 10000);
        QVERIFY(popup);
        QVERIFY(DesktopSession::WaitFor([&] { return desktop.ActiveWindow() == popup; }));
        const QRect client = desktop.ClientGeometry(popup);
        const QRect outer = desktop.OuterGeometry(popup);

        QList<QPoint> inside;
        QPoint outside;
        if (way == "caption") {
            QVERIFY(client.top() - outer.top() >= 2);
            inside << QPoint(client.center().x(), (outer.top() + client.top()) / 2);
            outside = QPoint(client.center().x(), outer.top() - 3);
        } else {
            for (int y = client.bottom() - 2; y <= outer.bottom(); ++y)
                inside << QPoint(client.center().x(), y);
            outside = QPoint(client.center().x(), outer.bottom() + 1);
        }
        const QString left = LeaveThroughFrame(desktop, program, popup, inside, outside);
        QVERIFY2(left.isEmpty(), qPrintable(left));
        QVERIFY(EndSetup(desktop, program));
    }

    // The popup is one grey surface with its panel; the Settings menu marks
    // the pinned group's entry, and no other entry shows a check box.
    void greyPopupAndTheMenuMarkingThePinnedGroup()
    {
        DesktopSession desktop;
        QVERIFY2(desktop.Start(), qPrintable(desktop.Error()));
        const SetupProgram program = StartSetup(desktop, HelpWindow::Keep);
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));
        desktop.Activate(desktop.FindWindow(HelpTitle));
        desktop.Key("Return");
        const unsigned long popup = desktop.FindWindow(ProtocolTitle, 10000);
        QVERIFY(popup);
        QVERIFY(DesktopSession::WaitFor([&] { return desktop.ActiveWindow() == popup; }));

        // Left of the Previous button lies the window's own background; the
        // panel's lies at its right edge, beside its jumpers.
        const QRect client = desktop.ClientGeometry(popup);
        const QPoint windowGround = client.topLeft() + QPoint(2, ProtocolClient.height() - 30);
        const QPoint panelGround = client.topLeft() + QPoint(ProtocolPanel.width() - 3, ProtocolPanel.height() - 3);
        const QImage shot = desktop.Screenshot("e2e-popup-grey");
        QCOMPARE(QColor(shot.pixel(windowGround)).name(), QColor(shot.pixel(panelGround)).name());
        QVERIFY(QColor(shot.pixel(windowGround)) != QColor(Qt::white));

        desktop.Activate(program.mainWindow);
        const QList<unsigned long> before = desktop.WindowsOf(program.process->processId());
        desktop.Key("alt+s");
        unsigned long menu = 0;
        QVERIFY(DesktopSession::WaitFor([&] {
            for (unsigned long window : desktop.WindowsOf(program.process->processId())) {
                if (!before.contains(window))
                    menu = window;
            }
            return menu != 0;
        }));
        const QRect menuArea = desktop.ClientGeometry(menu);
        const QImage menuShot = desktop.Screenshot("settings-menu-pinned");
        // Six entries in equal rows; the check marks stand in the first 20
        // pixels, on the row's own ground (the first row is highlighted).
        const int rowHeight = menuArea.height() / 6;
        for (int row = 0; row < 6; ++row) {
            const QRect checkArea(menuArea.left() + 4, menuArea.top() + row * rowHeight + 3, 16, rowHeight - 6);
            const QRgb ground = menuShot.pixel(menuArea.right() - 4, checkArea.center().y());
            QVERIFY2(ShowsSomething(menuShot, checkArea, ground) == (row == 0), qPrintable(QString("row %1").arg(row)));
        }
        // The open menu holds the keyboard until it has gone.
        desktop.Key("Escape");
        QVERIFY(DesktopSession::WaitFor([&] { return !IsShown(desktop, program, menu); }));
        QVERIFY(EndSetup(desktop, program));
    }
};

QTEST_MAIN(PopupWindowsOnDesktopTest)
#include "e2e_PopupWindows.moc"
