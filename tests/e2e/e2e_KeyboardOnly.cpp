// The program used with the keyboard alone on a real desktop: the pointer
// never moves. The arrows walk the board's six groups, Enter opens each
// group's popup, Tab reaches a jumper, Space sets it, and Escape goes back to
// the board; the screen shows every change.

#include "CardFixture.h"
#include "DesktopFixture.h"
#include "Pictures.h"

#include <QTest>

namespace {

// A group's first enabled jumper (two Tabs from the panel: the selector comes
// first) and what Space changes on it, in the popup's client area: a point
// under the cap before, and a point that shows `after` afterwards.
struct GroupCase {
    const char* caption;
    QPoint jumper;
    QPoint capBefore;
    QPoint pointAfter;
    QRgb after;
};

// Two-pin jumpers: the middle of the picture, between the pins, is the cap's
// colour while closed and the base's while open. Three-pin jumpers: a point
// under the left half of the cap and one under the right half.
const QPoint TwoPinMiddle(17, 9);
const QPoint LeftCap(8, 3);
const QPoint RightCap(35, 3);

const GroupCase Groups[] = {
    // jsRight; Space opens it, and the group moves all five caps to the left.
    {"Communication Protocol", {180, 20}, RightCap, LeftCap, Maroon},
    {"Auto RTS", {178, 21}, TwoPinMiddle, TwoPinMiddle, Grey},
    {"Echo", {166, 53}, TwoPinMiddle, TwoPinMiddle, Grey},
    {"Bias", {179, 11}, TwoPinMiddle, TwoPinMiddle, Grey},
    // X1 (jsLeft) to X4 (jsRight).
    {"CLKX1/CLKX4", {139, 23}, LeftCap, RightCap, Maroon},
    {"Port Termination", {163, 39}, TwoPinMiddle, TwoPinMiddle, Grey},
};

// Both black and white pixels along the top edge of `rect` in `shot`: the
// focus frame, which does not rely on colour.
bool FramedInBlackAndWhite(const QImage& shot, QRect rect)
{
    bool black = false, white = false;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        black |= shot.pixel(x, rect.top()) == qRgb(0, 0, 0);
        white |= shot.pixel(x, rect.top()) == qRgb(255, 255, 255);
    }
    return black && white;
}

} // namespace

class KeyboardOnlyTest : public QObject
{
    Q_OBJECT

    static unsigned long ActiveWindow(DesktopSession& desktop)
    {
        return desktop.Run("xdotool", {"getactivewindow"}).trimmed().toULong();
    }

    // "x:640 y:512": where the pointer is, without the window under it.
    static QString PointerPlace(DesktopSession& desktop)
    {
        return desktop.Run("xdotool", {"getmouselocation"}).section(' ', 0, 1);
    }

    static bool BecomesActive(DesktopSession& desktop, unsigned long window)
    {
        return DesktopSession::WaitFor([&] { return ActiveWindow(desktop) == window; });
    }

    // The active window once it is the one titled `title`; 0 when none becomes active.
    static unsigned long ActiveWindowTitled(DesktopSession& desktop, const QString& title)
    {
        unsigned long active = 0;
        DesktopSession::WaitFor([&] {
            active = ActiveWindow(desktop);
            return desktop.Run("xdotool", {"getwindowname", QString::number(active)}).trimmed() == title;
        });
        return desktop.Run("xdotool", {"getwindowname", QString::number(active)}).trimmed() == title ? active : 0;
    }

private slots:
    void everyGroupSetFromTheKeyboard()
    {
        DesktopSession desktop;
        QVERIFY2(desktop.Start(), qPrintable(desktop.Error()));
        // The pointer rests in a corner from before the start and stays there.
        const SetupProgram started = StartSetup(desktop, HelpWindow::Keep);
        QVERIFY2(started.mainWindow != 0, qPrintable(desktop.ProgramOutput(*started.process)));
        const QString pointer = PointerPlace(desktop);
        QProcess& program = *started.process;
        const unsigned long window = started.mainWindow;

        // The help window comes up with the focus; Enter presses its Start
        // button, which opens the first group's popup with the focus in it.
        // Escape puts the popup away and the board has the focus on that group.
        const unsigned long help = started.helpWindow;
        QVERIFY(BecomesActive(desktop, help));
        desktop.Key("Return");
        QVERIFY(ActiveWindowTitled(desktop, Groups[0].caption) != 0);
        desktop.Key("Escape");
        QVERIFY(BecomesActive(desktop, window));

        // Both circles of the group are framed.
        const QPoint board = BoardOrigin(desktop, window);
        QVERIFY(board.x() >= 0);
        QVERIFY2(DesktopSession::WaitFor([&] {
                     const QImage shot = desktop.Screenshot("e2e-keyboard-board-focus");
                     return FramedInBlackAndWhite(shot, Card::CommProtA.translated(board))
                            && FramedInBlackAndWhite(shot, Card::CommProtB.translated(board));
                 }),
                 "no focus frame around the Communication Protocol circles");

        for (const GroupCase& group : Groups) {
            const QString name = QString("e2e-keyboard-%1").arg(QString(group.caption).remove('/').remove(' '));
            desktop.Key("Return");
            const unsigned long popup = ActiveWindowTitled(desktop, group.caption);
            QVERIFY2(popup != 0, group.caption);
            const QPoint jumper = desktop.ClientGeometry(popup).topLeft() + group.jumper;
            QVERIFY2(DesktopSession::WaitFor([&] {
                         return desktop.Screenshot(name + "-before").pixel(jumper + group.capBefore) == Maroon;
                     }),
                     group.caption);

            desktop.Key("Tab");
            desktop.Key("Tab");
            desktop.Key("space");
            QVERIFY2(DesktopSession::WaitFor([&] {
                         const QImage shot = desktop.Screenshot(name + "-after");
                         return shot.pixel(jumper + group.pointAfter) == group.after
                                && shot.pixel(jumper + group.capBefore) != Maroon;
                     }),
                     group.caption);

            // Escape puts the popup away and the board has the focus again;
            // Right goes on to the next group.
            desktop.Key("Escape");
            QVERIFY2(DesktopSession::WaitFor([&] { return !desktop.WindowsOf(program.processId()).contains(popup); }),
                     group.caption);
            QVERIFY2(BecomesActive(desktop, window), group.caption);
            desktop.Key("Right");
        }

        QCOMPARE(PointerPlace(desktop), pointer);
        desktop.Key("alt+F4");
        QVERIFY(DesktopSession::WaitFor([&] { return program.state() == QProcess::NotRunning; }));
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_MAIN(KeyboardOnlyTest)
#include "e2e_KeyboardOnly.moc"
