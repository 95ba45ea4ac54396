// The Setup program's main window through a user's session of window
// changes: restored, maximised, resized, moved, minimised and resized by its
// frame, one after the other. After each change the photograph stands whole
// at its centred place with the circles in their normal look, a popup opened
// by hovering a circle stands at its place for the photograph's new position,
// and a popup pinned before the changes stays where it was.

#include "CardFixture.h"
#include "DesktopFixture.h"

#include <QTest>

#include <functional>

namespace {

// Where a pointer rests between the changes: the screen's left edge, beside
// the photograph whatever the window's place, and over no window's title bar.
QPoint RestingPointer(DesktopSession& desktop)
{
    return QPoint(3, desktop.ScreenSize().height() / 2);
}

class WindowChanges
{
public:
    WindowChanges(DesktopSession& desktop, unsigned long window)
        : desktop_(desktop)
        , window_(window)
    {
    }

    // The title bar's maximise toggle, as a user double-clicks it.
    void ToggleMaximised()
    {
        const QRect outer = desktop_.OuterGeometry(window_);
        const int titleHeight = desktop_.FrameExtents(window_).top();
        desktop_.Click(QPoint(outer.center().x(), outer.top() + titleHeight / 2), 2);
        desktop_.MoveMouse(RestingPointer(desktop_));
    }

    void Resize(QSize client)
    {
        desktop_.Run("xdotool", {"windowsize", QString::number(window_), QString::number(client.width()),
                                 QString::number(client.height())});
    }

    void Move(QPoint outer)
    {
        desktop_.Run("xdotool",
                     {"windowmove", QString::number(window_), QString::number(outer.x()), QString::number(outer.y())});
    }

    // Minimises the window and brings it back when it has gone from the screen.
    bool MinimiseAndRestore()
    {
        desktop_.Run("xdotool", {"windowminimize", QString::number(window_)});
        if (!DesktopSession::WaitFor([&] { return desktop_.WindowState(window_).contains("_NET_WM_STATE_HIDDEN"); }))
            return false;
        desktop_.Activate(window_);
        return DesktopSession::WaitFor([&] { return !desktop_.WindowState(window_).contains("_NET_WM_STATE_HIDDEN"); });
    }

