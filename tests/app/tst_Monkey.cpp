// A monkey on the real main window: a seeded random stream of real input
// events (pointer moves, clicks, double clicks, keys, selector changes, window
// resizes and maximise/restore), and after every step the invariants a user
// relies on. A failing run prints its seed and its last steps; it is replayed
// with the same number of steps and seed:
//
//     scripts/monkey.sh STEPS SEED
//
// (MONKEY_STEPS and MONKEY_SEED set them here; MONKEY_VERBOSE=1 prints every
// step.) Timers of the program run in real time, so a replay takes the same
// actions but may meet a timer at another step.

#include "ErrorCapture.h"
#include "ErrorReport.h"
#include "RandomPicks.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TComboBox.h"
#include "TCustomJumper.h"
#include "TMainForm.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"
#include "TSetupSupporter.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"
#include "TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <map>
#include <memory>

namespace {

constexpr int DefaultSteps = 3000;
constexpr unsigned DefaultSeed = 20240611;
constexpr size_t RememberedSteps = 30;

bool Shown(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->window()->windowHandle();
}

QString Name(const QObject* object)
{
    if (!object)
        return "nothing";
    const QString name = object->objectName();
    return name.isEmpty() ? QString(object->metaObject()->className()) : name;
}

// The visible popup windows of the circles.
QList<TPopupForm*> VisiblePopups()
{
    QList<TPopupForm*> popups;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* popup = qobject_cast<TPopupForm*>(window);
        if (popup && Shown(popup))
            popups << popup;
    }
    return popups;
}

