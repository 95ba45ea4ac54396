// A group's popup as a dialog behaves on real window managers: Escape with
// the selector's list or the text's menu open closes that alone, and the
// next Escape puts the popup away; the popup may be moved, resized and
// closed, but the window manager offers neither minimise nor maximise, and
// a double click on its caption or a request to minimise leaves it as it was.

#include "CardFixture.h"
#include "DesktopFixture.h"

#include <QTest>

namespace {

// What a user opens over the popup before pressing Escape.
enum class Opener { SelectorList, TextMenu };

struct EscapeCase {
    const Card::Group* group;
    const char* letter;
    Opener opener;
};

// Opens the selector's list with a click on its arrow, or the text box's
// menu with a right click in the text; returns the list's or menu's window.
unsigned long OpenOverPopup(DesktopSession& desktop, const SetupProgram& program, unsigned long popup,
                            const EscapeCase& item)
{
    const QRect client = desktop.ClientGeometry(popup);
    if (item.opener == Opener::SelectorList) {
        const QRect box = item.group->selector;
        const QPoint arrow = client.topLeft() + QPoint(box.right() - 8, box.center().y());
        return NewWindowAfter(desktop, program, [&] { desktop.Click(arrow); });
    }
    // The text box ends 50 pixels above the bottom of the client area.
    const QPoint text = client.topLeft() + QPoint(client.width() / 2, client.height() - 60);
    return NewWindowAfter(desktop, program, [&] {
        desktop.MoveMouse(text);
        desktop.Run("xdotool", {"click", "3"});
    });
}

QStringList AllowedActions(DesktopSession& desktop, unsigned long window)
{
    const QString output = desktop.Run("xprop", {"-id", QString::number(window), "_NET_WM_ALLOWED_ACTIONS"});
    QStringList actions = output.section('=', 1).split(',', Qt::SkipEmptyParts);
    for (QString& action : actions)
        action = action.trimmed();
    return actions;
}

} // namespace

class PopupKeysAndFrameTest : public QObject
{
    Q_OBJECT

    static void WindowManagers()
    {
        QTest::addColumn<QString>("windowManager");
        QTest::newRow("openbox") << "openbox";
        QTest::newRow("icewm") << "icewm";
    }

private slots:
    void escapeClosesAnOpenListOrMenuFirst_data() { WindowManagers(); }