    // Drags the frame's bottom-right corner by `by` with the pointer, in
    // small steps as a hand moves.
    void DragCorner(QPoint by)
    {
        const QRect outer = desktop_.OuterGeometry(window_);
        const QPoint corner = outer.bottomRight() - QPoint(1, 1);
        desktop_.MoveMouse(corner);
        desktop_.Run("xdotool", {"mousedown", "1"});
        const int steps = 8;
        for (int step = 1; step <= steps; ++step)
            desktop_.MoveMouse(corner + by * step / steps);
        desktop_.Run("xdotool", {"mouseup", "1"});
        desktop_.MoveMouse(RestingPointer(desktop_));
    }

private:
    DesktopSession& desktop_;
    unsigned long window_;
};

struct Change {
    QString name;
    // Makes the change; false when the window manager did not go along.
    std::function<bool(WindowChanges&, DesktopSession&, unsigned long)> make;
    // A group whose popup opens for the first time after this change, placed
    // for the photograph's position at that moment.
    const Card::Group* opens = nullptr;
};

bool ClientSizeBecomes(DesktopSession& desktop, unsigned long window, QSize size)
{
    return DesktopSession::WaitFor([&] { return desktop.ClientGeometry(window).size() == size; });
}

bool Maximised(DesktopSession& desktop, unsigned long window, bool maximised)
{
    return DesktopSession::WaitFor([&] { return desktop.IsMaximized(window) == maximised; });
}

QList<Change> SessionOfChanges()
{
    const auto toggle = [](bool maximised) {
        return [maximised](WindowChanges& changes, DesktopSession& desktop, unsigned long window) {
            changes.ToggleMaximised();
            return Maximised(desktop, window, maximised);
        };
    };
    const auto resize = [](QSize size) {
        return [size](WindowChanges& changes, DesktopSession& desktop, unsigned long window) {
            changes.Resize(size);
            return ClientSizeBecomes(desktop, window, size);
        };
    };
    const auto minimiseAndRestore = [](bool maximised) {
        return [maximised](WindowChanges& changes, DesktopSession& desktop, unsigned long window) {
            return changes.MinimiseAndRestore() && Maximised(desktop, window, maximised);
        };
    };
    return {
        {"start (maximised)", [](WindowChanges&, DesktopSession&, unsigned long) { return true; }, &Card::Clock},
        {"restore", toggle(false), &Card::Bias},
        {"maximise", toggle(true), &Card::AutoRts},
        {"restore again", toggle(false), &Card::Echo},
        {"resize to 900 x 700", resize(QSize(900, 700)), &Card::Protocol},
        {"move to 60,40",
         [](WindowChanges& changes, DesktopSession& desktop, unsigned long window) {
             changes.Move(QPoint(60, 40));
             return DesktopSession::WaitFor([&] { return desktop.ClientGeometry(window).topLeft() == QPoint(60, 40); });
         }},
        {"resize to 700 x 560", resize(QSize(700, 560))},
        {"maximise again", toggle(true)},
        {"minimise and restore", minimiseAndRestore(true)},
        {"restore a third time", toggle(false)},
        {"drag the frame's corner",
         [](WindowChanges& changes, DesktopSession& desktop, unsigned long window) {
             const QSize before = desktop.ClientGeometry(window).size();
             changes.DragCorner(QPoint(150, 100));
             return ClientSizeBecomes(desktop, window, before + QSize(150, 100));
         }},
        {"minimise and restore when not maximised", minimiseAndRestore(false)},
    };
}

// A popup's outer rectangle at `place`, kept on the screen as the program
// keeps it: moved back to the left or top edge, or to the right or bottom one.
QPoint KeptOnScreen(QPoint place, QSize outer, QSize screen)
{
    const auto keep = [](int start, int length, int room) {
        return start < 0 ? 0 : start + length > room ? room - length : start;
    };
    return QPoint(keep(place.x(), outer.width(), screen.width()), keep(place.y(), outer.height(), screen.height()));
}

} // namespace

class WindowChangesOnDesktopTest : public QObject
{
    Q_OBJECT

    QImage photo = Card::Photograph();

    // The photograph's top left on the screen: centred on the window's
    // outer size, in the client area below the menu bar.
    QPoint ExpectedOrigin(DesktopSession& desktop, unsigned long window, const QImage& shot)
    {
        const QRect client = desktop.ClientGeometry(window);
        const QSize outer = desktop.OuterGeometry(window).size();
        const int top = ClientAreaTop(shot, client);
        if (top < 0)
            return QPoint(-1, -1);
        return QPoint(client.left() + (outer.width() - Card::PhotoSize.width()) / 2,
                      top + (outer.height() - Card::PhotoSize.height()) / 2);
    }

    // Points at `group`'s circle on the photograph at `origin`; the place
    // where its popup appeared, invalid when none did.
    QRect PopupOnHover(DesktopSession& desktop, const SetupProgram& program, QPoint origin, const Card::Group& group)
    {
        desktop.MoveMouse(origin + group.circle.center());
        const unsigned long popup = desktop.FindWindow(group.title, 10000);
        if (!popup)
            return {};
        const QRect place = desktop.OuterGeometry(popup);
        // Moving away closes it again.
        desktop.MoveMouse(RestingPointer(desktop));
        return DesktopSession::WaitFor([&] { return !IsShown(desktop, program, popup); }) ? place : QRect();
    }

private slots:
    void photographStaysWholeThroughTheChanges_data()
    {
        QTest::addColumn<QString>("windowManager");
        QTest::newRow("openbox") << "openbox";
        QTest::newRow("icewm") << "icewm";
    }