class Monkey
{
public:
    Monkey(TMainForm& form, unsigned seed)
        : form_(form)
        , random_(seed)
    {
        // A dialog that a menu entry or a shortcut opens (the About box, the
        // file dialog, the print preview) holds its own event loop; it is
        // put away at once, as a user presses Escape.
        dialogCloser_.callOnTimeout([] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        dialogCloser_.start(10);
    }

    // Takes one random step; returns its description.
    QString Step()
    {
        // File > Exit ends the program. The File menu, once open (Alt+F, or
        // Left and Right from another menu), is closed at once: a key or a
        // click anywhere on its Exit entry would choose it.
        if (InFileMenu(OpenPopup()))
            return SendKey(OpenPopup(), Qt::Key_Escape, Qt::NoModifier, "Escape");
        switch (random_.Pick(16)) {
        case 0:
        case 1:
        case 2: return MoveOverCircle();
        case 3: return MoveOverPopup();
        case 4: return MoveOverEmptyBoard();
        case 5:
        case 6: return ClickCircle(random_.Pick(4) == 0);
        case 7:
        case 8: return ClickInPopup(random_.Pick(6) == 0);
        case 9: return CloseWindow();
        case 10:
        case 11: return PressKey();
        case 12: return ChangeSelector();
        case 13: return ClickMenuBar();
        case 14: return ActOnOpenMenu();
        default: return ChangeWindowState();
        }
    }

private:
    template <typename T>
    T* OneOf(const QList<T*>& items)
    {
        return items.isEmpty() ? nullptr : items[random_.Pick(int(items.size()))];
    }

    QList<TBoardHighlight*> Circles() const { return form_.BoardImage1->findChildren<TBoardHighlight*>(); }

    // The windows the user can see besides the main window.
    QList<QWidget*> OtherWindows() const
    {
        QList<QWidget*> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &form_ && Shown(window) && !(window->windowType() == Qt::Popup))
                windows << window;
        }
        return windows;
    }

    // A menu or a selector's list that takes the input while it is open.
    static QWidget* OpenPopup() { return QApplication::activePopupWidget(); }

    // Input lands inside the window: a point beyond it (a widget larger than
    // its window after a resize) moves to the window's nearest edge.
    static QPoint InWindow(QWidget* widget, QPoint at)
    {
        QWidget* window = widget->window();
        const QPoint inWindow = widget->mapTo(window, at);
        const QRect area(QPoint(0, 0), window->windowHandle()->size());
        const QPoint kept(qBound(area.left(), inWindow.x(), area.right()),
                          qBound(area.top(), inWindow.y(), area.bottom()));
        return widget->mapFrom(window, kept);
    }

    QString MoveTo(QWidget* widget, QPoint at)
    {
        at = InWindow(widget, at);
        QTest::mouseMove(widget, at);
        return QString("move over %1 at %2,%3").arg(Name(widget)).arg(at.x()).arg(at.y());
    }

    QString Click(QWidget* widget, QPoint at, bool twice)
    {
        at = InWindow(widget, at);
        if (twice)
            QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        return QString("%1 %2 at %3,%4").arg(twice ? "double-click" : "click", Name(widget)).arg(at.x()).arg(at.y());
    }

    QString MoveOverCircle()
    {
        TBoardHighlight* circle = OneOf(Circles());
        if (!Shown(circle))
            return "no circle to move over";
        return MoveTo(circle, random_.PointIn(circle->rect()));
    }

    QString MoveOverPopup()
    {
        TPopupForm* popup = OneOf(VisiblePopups());
        if (!popup)
            return MoveOverCircle();
        return MoveTo(popup, random_.PointIn(popup->rect()));
    }

    // A point of the client area that no circle covers.
    QString MoveOverEmptyBoard()
    {
        QWidget* client = form_.centralWidget();
        for (int attempt = 0; attempt < 10; ++attempt) {
            const QPoint at = random_.PointIn(client->rect());
            QWidget* under = client->childAt(at);
            if (!qobject_cast<TBoardHighlight*>(under))
                return MoveTo(client, at);
        }
        return MoveTo(client, QPoint(2, 2));
    }

    QString ClickCircle(bool twice)
    {
        TBoardHighlight* circle = OneOf(Circles());
        if (!Shown(circle))
            return "no circle to click";
        return Click(circle, random_.PointIn(circle->rect()), twice);
    }

    // Jumpers, selectors and the buttons Previous, Next and Done of a popup,
    // or the buttons of another window (the help window's Start).
    QString ClickInPopup(bool twice)
    {
        QWidget* window = OneOf(OtherWindows());
        if (!window)
            return ClickCircle(twice);
        QList<QWidget*> targets;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (Shown(child) && child->isEnabled()
                && (qobject_cast<TCustomJumper*>(child) || qobject_cast<QPushButton*>(child)
                    || qobject_cast<TComboBox*>(child)))
                targets << child;
        }
        QWidget* target = OneOf(targets);
        if (!target)
            return Click(window, random_.PointIn(window->rect()), twice);
        return Click(target, random_.PointIn(target->rect()), twice);
    }

    // The close box of a popup, help or support window.
    QString CloseWindow()
    {
        QWidget* window = OneOf(OtherWindows());
        if (!window)
            return "no window to close";
        window->windowHandle()->close();
        return QString("close box of %1").arg(Name(window));
    }

    QString SendKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& name)
    {
        QTest::keyClick(target, key, modifiers);
        return QString("key %1 to %2").arg(name, Name(target));
    }

    // Where the keyboard input goes: an open menu or list, else the focus
    // widget of the active window, else the active window.
    QWidget* KeyTarget() const
    {
        if (QWidget* popup = OpenPopup())
            return popup;
        if (QWidget* focus = QApplication::focusWidget(); Shown(focus))
            return focus;
        if (QWidget* active = QApplication::activeWindow(); Shown(active))
            return active;
        return &form_;
    }

    QString PressKey()
    {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        // clang-format off
        static const Key keys[] = {
            {Qt::Key_S, Qt::AltModifier, "Alt+S"},     {Qt::Key_H, Qt::AltModifier, "Alt+H"},
            {Qt::Key_F, Qt::AltModifier, "Alt+F"},     {Qt::Key_Return, Qt::NoModifier, "Enter"},
            {Qt::Key_Escape, Qt::NoModifier, "Escape"}, {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
            {Qt::Key_Up, Qt::NoModifier, "Up"},         {Qt::Key_Down, Qt::NoModifier, "Down"},
            {Qt::Key_Left, Qt::NoModifier, "Left"},     {Qt::Key_Right, Qt::NoModifier, "Right"},
        };
        // clang-format on
        const Key& key = keys[random_.Pick(int(std::size(keys)))];
        return SendKey(KeyTarget(), key.key, key.modifiers, key.name);
    }

    bool InFileMenu(const QWidget* widget) const { return widget && widget == form_.File1; }

    // A menu that is open: one of its entries by its accelerator, by the
    // pointer or by the keyboard; or Escape.
    QString ActOnOpenMenu()
    {
        auto* menu = qobject_cast<QMenu*>(OpenPopup());
        if (!menu)
            return ClickMenuBar();
        const QList<QAction*> entries = menu->actions();
        QAction* entry = OneOf(entries);
        switch (random_.Pick(3)) {
        case 0: {
            static const char letters[] = "CAEBLPOT";
            const char letter = letters[random_.Pick(int(std::size(letters)) - 1)];
            return SendKey(menu, Qt::Key(Qt::Key_A + (letter - 'A')), Qt::NoModifier, QString(QChar(letter)));
        }
        case 1:
            if (entry)
                return Click(menu, random_.PointIn(menu->actionGeometry(entry)), false) + " on " + entry->text();
            [[fallthrough]];
        default: return SendKey(menu, Qt::Key_Escape, Qt::NoModifier, "Escape");
        }
    }

    QString ClickMenuBar()
    {
        QMenuBar* bar = form_.menuBar();
        QList<QAction*> items;
        for (QAction* item : bar->actions()) {
            if (item->menu() != form_.File1)
                items << item;
        }
        QAction* item = OneOf(items);
        if (!item || !Shown(bar))
            return "no menu to open";
        return Click(bar, random_.PointIn(bar->actionGeometry(item)), false) + " on " + item->text();
    }

    // The user picks another item of a visible selector with the keyboard.
    QString ChangeSelector()
    {
        QList<TComboBox*> boxes;
        for (TPopupForm* popup : VisiblePopups()) {
            for (TComboBox* box : popup->findChildren<TComboBox*>()) {
                if (Shown(box) && box->isEnabled())
                    boxes << box;
            }
        }
        TComboBox* box = OneOf(boxes);
        if (!box)
            return PressKey();
        box->window()->activateWindow();
        box->setFocus(Qt::TabFocusReason);
        const bool down = random_.Pick(2) == 0;
        return SendKey(box, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier, down ? "Down" : "Up");
    }

    QString ChangeWindowState()
    {
        switch (random_.Pick(4)) {
        case 0: form_.showMaximized(); return "maximise the main window";
        case 1: form_.showNormal(); return "restore the main window";
        default: {
            const QSize size(300 + random_.Pick(900), 200 + random_.Pick(700));
            form_.resize(size);
            return QString("resize the main window to %1 x %2").arg(size.width()).arg(size.height());
        }
        }
    }

    TMainForm& form_;
    RandomPicks random_;
    QTimer dialogCloser_;
};

