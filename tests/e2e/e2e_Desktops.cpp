// The Setup program under the window managers of the desktops people use
// (XFCE's, GNOME's and KDE's, besides openbox and icewm), each started as a
// new user meets it: the main window maximised with the photograph centred,
// Start in the help window opening the first popup at its place and size,
// a hover popup at its place, a popup kept by moving onto it closing when
// the pointer leaves through its caption, and popups without taskbar
// entries, standing above the main window.

#include "CardFixture.h"
#include "DesktopFixture.h"

#include <QImage>
#include <QProcess>
#include <QTest>

Q_DECLARE_METATYPE(Card::Group)

namespace {

// The popup's frame stands at the group's panel moved by the board's offset.
QString Misplaced(DesktopSession& desktop, const SetupProgram& program, unsigned long popup, const QRect& panel)
{
    const QPoint expected = panel.topLeft() + BoardOffset(desktop, program.mainWindow);
    const QRect outer = desktop.OuterGeometry(popup);
    if (outer.topLeft() == expected)
        return {};
    return QString("the popup stands at %1, its frame expected at %2,%3")
        .arg(Describe(outer))
        .arg(expected.x())
        .arg(expected.y());
}

// Kept out of the taskbar and the pager, and above the main window.
QString Unlisted(DesktopSession& desktop, const SetupProgram& program, unsigned long popup)
{
    const QStringList state = desktop.WindowState(popup);
    if (!state.contains("_NET_WM_STATE_SKIP_TASKBAR") || !state.contains("_NET_WM_STATE_SKIP_PAGER"))
        return "popup states: " + state.join(' ');
    const QList<unsigned long> stacking = desktop.StackingOrder();
    if (stacking.indexOf(popup) < stacking.indexOf(program.mainWindow))
        return "the popup stands below the main window";
    return {};
}

// The columns of `bar` (a title bar on `shot`) in [from, to) that hold ink
// of the caption: pixels far from the bar's own colour at its left end.
QList<int> InkColumns(const QImage& shot, const QRect& bar, int from, int to)
{
    const QRgb ground = shot.pixel(bar.left() + 2, bar.center().y());
    const auto far = [&](QRgb pixel) {
        return qAbs(qRed(pixel) - qRed(ground)) + qAbs(qGreen(pixel) - qGreen(ground))
                   + qAbs(qBlue(pixel) - qBlue(ground))
               > 150;
    };
    QList<int> columns;
    for (int x = bar.left() + from; x < bar.left() + to; ++x) {
        for (int y = bar.top(); y <= bar.bottom(); ++y) {
            if (far(shot.pixel(x, y))) {
                columns << x;
                break;
            }
        }
    }
    return columns;
}

// The width of the caption's ink: from the first inked column to the last
// one before a gap wider than a word's space (the title buttons stand further off).
int CaptionInkWidth(const QList<int>& columns)
{
    if (columns.isEmpty())
        return 0;
    int last = columns.first();
    for (int column : columns) {
        if (column - last > 12)
            break;
        last = column;
    }
    return last - columns.first() + 1;
}

// The caption bar of `window`: from the top of its frame to its client area.
QRect CaptionBar(DesktopSession& desktop, unsigned long window)
{
    const QRect client = desktop.ClientGeometry(window);
    const QRect outer = desktop.OuterGeometry(window);
    return QRect(client.left(), outer.top(), client.width(), client.top() - outer.top());
}

} // namespace

