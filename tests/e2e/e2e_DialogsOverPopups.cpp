// The program's dialogs on real desktops with popups pinned over their
// place: the save dialog and the print preview show whole, pixel for pixel
// as they show without any popup, and the popups come back where they were
// when the dialog has gone. Stay-on-top popups would otherwise stand over
// the dialog, with buttons and close boxes that do nothing while it is up.
//
// The print preview needs a printer: the test starts a print server of its
// own as root; elsewhere only the save dialog is looked at.

#include "CardFixture.h"
#include "DesktopFixture.h"
#include "PlanFixture.h"
#include "PrintServer.h"

#include <QTest>

#include <optional>

#include <unistd.h>

namespace {

// The pixels in which two pictures of one size differ.
int Differing(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

// Pixels a dialog may show differently from one screenshot to the next: its
// text cursor blinks, and the preview's page says the minute it was made.
constexpr int Flicker = 400;
// And from one showing to the next: besides, a slow program (a sanitizer
// build) may draw the name field's selection in the inactive colour a
// while after the window manager activated the dialog (about 1800 pixels).
// The smallest popup alone covers over 23000.
constexpr int Unlike = 5000;

// What the screen shows of `window` with its frame once it has drawn itself
// and stopped changing: the same in three screenshots in a row, for a slow
// program (a sanitizer build) may pause between parts of its first
// picture; a null picture when it did not settle. A compositing window
// manager (mutter) shows black where a window has not drawn yet, and a
// slow program's dialog may stay half drawn for several screenshots; a
// drawn dialog has hardly any pure black.
QImage SettledPicture(DesktopSession& desktop, unsigned long window, const QString& name)
{
    constexpr int Alike = 3;
    QImage last;
    int alike = 0;
    DesktopSession::WaitFor(
        [&] {
            const QImage now = desktop.Screenshot(name).copy(desktop.DecorationGeometry(window));
            const bool drawn = Share(now, now.rect(), qRgb(0, 0, 0)) < 0.05;
            const bool same = !last.isNull() && now.size() == last.size() && Differing(now, last) <= Flicker;
            alike = drawn && same ? alike + 1 : 0;
            last = now;
            return alike == Alike - 1;
        },
        60000);
    return alike == Alike - 1 ? last : QImage();
}

struct PlanDialog {
    QString name; // for screenshots and messages
    QString title;
    std::function<unsigned long(DesktopSession&, const SetupProgram&)> open;
};

unsigned long OpenSaveDialog(DesktopSession& desktop, const SetupProgram& program)
{
    if (!ChooseFromFileMenu(desktop, program, "a"))
        return 0;
    const unsigned long dialog = desktop.FindWindow(SaveTitle);
    return dialog && WaitUntilActive(desktop, dialog) ? dialog : 0;
}

unsigned long OpenPrintPreview(DesktopSession& desktop, const SetupProgram& program)
{
    return PressPrint(desktop, program, PrintTitle);
}

// Puts the dialog `dialog` away with Escape; false when it stayed.
bool PutAway(DesktopSession& desktop, const SetupProgram& program, unsigned long dialog)
{
    desktop.Key("Escape");
    return DesktopSession::WaitFor([&] { return !IsShown(desktop, program, dialog); });
}

} // namespace

class DialogsOverPopupsTest : public QObject
{
    Q_OBJECT

private slots:
    void dialogsShowWholeOverPinnedPopups_data()
    {
        QTest::addColumn<QString>("windowManager");
        QTest::newRow("openbox") << "openbox";
        QTest::newRow("kwin") << "kwin_x11";
        QTest::newRow("mutter") << "mutter";
    }
    void dialogsShowWholeOverPinnedPopups()
    {
        QFETCH(QString, windowManager);
#if defined(__SANITIZE_ADDRESS__)
        // Under mutter the sanitizer build's file dialog at times stays half
        // drawn (black where it has not drawn) for over a minute, popups or
        // none: there is no picture of its own to compare with.
        if (windowManager == "mutter")
            QSKIP("mutter shows the sanitizer build's dialogs half drawn for a long while");
#endif
        QList<PlanDialog> dialogs = {{"save", SaveTitle, OpenSaveDialog}};
        std::optional<PrintServer> server;
        if (getuid() == 0) {
            server.emplace();
            QVERIFY2(server->Start() && server->AddPdfQueue(), qPrintable(server->Error()));
            dialogs << PlanDialog{"preview", PrintTitle, OpenPrintPreview};
        }
        DesktopSession desktop;
        QVERIFY2(desktop.Start(QSize(1280, 1024), windowManager), qPrintable(desktop.Error()));
        const SetupProgram program = StartSetup(desktop, HelpWindow::Close);
        QVERIFY2(program.mainWindow, qPrintable(desktop.ProgramOutput(*program.process)));
        const QString shot = "e2e-dialogs-over-popups-" + windowManager + "-";

        // Each dialog as it shows without popups, and where (a window manager
        // may place it a little elsewhere the next time).
        QList<QImage> alone;
        QList<QRect> places;
        for (const PlanDialog& kind : dialogs) {
            const unsigned long dialog = kind.open(desktop, program);
            QVERIFY2(dialog, qPrintable("no " + kind.name + " dialog: " + desktop.ProgramOutput(*program.process)));
            alone << SettledPicture(desktop, dialog, shot + kind.name + "-alone");
            places << desktop.DecorationGeometry(dialog);
            QVERIFY2(!alone.last().isNull(), qPrintable(kind.name));
            QVERIFY(PutAway(desktop, program, dialog));
        }

        // Three popups pinned, moved over the middle of the dialogs' place.
        const QList<std::pair<const Card::Group*, QString>> groups = {
            {&Card::Bias, "b"}, {&Card::AutoRts, "a"}, {&Card::Termination, "p"}};
        QList<std::pair<unsigned long, QRect>> popups;
        const QPoint middle = places.first().center();
        for (const auto& [group, letter] : groups) {
            const unsigned long popup = OpenFromSettingsMenu(desktop, program, *group, letter);
            QVERIFY2(popup, qPrintable(group->title));
            const QPoint to = middle + QPoint(-150 + 60 * int(popups.size()), -100 + 50 * int(popups.size()));
            const QRect opened = desktop.OuterGeometry(popup);
            desktop.Run("xdotool",
                        {"windowmove", QString::number(popup), QString::number(to.x()), QString::number(to.y())});
            // Moved when it has left where it opened (which may itself lie over the dialog's place).
            QVERIFY2(DesktopSession::WaitFor([&] {
                         const QRect now = desktop.OuterGeometry(popup);
                         return now != opened && places.first().intersects(now);
                     }),
                     qPrintable(group->title + " at " + Describe(desktop.OuterGeometry(popup))));
            popups.append({popup, QRect()});
        }
        // Where they ended up, once the window manager has moved them all,
        // and how they stand over each other.
        for (auto& [popup, place] : popups)
            place = desktop.OuterGeometry(popup);
        const auto popupStacking = [&] {
            QList<unsigned long> order;
            for (unsigned long window : desktop.StackingOrder()) {
                for (const auto& [popup, place] : popups) {
                    if (window == popup)
                        order << window;
                }
            }
            return order;
        };
        const QList<unsigned long> stacking = popupStacking();
        QCOMPARE(stacking.size(), popups.size());

        for (qsizetype i = 0; i < dialogs.size(); ++i) {
            const PlanDialog& kind = dialogs[i];
            const unsigned long dialog = kind.open(desktop, program);
            QVERIFY2(dialog, qPrintable("no " + kind.name + " dialog over the popups"));
            const QImage shown = SettledPicture(desktop, dialog, shot + kind.name + "-over-popups");
            QCOMPARE(shown.size(), alone[i].size());
            const int differing = Differing(shown, alone[i]);
            QVERIFY2(differing <= Unlike, qPrintable(QString("%1 pixels of the %2 dialog differ from its picture "
                                                             "without popups (artifacts/%3)")
                                                         .arg(differing)
                                                         .arg(kind.name)
                                                         .arg(shot + kind.name + "-over-popups.png")));

            QVERIFY(PutAway(desktop, program, dialog));
            for (const auto& [popup, place] : popups) {
                QVERIFY2(DesktopSession::WaitFor([&] { return IsShown(desktop, program, popup); }),
                         qPrintable(kind.name + ": a popup did not come back"));
                QCOMPARE(desktop.OuterGeometry(popup), place);
            }
            QCOMPARE(popupStacking(), stacking);
            // Coming back, they leave the focus where the dialog gave it back.
            QVERIFY(WaitUntilActive(desktop, program.mainWindow));
        }
        QVERIFY(EndSetup(desktop, program));
    }
};

QTEST_MAIN(DialogsOverPopupsTest)
#include "e2e_DialogsOverPopups.moc"