// The invariants a user relies on; the failures found, empty when all hold.
class Invariants
{
public:
    explicit Invariants(TMainForm& form)
        : form_(form)
    {
    }

    QStringList Check()
    {
        QStringList failures;
        CheckProtocolJumpers(failures);
        CheckSelectors(failures);
        CheckSettingsEntries(failures);
        CheckPopups(failures);
        return failures;
    }

private:
    // The five Communication Protocol jumpers are never open and always alike.
    void CheckProtocolJumpers(QStringList& failures) const
    {
        const auto& jumpers = form_.ProtocolJumpers;
        if (!jumpers[0]) {
            for (const TThreeJumper* jumper : jumpers) {
                if (jumper)
                    failures << "a protocol jumper exists before the first";
            }
            return;
        }
        for (const TThreeJumper* jumper : jumpers) {
            if (!jumper)
                failures << "a protocol jumper is missing";
            else if (jumper->JumperState() == jsOpen)
                failures << QString("protocol jumper %1 is open").arg(jumper->Tag);
            else if (jumper->JumperState() != jumpers[0]->JumperState())
                failures << QString("protocol jumper %1 differs from jumper 0").arg(jumper->Tag);
        }
    }

    // Every group's selector shows the item its jumpers show (what a plan
    // reads of the group); it may show none only until its panel is first
    // entered. The groups are the program's own: a new one is walked too.
    void CheckSelectors(QStringList& failures)
    {
        for (const TBoardHighlight* group : form_.BoardImage1->Groups()) {
            const TRadioPanel* panel = group->RadioPanel();
            auto* box = panel ? panel->findChild<TComboBox*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
            if (!box)
                continue;
            if (!panel->ShownSetting) {
                failures << QString("%1 tells no setting its jumpers show").arg(panel->objectName());
                continue;
            }
            if (box->ItemIndex() < 0 && !showedItem_[box] && box->currentText().isEmpty())
                continue;
            showedItem_[box] = true;
            const int expected = panel->ShownSetting();
            if (box->ItemIndex() != expected)
                failures << QString("%1 shows item %2 (\"%3\"), its jumpers show item %4")
                                .arg(box->objectName())
                                .arg(box->ItemIndex())
                                .arg(box->currentText())
                                .arg(expected);
        }
    }