class DesktopsTest : public QObject
{
    Q_OBJECT

private slots:
    void popupsAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("windowManager");
        QTest::newRow("openbox") << "openbox";
        QTest::newRow("icewm") << "icewm";
        QTest::newRow("xfwm4") << "xfwm4";
        QTest::newRow("mutter") << "mutter";
        QTest::newRow("kwin") << "kwin_x11";
    }

    void comesUpOnFreshDesktops_data() { popupsAtTheirPlaces_data(); }

    // Started as soon as its desktop has started, as a session starts it, the
    // program comes up as a user meets it (maximised, activated, the help
    // window shown), on each of ten fresh desktops.
    void comesUpOnFreshDesktops()
    {
        QFETCH(QString, windowManager);
        for (int start = 1; start <= 10; ++start) {
            DesktopSession desktop;
            QVERIFY2(desktop.Start(QSize(1280, 1024), windowManager), qPrintable(desktop.Error()));
            const SetupProgram program = StartSetup(desktop, HelpWindow::Keep);
            QVERIFY2(program.mainWindow,
                     qPrintable(QString("desktop %1: %2").arg(start).arg(desktop.ProgramOutput(*program.process))));
        }
    }

    // Five fresh starts; in each the first popup opened by Start, then a
    // popup opened by pointing at a circle, stand at their places from
    // their first appearance on.
    void popupsAtTheirPlaces()
    {
        QFETCH(QString, windowManager);
        DesktopSession desktop;
        QVERIFY2(desktop.Start(QSize(1280, 1024), windowManager), qPrintable(desktop.Error()));
        for (int run = 1; run <= 5; ++run) {
            const SetupProgram program = StartSetup(desktop, HelpWindow::Keep);
            QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));
            QVERIFY2(PhotographCentred(desktop, program, "desktops-" + windowManager),
                     qPrintable(QString("run %1: the photograph is not centred").arg(run)));
            const QPoint board = BoardOrigin(desktop, program.mainWindow);

            desktop.Activate(program.helpWindow);
            desktop.Key("Return");
            const unsigned long first = desktop.FindWindow(Card::Protocol.title, 10000);
            QVERIFY(first);
            QVERIFY(DesktopSession::WaitFor([&] { return desktop.ActiveWindow() == first; }));
            QVERIFY2(Misplaced(desktop, program, first, Card::Protocol.panel).isEmpty(),
                     qPrintable(QString("run %1, Start: ").arg(run)
                                + Misplaced(desktop, program, first, Card::Protocol.panel)));
            QCOMPARE(desktop.ClientGeometry(first).size(), Card::PopupClient(Card::ComProtPanel));
            QVERIFY2(Unlisted(desktop, program, first).isEmpty(), qPrintable(Unlisted(desktop, program, first)));
            desktop.Key("Escape");
            QVERIFY(DesktopSession::WaitFor([&] { return !IsShown(desktop, program, first); }));

            desktop.MoveMouse(board + Card::Clock.circle.center());
            const unsigned long hover = desktop.FindWindow(Card::Clock.title, 10000);
            QVERIFY(hover);
            QVERIFY2(Misplaced(desktop, program, hover, Card::Clock.panel).isEmpty(),
                     qPrintable(QString("run %1, hover: ").arg(run)
                                + Misplaced(desktop, program, hover, Card::Clock.panel)));
            QVERIFY2(Unlisted(desktop, program, hover).isEmpty(), qPrintable(Unlisted(desktop, program, hover)));
            QVERIFY(DesktopSession::WaitFor([&] { return desktop.ActiveWindow() == hover; }));
            QVERIFY(EndSetup(desktop, program));
        }
    }

    // Under mutter the frame window reaches 8 pixels above the caption it
    // draws (a border for resizing): the pointer leaves there, 3 pixels above.
    void leavingThroughTheCaptionCloses_data() { popupsAtTheirPlaces_data(); }

    // A popup kept by moving onto it stays while the pointer crosses its
    // caption bar and closes once the pointer leaves above it.
    void leavingThroughTheCaptionCloses()
    {
        QFETCH(QString, windowManager);
        DesktopSession desktop;
        QVERIFY2(desktop.Start(QSize(1280, 1024), windowManager), qPrintable(desktop.Error()));
        const SetupProgram program = StartSetup(desktop, HelpWindow::Close);
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));
        QVERIFY2(PhotographCentred(desktop, program, "desktops-" + windowManager), "the photograph is not centred");
        const QPoint board = BoardOrigin(desktop, program.mainWindow);
        desktop.MoveMouse(board + Card::Clock.circle.center());
        const unsigned long popup = desktop.FindWindow(Card::Clock.title, 10000);
        QVERIFY(popup);
        QVERIFY(DesktopSession::WaitFor([&] { return desktop.ActiveWindow() == popup; }));
        const QRect client = desktop.ClientGeometry(popup);
        const QRect outer = desktop.OuterGeometry(popup);
        QVERIFY(client.top() - outer.top() >= 2);
        desktop.MoveMouse(client.center());
        desktop.MoveMouse(QPoint(client.center().x(), (outer.top() + client.top()) / 2));
        QVERIFY(!DesktopSession::WaitFor([&] { return !IsShown(desktop, program, popup); }, 1000));
        desktop.MoveMouse(QPoint(client.center().x(), outer.top() - 3));
        QVERIFY2(DesktopSession::WaitFor([&] { return !IsShown(desktop, program, popup); }, 5000),
                 "the popup stayed after the pointer left it");
        QVERIFY(EndSetup(desktop, program));
    }
    void captionsDrawnWhole_data()
    {
        QTest::addColumn<Card::Group>("group");
        QTest::addColumn<QString>("letter");
        QTest::newRow("Communication Protocol") << Card::Protocol << "c";
        QTest::newRow("CLKX1/CLKX4") << Card::Clock << "l";
        QTest::newRow("Port Termination") << Card::Termination << "p";
    }

    // The caption is the only place a popup names its group: KWin draws it
    // as wide as it draws the same caption on the main window's wide title
    // bar, not shortened with an ellipsis.
    void captionsDrawnWhole()
    {
        QFETCH(Card::Group, group);
        QFETCH(QString, letter);
        DesktopSession desktop;
        QVERIFY2(desktop.Start(QSize(1280, 1024), "kwin_x11"), qPrintable(desktop.Error()));
        const SetupProgram program = StartSetup(desktop, HelpWindow::Close);
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));

        const QRect mainBar = CaptionBar(desktop, program.mainWindow);
        desktop.Run("xdotool", {"set_window", "--name", group.title, QString::number(program.mainWindow)});
        int whole = 0;
        QVERIFY(DesktopSession::WaitFor([&] {
            const QImage shot = desktop.Screenshot("captions-kwin-whole");
            whole = CaptionInkWidth(InkColumns(shot, mainBar, mainBar.width() / 4, mainBar.width() * 3 / 4));
            return whole > 0;
        }));
        desktop.Run("xdotool", {"set_window", "--name", "Setup", QString::number(program.mainWindow)});

        const unsigned long popup = OpenFromSettingsMenu(desktop, program, group, letter);
        QVERIFY(popup);
        const QRect bar = CaptionBar(desktop, popup);
        int drawn = 0;
        DesktopSession::WaitFor(
            [&] {
                const QImage shot = desktop.Screenshot("captions-kwin-popup");
                drawn = CaptionInkWidth(InkColumns(shot, bar, 0, bar.width()));
                return drawn >= whole - 2;
            },
            5000);
        // Breeze, KWin's decoration, keeps 47 px on the left for the window
        // menu's button (blank: the program has no icon) and some 75 px on
        // the right for maximise and close, whatever the Motif hints say, for
        // any closeable window the user may resize.
        QEXPECT_FAIL("", "KWin keeps the window menu and maximise buttons in a popup's caption bar", Continue);
        QVERIFY2(drawn >= whole - 2,
                 qPrintable(QString("the caption's ink is %1 px wide, %2 px when drawn whole").arg(drawn).arg(whole)));
        QVERIFY(EndSetup(desktop, program));
    }
};

QTEST_MAIN(DesktopsTest)
#include "e2e_Desktops.moc"
