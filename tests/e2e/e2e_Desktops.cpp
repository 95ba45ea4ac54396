// The Setup program under the window managers of the desktops people use
// (XFCE's, GNOME's and KDE's, besides openbox and icewm), each started as a
// new user meets it: the main window maximised with the photograph centred,
// Start in the help window opening the first popup at its place and size,
// a hover popup at its place, a popup kept by moving onto it closing when
// the pointer leaves through its caption, popups without taskbar entries,
// standing above the main window, and every popup's caption drawn whole in
// each of the program's languages.

#include "CardFixture.h"
#include "DesktopFixture.h"
#include "TextsFixture.h"

#include <QImage>
#include <QProcess>
#include <QTest>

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

// A rectangle of the screen as it shows now.
QImage Grab(DesktopSession& desktop, const QRect& area)
{
    const QString geometry = QString("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
    const Command shot = desktop.RunOnDisplay("import", {"-window", "root", "-crop", geometry, "+repage", "png:-"});
    return QImage::fromData(shot.bytes, "PNG").convertToFormat(QImage::Format_RGB32);
}

// `area` once the window manager has drawn it after a change: unlike
// `before` and the same in two screenshots in a row; null when it did not settle.
QImage Settled(DesktopSession& desktop, const QRect& area, const QImage& before = {})
{
    QImage last;
    QImage settled;
    DesktopSession::WaitFor([&] {
        const QImage shot = Grab(desktop, area);
        if (!shot.isNull() && shot == last && shot != before)
            settled = shot;
        last = shot;
        return !settled.isNull();
    });
    return settled;
}

// The caption bar of `window`: its frame above the client area.
QRect CaptionBar(DesktopSession& desktop, unsigned long window)
{
    const QRect client = desktop.ClientGeometry(window);
    const QRect outer = desktop.OuterGeometry(window);
    return QRect(outer.left(), outer.top(), outer.width(), client.top() - outer.top());
}

// How wide a caption is drawn on a bar: from the first to the last column
// where the bar with the caption differs from the same bar with a blank
// caption. The faint edges of the letters, which a letter drawn a fraction
// of a pixel further on may lose, are left out.
int CaptionWidth(const QImage& captioned, const QImage& blank)
{
    const auto differs = [&](int x, int y) {
        const QRgb a = captioned.pixel(x, y);
        const QRgb b = blank.pixel(x, y);
        return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 96;
    };
    int first = -1;
    int last = -1;
    for (int x = 0; x < captioned.width(); ++x) {
        for (int y = 0; y < captioned.height(); ++y) {
            if (differs(x, y)) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// A popup's caption as the window manager draws it at the popup's size, and
// whole: on the popup's bar made wide enough for it. Each is measured
// against the same bar with a blank caption. The popup is left at its size,
// with the blank caption.
struct CaptionWidths {
    int drawn = 0;
    int whole = 0;
    // The bar with the caption at the popup's size and enlarged.
    QImage drawnBar;
    QImage wholeBar;
    QString error;
};

CaptionWidths Failed(const QString& error)
{
    CaptionWidths widths;
    widths.error = error;
    return widths;
}

CaptionWidths MeasureCaption(DesktopSession& desktop, unsigned long popup)
{
    const QString id = QString::number(popup);
    const QSize size = desktop.ClientGeometry(popup).size();
    const QRect bar = CaptionBar(desktop, popup);
    const QRect wideBar = bar.adjusted(0, 0, 300, 0);
    if (!QRect(QPoint(0, 0), desktop.ScreenSize()).contains(wideBar))
        return Failed("the enlarged popup's caption bar " + Describe(wideBar) + " leaves the screen");
    // Resized, the window's frame stays with its top left corner where it was.
    const auto resized = [&](QSize client, const QRect& area) {
        const QImage before = Grab(desktop, area);
        desktop.Run("xdotool", {"windowsize", id, QString::number(client.width()), QString::number(client.height())});
        if (!DesktopSession::WaitFor([&] { return desktop.ClientGeometry(popup).size() == client; })
            || CaptionBar(desktop, popup) != area)
            return QImage();
        return Settled(desktop, area, before);
    };
    const QImage captioned = Settled(desktop, bar);
    const QImage wideCaptioned = resized(size + QSize(300, 0), wideBar);
    if (captioned.isNull() || wideCaptioned.isNull())
        return Failed("the popup did not show its caption at its size and enlarged by 300 pixels");
    desktop.Run("xdotool", {"set_window", "--name", " ", id});
    const QImage wideBlank = Settled(desktop, wideBar, wideCaptioned);
    if (wideBlank.isNull())
        return Failed("the enlarged popup's bar with a blank caption was not drawn");
    const QImage blank = resized(size, bar);
    if (blank.isNull())
        return Failed("the popup's bar with a blank caption was not drawn at its size");
    CaptionWidths widths;
    widths.drawn = CaptionWidth(captioned, blank);
    widths.whole = CaptionWidth(wideCaptioned, wideBlank);
    widths.drawnBar = captioned;
    widths.wholeBar = wideCaptioned;
    return widths;
}

// A group's entry in the Settings menu, whose caption less its accelerator
// is the caption of the group's popup.
struct GroupEntry {
    const Card::Group* group;
    const char* entry;
};
// clang-format off
const GroupEntry GroupEntries[] = {
    {&Card::Protocol, "&Communication Protocol"}, {&Card::AutoRts, "&Auto RTS"}, {&Card::Echo, "&Echo"},
    {&Card::Bias, "&Bias"},                       {&Card::Clock, "C&LKX1/CLKX4"}, {&Card::Termination, "&Port Termination"},
};
// clang-format on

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
        const QString left =
            LeaveThroughFrame(desktop, program, popup, {QPoint(client.center().x(), (outer.top() + client.top()) / 2)},
                              QPoint(client.center().x(), outer.top() - 3));
        QVERIFY2(left.isEmpty(), qPrintable(left));
        QVERIFY(EndSetup(desktop, program));
    }
    // Where a window manager leaves a caption too little room whatever the
    // program asks for, the caption is left out. icewm's theme puts a button
    // to lower the window beside the caption of every window with a title,
    // which with its title font leaves the protocol group's caption some
    // 180 of its 203 pixels in English, and the French termination caption
    // 165 of 187. xfwm4 keeps a button to roll the
    // window up beside the close box: the French protocol caption lacks 3
    // pixels. icewm 3.3 draws no caption at all on the French Echo popup once
    // it has been resized, so that caption's whole width is not known there.
    // KWin is not checked: Breeze, its decoration, keeps the window
    // menu's button left of the caption and a maximise button beside the
    // close box of every window the user may resize (KWin reads no Motif
    // hints of a window that names its type), which leaves the clock, the
    // termination and the protocol captions some 80 to 120 pixels.
    void captionsDrawnWhole_data()
    {
        QTest::addColumn<QString>("windowManager");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("leftOut");
        const QStringList protocol = {"&Communication Protocol"};
        for (const QString language : {"en", "de", "fr"}) {
            const QByteArray name = language.toUtf8();
            const char* row = name.constData();
            QTest::addRow("openbox, %s", row) << "openbox" << language << QStringList();
            QTest::addRow("icewm, %s", row)
                << "icewm" << language
                << (language == "fr" ? protocol + QStringList{"&Port Termination", "&Echo"} : protocol);
            QTest::addRow("xfwm4, %s", row) << "xfwm4" << language << (language == "fr" ? protocol : QStringList());
            QTest::addRow("mutter, %s", row) << "mutter" << language << QStringList();
        }
    }

    // The caption is the only place a popup names its group: every popup's
    // caption is drawn whole at the popup's size, in each of the program's
    // languages, as wide as on a bar wide enough for it.
    void captionsDrawnWhole()
    {
        QFETCH(QString, windowManager);
        QFETCH(QString, language);
        QFETCH(QStringList, leftOut);
        const ProgramTexts texts(language);
        QVERIFY(language == "en" || texts.Loaded());
        const auto own = [&](const char* context, const char* source) {
            const QString translated = texts.Own(context, source);
            return translated.isEmpty() ? QString(source) : translated;
        };
        DesktopSession desktop;
        if (language != "en")
            desktop.SetLocale(QString("%1_%2.UTF-8").arg(language, language.toUpper()));
        QVERIFY2(desktop.Start(QSize(1280, 1024), windowManager), qPrintable(desktop.Error()));
        // The French "&Écho" is chosen by a key the keyboard lacks. xdotool
        // would bind it to a spare key for the one press, which the program
        // may read before it has learnt the binding: the key gets a spare
        // key of its own before the program starts.
        desktop.Run("xmodmap", {"-e", "keycode 248 = eacute Eacute"});
        const SetupProgram program =
            StartSetup(desktop, HelpWindow::Close, own("THelpForm", "Instructions for Settings utility"));
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));

        const QString menuKey = Accelerator(own("TBoardHighlight", "&Settings"));
        QStringList cut;
        for (const GroupEntry& item : GroupEntries) {
            if (leftOut.contains(item.entry))
                continue;
            const QString entry = own("CardDefinition", item.entry);
            Card::Group group = *item.group;
            group.title = QString(entry).remove('&');
            const QString letter = Accelerator(entry);
            const QString key = letter == "é" ? "eacute" : letter;
            const unsigned long popup = OpenFromSettingsMenu(desktop, program, group, key, menuKey);
            QVERIFY2(popup, qPrintable("no popup \"" + group.title + "\""));
            const CaptionWidths widths = MeasureCaption(desktop, popup);
            QVERIFY2(widths.error.isEmpty(), qPrintable(group.title + ": " + widths.error));
            QVERIFY2(widths.whole > 0, qPrintable(group.title + ": no caption drawn on the wide bar"));
            // Drawn at another place, a caption may gain or lose a faint
            // column at either end.
            if (widths.drawn < widths.whole - 2) {
                cut << QString("\"%1\" %2 px of %3").arg(group.title).arg(widths.drawn).arg(widths.whole);
                const QString name =
                    QString(SETUP_ARTIFACT_DIR "/captions-%1-%2-%3-").arg(windowManager, language).arg(cut.size());
                widths.drawnBar.save(name + "drawn.png");
                widths.wholeBar.save(name + "whole.png");
            }
            desktop.Close(popup);
            QVERIFY(DesktopSession::WaitFor([&] { return !IsShown(desktop, program, popup); }));
        }
        QVERIFY2(cut.isEmpty(), qPrintable("captions drawn cut: " + cut.join(", ")));
        QVERIFY(EndSetup(desktop, program));
    }
};

QTEST_MAIN(DesktopsTest)
#include "e2e_Desktops.moc"