    // A "&Settings" entry carries its check mark exactly when its group's
    // popup window is visible and pinned.
    void CheckSettingsEntries(QStringList& failures) const
    {
        for (QAction* top : form_.menuBar()->actions()) {
            if (top->text() != "&Settings" || !top->menu())
                continue;
            for (QAction* entry : top->menu()->actions()) {
                const QString caption = QString(entry->text()).remove('&');
                const TPopupForm* popup = TPopupForm::Find(caption, htSettings);
                const bool pinned = popup && popup->isVisible() && popup->Pinned();
                if (entry->isChecked() != pinned)
                    failures << QString("the Settings entry %1 is %2checked, its popup is %3")
                                    .arg(entry->text(), entry->isChecked() ? "" : "not ",
                                         !popup || !popup->isVisible() ? "not visible"
                                         : pinned                      ? "pinned"
                                                                       : "visible, not pinned");
            }
        }
    }

    // At most one popup window per group; every visible popup lies on the screen.
    void CheckPopups(QStringList& failures) const
    {
        QMap<QPair<QString, int>, int> windows;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const auto* popup = qobject_cast<TPopupForm*>(window);
            if (!popup)
                continue;
            if (++windows[{popup->windowTitle(), popup->Tag()}] == 2)
                failures << QString("two popup windows of %1").arg(popup->windowTitle());
            if (popup->isVisible() && !screen.contains(popup->frameGeometry()))
                failures << QString("the popup %1 at %2,%3 %4 x %5 is off the screen")
                                .arg(popup->windowTitle())
                                .arg(popup->frameGeometry().x())
                                .arg(popup->frameGeometry().y())
                                .arg(popup->frameGeometry().width())
                                .arg(popup->frameGeometry().height());
        }
    }

    TMainForm& form_;
    std::map<const TComboBox*, bool> showedItem_;
};

// Messages of the offscreen platform about what it cannot do, and of the
// font system, repeated at many steps; other messages pass.
QtMessageHandler standardMessages = nullptr;

void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith("This plugin does not support") || message.startsWith("OpenType support missing"))
        return;
    standardMessages(type, context, message);
}

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void invariantsHoldUnderRandomInput()
    {
        const int steps = EnvironmentNumber("MONKEY_STEPS", DefaultSteps);
        const unsigned seed = unsigned(EnvironmentNumber("MONKEY_SEED", int(DefaultSeed)));
        const bool verbose = EnvironmentNumber("MONKEY_VERBOSE", 0) != 0;

        standardMessages = qInstallMessageHandler(QuietMessages);
        QStringList reports;
        const TErrorReporter previous = CaptureErrorReports(reports);

        auto form = std::make_unique<TMainForm>();
        form->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(form->findChild<QAction*>("PortTermination1"));

        Monkey monkey(*form, seed);
        Invariants invariants(*form);
        std::deque<QString> last;
        int withPopup = 0;
        int withCheckMark = 0;
        for (int step = 1; step <= steps; ++step) {
            const QString action = monkey.Step();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            last.push_back(QString("%1: %2").arg(step).arg(action));
            if (last.size() > RememberedSteps)
                last.pop_front();
            if (verbose)
                qInfo().noquote() << last.back();

            withPopup += !VisiblePopups().isEmpty();
            for (QAction* entry : form->findChildren<QAction*>())
                withCheckMark += entry->isChecked();
            QStringList failures = invariants.Check();
            if (!form->isVisible())
                failures << "the main window closed";
            for (const QString& report : std::as_const(reports))
                failures << "the error report showed: " + report;
            if (!failures.isEmpty()) {
                QStringList message{
                    QString("Seed %1, step %2 of %3: %4").arg(seed).arg(step).arg(steps).arg(failures.join("; ")),
                    QString("Replay: scripts/monkey.sh %1 %2").arg(step).arg(seed), "The last steps:"};
                message.append(QStringList(last.begin(), last.end()));
                SetErrorReporter(previous);
                QFAIL(qPrintable(message.join("\n")));
            }
        }
        qInfo("%d steps of seed %u: the invariants held; a popup was visible after %d steps,"
              " Settings entries carried %d check marks in all",
              steps, seed, withPopup, withCheckMark);
        form.reset();
        SetErrorReporter(previous);
        qInstallMessageHandler(standardMessages);
    }
};

QTEST_MAIN(MonkeyTest)
#include "tst_Monkey.moc"