    void photographStaysWholeThroughTheChanges()
    {
        QFETCH(QString, windowManager);
        QCOMPARE(photo.size(), Card::PhotoSize);
        DesktopSession desktop;
        QVERIFY2(desktop.Start(QSize(1280, 1024), windowManager), qPrintable(desktop.Error()));
        const SetupProgram program = StartSetup(desktop, HelpWindow::Close);
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));
        const unsigned long window = program.mainWindow;
        desktop.MoveMouse(RestingPointer(desktop));

        // A popup pinned at the start stays where it is through every change.
        QImage shot = desktop.Screenshot("e2e-window-changes-start");
        const QPoint startOrigin = ExpectedOrigin(desktop, window, shot);
        desktop.Click(startOrigin + Card::TermA.center());
        const unsigned long pinned = desktop.FindWindow(Card::Termination.title, 10000);
        QVERIFY(pinned != 0);
        desktop.MoveMouse(RestingPointer(desktop));
        const QRect pinnedPlace = desktop.OuterGeometry(pinned);

        WindowChanges changes(desktop, window);
        QRect clockPlace;
        const QString artifact = "e2e-window-changes-" + windowManager + "-%1";
        int number = 0;
        for (const Change& change : SessionOfChanges()) {
            const QString step = QString("after \"%1\" under %2").arg(change.name, windowManager);
            QVERIFY2(change.make(changes, desktop, window), qPrintable(step + ": the window manager did not go along"));

            // The photograph whole at its place, outside its circles and the
            // pinned popup; three circles of groups not lit in their normal look.
            QPoint origin;
            int mismatches = -1;
            int circleMismatches = -1;
            const bool whole = DesktopSession::WaitFor(
                [&] {
                    shot = desktop.Screenshot(artifact.arg(++number));
                    origin = ExpectedOrigin(desktop, window, shot);
                    mismatches = Card::PhotographMismatches(shot, photo, origin, {desktop.OuterGeometry(pinned)});
                    circleMismatches = 0;
                    for (const QRect& circle : {Card::CommProtA, Card::ClockB, Card::Bias4})
                        circleMismatches += Card::NormalLookMismatches(shot, photo, origin, circle);
                    return mismatches == 0 && circleMismatches == 0;
                },
                5000);
            QVERIFY2(whole, qPrintable(QString("%1: %2 pixels of the photograph at (%3, %4) and %5 of three circles "
                                               "differ (window %6)")
                                           .arg(step)
                                           .arg(mismatches)
                                           .arg(origin.x())
                                           .arg(origin.y())
                                           .arg(circleMismatches)
                                           .arg(Describe(desktop.OuterGeometry(window)))));
            QCOMPARE(desktop.OuterGeometry(pinned), pinnedPlace);

            // A popup opened for the first time stands at its panel's place
            // moved as far as the photograph has moved; the clock's popup,
            // opened at the start, shows again where it was.
            const QRect client = desktop.ClientGeometry(window);
            const QPoint boardMoved = origin - QPoint(client.left(), ClientAreaTop(shot, client)) - Card::BoardHome;
            if (change.opens) {
                const QRect place = PopupOnHover(desktop, program, origin, *change.opens);
                QVERIFY2(place.isValid(),
                         qPrintable(step + ": the " + change.opens->title + " popup did not come and go"));
                const QPoint expected =
                    KeptOnScreen(change.opens->panel.topLeft() + boardMoved, place.size(), desktop.ScreenSize());
                QVERIFY2(place.topLeft() == expected,
                         qPrintable(QString("%1: the %2 popup stands at %3, not at (%4, %5)")
                                        .arg(step, change.opens->title, Describe(place))
                                        .arg(expected.x())
                                        .arg(expected.y())));
                if (change.opens == &Card::Clock)
                    clockPlace = place;
            }
            QCOMPARE(PopupOnHover(desktop, program, origin, Card::Clock), clockPlace);
        }

        // The window manager's close request for the main window itself:
        // Alt+F4 closes whichever window is active when the window manager
        // reads the key, and a popup pinned beside the main window can be
        // that window (seen once in a sanitizer run under openbox).
        QVERIFY2(EndSetup(desktop, program), qPrintable(desktop.ProgramOutput(*program.process)));
    }
};

QTEST_MAIN(WindowChangesOnDesktopTest)
#include "e2e_WindowChanges.moc"