    void escapeClosesAnOpenListOrMenuFirst()
    {
        QFETCH(QString, windowManager);
        DesktopSession desktop;
        QVERIFY2(desktop.Start(QSize(1280, 1024), windowManager), qPrintable(desktop.Error()));
        const SetupProgram program = StartSetup(desktop, HelpWindow::Close);
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));
        const QPoint corner(desktop.ScreenSize().width() - 10, desktop.ScreenSize().height() - 10);

        const EscapeCase cases[] = {
            {&Card::Bias, "b", Opener::SelectorList},
            {&Card::AutoRts, "a", Opener::SelectorList},
            {&Card::Termination, "p", Opener::TextMenu},
        };
        for (const EscapeCase& item : cases) {
            const QByteArray name = item.group->title.toUtf8();
            const unsigned long popup = OpenFromSettingsMenu(desktop, program, *item.group, item.letter);
            QVERIFY2(popup, name);
            const unsigned long opened = OpenOverPopup(desktop, program, popup, item);
            QVERIFY2(opened, name);

            // The first Escape closes the list or menu; the popup stays with the focus.
            desktop.Key("Escape");
            QVERIFY2(DesktopSession::WaitFor([&] { return !IsShown(desktop, program, opened); }), name);
            QVERIFY2(IsShown(desktop, program, popup), name);
            QVERIFY2(desktop.ActiveWindow() == popup, name);

            // The next one puts the popup away, back to the board. The
            // pointer leaves first: where the popup stood it may rest on a circle.
            desktop.MoveMouse(corner);
            desktop.Key("Escape");
            QVERIFY2(DesktopSession::WaitFor([&] { return !IsShown(desktop, program, popup); }), name);
            QVERIFY2(DesktopSession::WaitFor([&] { return desktop.ActiveWindow() == program.mainWindow; }), name);
        }
    }

    void neitherMaximisedNorMinimised_data() { WindowManagers(); }

    void neitherMaximisedNorMinimised()
    {
        QFETCH(QString, windowManager);
        DesktopSession desktop;
        QVERIFY2(desktop.Start(QSize(1280, 1024), windowManager), qPrintable(desktop.Error()));
        const SetupProgram program = StartSetup(desktop, HelpWindow::Close);
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));
        unsigned long popup = OpenFromSettingsMenu(desktop, program, Card::Bias, "b");
        QVERIFY(popup);

        // What the window manager offers for it, in its buttons and its menu:
        // at the first show, and for the new native window that Qt makes when
        // the closed popup is shown again.
        const auto offersCloseBoxOnly = [&](unsigned long window) {
            const QStringList actions = AllowedActions(desktop, window);
            const QString offered = actions.join(' ');
            QVERIFY2(actions.contains("_NET_WM_ACTION_MOVE") && actions.contains("_NET_WM_ACTION_RESIZE")
                         && actions.contains("_NET_WM_ACTION_CLOSE"),
                     qPrintable(offered));
            for (const char* action :
                 {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_MINIMIZE"})
                QVERIFY2(!actions.contains(action), qPrintable(offered));
            QVERIFY(desktop.WindowState(window).contains("_NET_WM_STATE_SKIP_TASKBAR"));
        };
        offersCloseBoxOnly(popup);
        if (QTest::currentTestFailed())
            return;
        desktop.Close(popup);
        QVERIFY(DesktopSession::WaitFor([&] { return !IsShown(desktop, program, popup); }));
        popup = OpenFromSettingsMenu(desktop, program, Card::Bias, "b");
        QVERIFY(popup);
        offersCloseBoxOnly(popup);
        if (QTest::currentTestFailed())
            return;

        // A double click on the caption. The window manager handles the
        // clicks before the request to activate the main window that
        // follows them, so once that is done a maximised popup would show.
        const QRect outer = desktop.OuterGeometry(popup);
        const QRect client = desktop.ClientGeometry(popup);
        desktop.Click(QPoint(client.center().x(), (outer.top() + client.top()) / 2), 2);
        desktop.Activate(program.mainWindow);
        QVERIFY(desktop.ActiveWindow() == program.mainWindow);
        desktop.Screenshot("e2e-popup-caption-double-click");
        QVERIFY2(!desktop.IsMaximized(popup), qPrintable(desktop.WindowState(popup).join(' ')));
        QCOMPARE(desktop.OuterGeometry(popup), outer);

        // A request to minimise it, as a taskbar or a key binding sends it,
        // then one to move it: once it has moved, the window manager has
        // handled the first. (Activating a window would show a minimised
        // popup again.)
        const QString id = QString::number(popup);
        const QPoint moved = outer.topLeft() + QPoint(20, 10);
        desktop.Run("xdotool", {"windowminimize", id});
        desktop.Run("xdotool", {"windowmove", id, QString::number(moved.x()), QString::number(moved.y())});
        QVERIFY(DesktopSession::WaitFor([&] { return desktop.ClientGeometry(popup).topLeft() != client.topLeft(); }));
        QVERIFY(IsShown(desktop, program, popup));
        QVERIFY2(!desktop.WindowState(popup).contains("_NET_WM_STATE_HIDDEN"),
                 qPrintable(desktop.WindowState(popup).join(' ')));
        QCOMPARE(desktop.OuterGeometry(popup).size(), outer.size());
    }
};

QTEST_MAIN(PopupKeysAndFrameTest)
#include "e2e_PopupKeysAndFrame.moc"
