/*
 * Drives the shown main window with mouse and keyboard and checks that a group's selector, its
 * jumpers, the disabled jumpers that copy them and the plan's text stay in step. QtTest runs init
 * and cleanup round each data row, so a row works on the form that the fixture has just started
 * for it. The tests that change a setting open the group's popup with OpenGroup first, then
 * choose, click or type, and read the result back from the widgets. Data rows carry object names,
 * which the test bodies look up in the running form.
 */
#include "Languages.h"
#include "MainFormFixture.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TComboBox.h"
#include "TJumperPlan.h"
#include "TMainForm.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"
#include "TSetupSupporter.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// A null slot reads as jsOpen, so a retrying comparison may poll this while the protocol jumpers
// do not exist yet: the list is then five times open and does not match AllFive(jsRight). The
// price is that a missing jumper and an open one look the same here.
QList<TJumperState> States(const std::array<TThreeJumper*, 5>& jumpers)
{
    QList<TJumperState> states;
    for (const TThreeJumper* jumper : jumpers)
        states << (jumper ? jumper->JumperState() : jsOpen);
    return states;
}

QList<TJumperState> AllFive(TJumperState state)
{
    return QList<TJumperState>(5, state);
}

// The user clicks into a selector's text field, which takes the keyboard focus.
void ClickIntoText(TComboBox* box)
{
    // The box must be editable, because lineEdit() is null otherwise; Selectors() returns only
    // such boxes.
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton, {}, box->lineEdit()->rect().center());
    // QComboBox is the focus proxy of its own text field, so the box is asked for the focus and
    // not the field. If the wait fails, the macro leaves this helper only, and the calling test
    // goes on with its next line.
    QTRY_VERIFY(box->hasFocus());
}

// What a screen reader hears as a selector's value.
QString AccessibleValue(TComboBox* box)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    // With no accessible interface the result is a text that no setting bears, so the caller's
    // comparison fails instead of a null pointer being followed.
    return face ? face->text(QAccessible::Value) : QString("(none)");
}

// Swaps the case of each letter: "Echo on" gives "eCHO ON", and "X4" gives "x4". Characters
// without case, such as digits and slashes, pass through unchanged, and the length stays the same
// because one QChar always gives one QChar.
QString InOtherCase(const QString& text)
{
    QString other;
    for (const QChar c : text)
        other += c.isUpper() ? c.toLower() : c.toUpper();
    return other;
}

// How the plan says a group is set.
QString PlannedSetting(const TMainForm& form, const TBoardHighlight* circle)
{
    // The caller owns the plan that MakePlan returns, so it is held in a local that outlives the
    // loop over its groups.
    const std::unique_ptr<TJumperPlan> plan = form.MakePlan();
    for (const TPlanGroup& group : plan->Groups()) {
        // The plan's group titles are matched with CaptionText(), not with Title(), which carries
        // the menu's "&" as in "&Bias".
        if (group.Title == circle->CaptionText())
            return group.Setting;
    }
    // Reached when the plan has no group of that name; the text then turns up in the failed
    // comparison, where an empty one would tell nothing.
    return "(no group)";
}

} // namespace

// The real main window, shown, with its circles painted (which makes the
// "&Settings" menu).
class JumperBindingsTest : public QObject
{
    Q_OBJECT

    MainFormFixture app;
    // Refers to the fixture's pointer and not to the form it holds, so it leads to the present
    // form after every Start, also when a test stops and starts the program halfway, as
    // typedNameChoosesTheSetting does.
    std::unique_ptr<TMainForm>& form = app.form;

    QAction* SettingsEntry(const QString& caption) { return app.SettingsEntry(caption); }
    // Gives the group's popup, or null when there is none to show, so tests check the result
    // before they touch anything inside it.
    QWidget* OpenGroup(const QString& caption, TRadioPanel* panel) { return app.OpenGroup(caption, panel); }
    static void Choose(TComboBox* box, int k) { MainFormFixture::Choose(box, k); }
    static void Click(QWidget* jumper) { MainFormFixture::Click(jumper); }
    static void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        MainFormFixture::Type(key, modifiers);
    }
    static void Type(const QString& text) { MainFormFixture::Type(text); }

    // The focus leaves the panel for the popup's text box.
    void Leave(TRadioPanel* panel)
    {
        // The memo is searched for in the window that holds the panel at this moment, so the
        // group's popup must be open before this is called.
        auto* text = panel->window()->findChild<QPlainTextEdit*>("StatusMemo");
        QVERIFY(text);
        // The click goes to the viewport because a QPlainTextEdit is a scroll area and takes its
        // mouse events there; the focus still lands on the text box itself, which the next line
        // waits for.
        QTest::mouseClick(text->viewport(), Qt::LeftButton);
        QTRY_VERIFY(text->hasFocus());
    }

    // The focus leaves the panel for the popup's text box, then comes back.
    void ReEnter(TRadioPanel* panel, TComboBox* box)
    {
        Leave(panel);
        // Ten pixels from the left edge and halfway down is in the text part of the box, clear of
        // the arrow that would drop the list down.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, box->height() / 2));
        QTRY_VERIFY(box->hasFocus());
    }

    // Each group's circle with the editable selector of its panel, in the groups' order.
    QList<std::pair<TBoardHighlight*, TComboBox*>> Selectors() const
    {
        QList<std::pair<TBoardHighlight*, TComboBox*>> selectors;
        for (TBoardHighlight* circle : form->BoardImage1->Groups()) {
            // Only direct children of the panel count, and a group with no box, or with one that
            // can't be typed into, is left out. Callers check that the list isn't empty, since
            // their loops would otherwise pass without testing anything.
            auto* box = circle->RadioPanel()->findChild<TComboBox*>(QString(), Qt::FindDirectChildrenOnly);
            if (box && box->isEditable())
                selectors.append({circle, box});
        }
        return selectors;
    }

    // How every jumper of every group's panel sits.
    QStringList JumperStates() const
    {
        // Makes a snapshot as text, one entry per jumper, such as "AutoJumper closed", so that two
        // of them can be compared in one go. Take the first one after the popup has opened: the
        // protocol panel has no three-way jumpers until it is first entered, and their arrival
        // would change the list.
        QStringList states;
        for (const TBoardHighlight* circle : form->BoardImage1->Groups()) {
            for (const TCustomJumper* jumper : circle->RadioPanel()->findChildren<TCustomJumper*>()) {
                if (const auto* two = qobject_cast<const TTwoJumper*>(jumper))
                    states << two->objectName() + (two->Closed() ? " closed" : " open");
                else if (const auto* three = qobject_cast<const TThreeJumper*>(jumper))
                    states << three->objectName() + " " + QString::number(three->JumperState());
            }
        }
        return states;
    }

private slots:
    void init() { QVERIFY(app.Start()); }
    void cleanup() { app.Stop(); }

    // Looks at the window before any group has been opened, so the empty selectors, hidden panels
    // and missing protocol jumpers found here are what the first-entry tests start from.
    void definitionAsLoaded()
    {
        QCOMPARE(form->BoardImage1->First(), form->CommProtA);
        QCOMPARE(QPoint(form->BoardImage1->HomeLeft(), form->BoardImage1->HomeTop()), QPoint(164, 123));

        QStringList bar;
        for (QAction* top : form->menuBar()->actions())
            bar << top->text();
        QCOMPARE(bar, QStringList({"&File", "&Settings", "&Help"}));
        // Caption and object name are joined in menu order, so a change to either one, or to the
        // order of the entries, fails the comparison.
        QStringList entries;
        for (QAction* entry : app.SettingsMenu()->actions())
            entries << entry->text() + "=" + entry->objectName();
        QCOMPARE(entries,
                 QStringList({"&Communication Protocol=CommunicationProtocol1", "&Auto RTS=AutoRTS1", "&Echo=Echo1",
                              "&Bias=Bias5", "C&LKX1/CLKX4=CLKX1CLKX41", "&Port Termination=PortTermination1"}));

        // Six groups; each names one panel.
        QMap<QString, QSet<TRadioPanel*>> groups;
        // Several circles may carry one title, so this counts the circles of a title while the set
        // above gathers their panels. "&Bias" has 4 circles but must end with a set of size 1,
        // which means that all four lead to the same panel.
        QMap<QString, int> sizes;
        for (TBoardHighlight* circle : form->BoardImage1->findChildren<TBoardHighlight*>()) {
            groups[circle->Title()] << circle->RadioPanel();
            ++sizes[circle->Title()];
        }
        QCOMPARE(groups.size(), 6);
        for (const auto& panels : groups)
            QCOMPARE(panels.size(), 1);
        QCOMPARE(sizes["&Bias"], 4);
        QCOMPARE(sizes["C&LKX1/CLKX4"], 2);

        // The panels wait, hidden, with their selectors empty.
        for (TRadioPanel* panel :
             {form->EchoPanel, form->ComProtPanel, form->RTSPanel, form->BiasPanel, form->ClockPanel, form->TermPanel})
            QVERIFY(!panel->isVisible());
        QCOMPARE(form->EchoBox->currentText(), QString());
        QCOMPARE(form->EchoPanel->Lines().size(), 1);
        // The space at the end belongs to the text, so trimming the lines on loading would fail
        // here.
        QCOMPARE(form->TermPanel->Lines().last().back(), QChar(' '));
        // The empty second line has to be kept as a line of its own.
        QCOMPARE(form->ComProtPanel->Lines().at(1), QString());
        // The protocol panel's explanation, word for word as the program has
        // always shown it (its SHA-1: a changed word shows here).
        QCOMPARE(QCryptographicHash::hash(form->ComProtPanel->Lines().at(0).toUtf8(), QCryptographicHash::Sha1).toHex(),
                 QByteArray("d560a5021b95a9151adc7a1bd02eb5b454a0c43c"));
        // These five jumpers are not there on loading; entering the panel for the first time makes
        // them, as protocolJumpersMadeOnFirstEntry checks.
        QVERIFY(form->ComProtPanel->findChildren<TThreeJumper*>().isEmpty());
    }

    void firstEntryShowsItemZero_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("panelName");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("echo") << "&Echo" << "EchoPanel" << "EchoBox" << "Echo on";
        QTest::newRow("auto rts") << "&Auto RTS" << "RTSPanel" << "AutoBox" << "Auto ON";
        QTest::newRow("bias") << "&Bias" << "BiasPanel" << "BiasBox" << "+BIAS/-BIAS";
        QTest::newRow("clock") << "C&LKX1/CLKX4" << "ClockPanel" << "ClockBox" << "X1";
        QTest::newRow("termination") << "&Port Termination" << "TermPanel" << "TermBox" << "Terminate on";
        QTest::newRow("protocol") << "&Communication Protocol" << "ComProtPanel" << "COMBox" << "RS-422/485";
        // clang-format on
    }

    void firstEntryShowsItemZero()
    {
        QFETCH(QString, caption);
        QFETCH(QString, panelName);
        QFETCH(QString, boxName);
        QFETCH(QString, text);
        auto* panel = form->findChild<TRadioPanel*>(panelName);
        auto* box = form->findChild<TComboBox*>(boxName);
        QVERIFY(OpenGroup(caption, panel));
        // The text comes with the entry into the panel and may need a turn of the event loop,
        // hence the retry. Once it is there, the index must already agree with it.
        QTRY_COMPARE(box->currentText(), text);
        QCOMPARE(box->ItemIndex(), 0);
    }

    void protocolJumpersMadeOnFirstEntry()
    {
        QVERIFY(OpenGroup("&Communication Protocol", form->ComProtPanel));
        // Waits until the jumpers exist as well as for their state, since a slot that is still
        // null counts as open and can't match jsRight.
        QTRY_COMPARE(States(form->ProtocolJumpers), AllFive(jsRight));
        for (int i = 0; i < 5; ++i) {
            TThreeJumper* jumper = form->ProtocolJumpers[i];
            QCOMPARE(jumper->parentWidget(), form->ComProtPanel);
            // The jumpers stand in one column without gaps: each is 18 high and starts 18 below
            // the one before, so number 0 is at y 20 and number 4 at 20 + 72 = 92.
            QCOMPARE(jumper->geometry(), QRect(180, 20 + 18 * i, 43, 18));
            QCOMPARE(jumper->Tag, i);
            QVERIFY(jumper->isVisible());
        }
    }

    // All five jumpers must hold one state, whichever of them is clicked: all right is item 0,
    // RS-422/485, and all left is item 1, RS-232. Clicking numbers 3 and 0 in turn shows that no
    // single jumper leads the others.
    void protocolJumpersSwitchAsABlock()
    {
        QVERIFY(OpenGroup("&Communication Protocol", form->ComProtPanel));
        QTRY_COMPARE(States(form->ProtocolJumpers), AllFive(jsRight));

        Choose(form->COMBox, 1);
        QCOMPARE(States(form->ProtocolJumpers), AllFive(jsLeft));
        Click(form->ProtocolJumpers[3]); // jsLeft -> jsRight
        QCOMPARE(States(form->ProtocolJumpers), AllFive(jsRight));
        QCOMPARE(form->COMBox->currentText(), QString("RS-422/485"));
        Click(form->ProtocolJumpers[0]); // jsRight -> open, corrected to RS-232 for all
        QCOMPARE(States(form->ProtocolJumpers), AllFive(jsLeft));
        QCOMPARE(form->COMBox->currentText(), QString("RS-232"));

        // Coming back into the panel keeps the user's choice, and the selector agrees.
        ReEnter(form->ComProtPanel, form->COMBox);
        QCOMPARE(States(form->ProtocolJumpers), AllFive(jsLeft));
        QCOMPARE(form->COMBox->ItemIndex(), 1);
        // Coming back must reuse the jumpers made on the first entry; making them again would
        // leave ten in the panel.
        QCOMPARE(form->ComProtPanel->findChildren<TThreeJumper*>().size(), 5);
    }

    // The body looks the jumpers up in the whole form, so a row may name any jumper whose state
    // matters after the choice, not just those in the opened panel. "Auto OFF" is item 1:
    // RTSJumper must then be closed and AutoJumper open.
    void selectorChoicesSetTheJumpers_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("panelName");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("closed"); // jumpers expected closed afterwards
        QTest::addColumn<QStringList>("open");   // jumpers expected open afterwards

        // clang-format off
        QTest::newRow("Auto OFF") << "&Auto RTS" << "RTSPanel" << "AutoBox" << 1
                                  << QStringList{"RTSJumper", "RTS2Jumper", "EchoJumper"}
                                  << QStringList{"AutoJumper", "Auto2Jumper"};
        QTest::newRow("Echo off") << "&Echo" << "EchoPanel" << "EchoBox" << 1 << QStringList{"Auto2Jumper"}
                                  << QStringList{"Echo2Jumper", "EchoJumper", "RTS2Jumper"};
        QTest::newRow("No BIAS") << "&Bias" << "BiasPanel" << "BiasBox" << 1 << QStringList{"TermJumper"}
                                 << QStringList{"BiasJumper", "Bias2Jumper", "Term2Jumper"};
        QTest::newRow("Terminate off") << "&Port Termination" << "TermPanel" << "TermBox" << 1
                                       << QStringList{"Term2Jumper"} << QStringList{"Term3Jumper", "TermJumper"};
        QTest::newRow("back to Auto ON") << "&Auto RTS" << "RTSPanel" << "AutoBox" << 0
                                         << QStringList{"AutoJumper", "Auto2Jumper"}
                                         << QStringList{"RTSJumper", "RTS2Jumper"};
        // clang-format on
    }

    void selectorChoicesSetTheJumpers()
    {
        QFETCH(QString, caption);
        QFETCH(QString, panelName);
        QFETCH(QString, boxName);
        QFETCH(int, item);
        QFETCH(QStringList, closed);
        QFETCH(QStringList, open);
        auto* box = form->findChild<TComboBox*>(boxName);
        QVERIFY(OpenGroup(caption, form->findChild<TRadioPanel*>(panelName)));
        // Picks the other item first, so that the choice under test is a real change. For the row
        // "back to Auto ON", item 0, this chooses 1 and then 0; without it the box would already
        // stand at 0 from the first entry and the row would prove nothing. It works only while
        // item is 0 or 1.
        Choose(box, 1 - item);
        Choose(box, item);
        for (const QString& name : closed)
            QVERIFY2(form->findChild<TTwoJumper*>(name)->Closed(), qPrintable(name));
        for (const QString& name : open)
            QVERIFY2(!form->findChild<TTwoJumper*>(name)->Closed(), qPrintable(name));
    }

    // A disabled jumper shows a jumper of the same physical block that
    // another group sets: it draws that jumper's state from the start and
    // after every change, ignores clicks and says where it is set.
    // The twins are the program's own: every jumper that names another as
    // the one it draws, with the group whose panel holds that one.
    void twinsShowTheirJumper_data()
    {
        QTest::addColumn<QString>("twinName");
        QTest::addColumn<QString>("jumperName");
        QTest::addColumn<QString>("caption"); // the group that sets it
        QTest::addColumn<QString>("panelName");
        QTest::addColumn<QString>("boxName");
        // QtTest calls a data function before init, so no form is running yet. This one reads its
        // rows from a live form and must start and stop the program itself.
        QVERIFY(app.Start());
        int twins = 0;
        for (const TBoardHighlight* group : form->BoardImage1->Groups()) {
            const TRadioPanel* panel = group->RadioPanel();
            const auto* box = panel->findChild<TComboBox*>(QString(), Qt::FindDirectChildrenOnly);
            for (const TTwoJumper* twin : form->findChildren<TTwoJumper*>()) {
                const TCustomJumper* jumper = twin->Twin();
                // A twin gets its row from the group whose panel directly holds the jumper it
                // draws; for the other groups it is passed over.
                if (!jumper || jumper->parentWidget() != panel)
                    continue;
                ++twins;
                // The row stores names and not pointers, because the test body runs later on
                // another start of the program and has to find its own widgets there.
                QTest::addRow("%s on %s", qPrintable(twin->Markings().join('+')),
                              qPrintable(twin->parentWidget()->objectName()))
                    << twin->objectName() << jumper->objectName() << group->Title() << panel->objectName()
                    << box->objectName();
            }
        }
        // Comes before the check below, which returns at once on failure and would leave the
        // program running.
        app.Stop();
        QVERIFY2(twins > 0, "the card has jumpers drawn twice");
    }

    void twinsShowTheirJumper()
    {
        QFETCH(QString, twinName);
        QFETCH(QString, jumperName);
        QFETCH(QString, caption);
        QFETCH(QString, panelName);
        QFETCH(QString, boxName);
        auto* twin = form->findChild<TTwoJumper*>(twinName);
        auto* jumper = form->findChild<TTwoJumper*>(jumperName);
        QVERIFY(twin && jumper);
        // The hint names the group without its menu mark: "C&LKX1/CLKX4" gives "Set under
        // CLKX1/CLKX4". The caption is copied first because remove() changes the string it is
        // called on, and the caption is still needed to open the group.
        const QString where = "Set under " + QString(caption).remove('&');
        QCOMPARE(twin->toolTip(), where);
        QCOMPARE(twin->accessibleDescription(), where);
        QVERIFY(!twin->isEnabled());
        QCOMPARE(twin->Markings(), jumper->Markings());
        QVERIFY(!twin->Markings().isEmpty());

        // Reads both jumpers afresh on each call. The first call comes before the popup is opened,
        // so the twin must match from the start and not only after a change.
        const auto agree = [&] { return twin->Closed() == jumper->Closed(); };
        QVERIFY(agree());
        auto* box = form->findChild<TComboBox*>(boxName);
        QVERIFY(OpenGroup(caption, form->findChild<TRadioPanel*>(panelName)));
        // The last two steps are sure to be changes, one in each direction, whatever item the box
        // showed before.
        for (int item : {1, 0, 1}) {
            Choose(box, item);
            QVERIFY2(agree(), qPrintable("item " + QString::number(item)));
        }
        Click(jumper);
        QVERIFY(agree());
        // Sets the jumper directly, with neither click nor selector, so the twin has to follow the
        // jumper's state itself and not the actions of the user.
        jumper->SetClosed(!jumper->Closed());
        QVERIFY(agree());
        const bool before = twin->Closed();
        Click(twin);
        QCOMPARE(twin->Closed(), before);
        QVERIFY(agree());
    }

    // Item 1 is chosen first because the first entry already shows item 0; both steps are then
    // real changes, right for X4 and left for X1.
    void clockSelectorMovesTheCap()
    {
        QVERIFY(OpenGroup("C&LKX1/CLKX4", form->ClockPanel));
        Choose(form->ClockBox, 1);
        QCOMPARE(form->ClockJumper->JumperState(), jsRight);
        Choose(form->ClockBox, 0);
        QCOMPARE(form->ClockJumper->JumperState(), jsLeft);
    }

    // One stray key in any selector changes nothing: the jumpers, the plan
    // and the screen reader keep the chosen item, and the field shows it
    // again when the focus leaves it (within the popup or for another
    // window), on Enter, or at the first Escape, which the popup outlives.
    void strayKeyChangesNothing_data()
    {
        // The body tests for "text", "window" and "enter" by name and takes anything else as
        // Escape, so a new way of ending needs a branch of its own there.
        QTest::addColumn<QString>("end");
        QTest::newRow("focus to the popup's text") << "text";
        QTest::newRow("focus to the main window") << "window";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Escape") << "escape";
    }

    void strayKeyChangesNothing()
    {
        QFETCH(QString, end);
        const auto selectors = Selectors();
        QVERIFY(!selectors.isEmpty());
        for (const auto& [circle, box] : selectors) {
            const QByteArray group = circle->CaptionText().toUtf8();
            QWidget* popup = OpenGroup(circle->Title(), circle->RadioPanel());
            QVERIFY2(popup, group.constData());
            // All four values are read after the popup has opened, since the first entry itself
            // fills the selector and may add jumpers.
            const int item = box->ItemIndex();
            const QString shown = box->currentText();
            const QStringList jumpers = JumperStates();
            const QString plan = form->MakePlan()->Text();

            ClickIntoText(box);
            // The click may put the cursor in the middle of the text; End makes sure that the "x"
            // is added after it, as the comparison with shown + "x" expects.
            Type(Qt::Key_End);
            Type("x");
            QCOMPARE(box->currentText(), shown + "x");
            // While the field reads "Echo onx", for example, the chosen item, the jumpers, the
            // plan and the spoken value must all still stand at "Echo on".
            QVERIFY2(box->ItemIndex() == item, group.constData());
            QVERIFY2(JumperStates() == jumpers, group.constData());
            QVERIFY2(form->MakePlan()->Text() == plan, group.constData());
            QVERIFY2(AccessibleValue(box) == shown, group.constData());

            if (end == "text") {
                Leave(circle->RadioPanel());
            } else if (end == "window") {
                form->activateWindow();
                // The window system may take a while to change the active window, so this waits;
                // the field is looked at only after the popup has lost its place.
                QTRY_COMPARE(QApplication::activeWindow(), form.get());
            } else {
                Type(end == "enter" ? Qt::Key_Return : Qt::Key_Escape);
                QVERIFY2(popup->isVisible(), group.constData());
                QVERIFY(box->hasFocus());
            }
            // The old text must be back by now, without a retry.
            QVERIFY2(box->currentText() == shown, group.constData());
            QVERIFY2(box->ItemIndex() == item, group.constData());
            QVERIFY2(JumperStates() == jumpers, group.constData());
            QVERIFY2(form->MakePlan()->Text() == plan, group.constData());
            if (end == "escape") {
                // The first Escape only put the text back. With nothing left to undo, the second
                // one closes the popup.
                Type(Qt::Key_Escape);
                QVERIFY2(!popup->isVisible(), group.constData());
            }
            popup->close();
        }
    }

    // In a German run, each setting's whole German name typed in another
    // letter case chooses it: the jumpers and the plan follow at once, and
    // Enter shows the setting's own text.
    void typedNameChoosesTheSetting()
    {
        // init has already started the program without the German texts. It is stopped so that the
        // translators are in place before the form is made anew, and the selectors must be
        // collected after that start.
        app.Stop();
        const QList<QTranslator*> translators = InstallTranslators(*qApp, {"de"});
        // Deleting a QTranslator also takes it out of the application. The guard does this on
        // every way out, a failed check included, so that the tests that follow run in English
        // again.
        const auto english = qScopeGuard([&] { qDeleteAll(translators); });
        // With no translator loaded the rest would run in English and could pass without testing a
        // German name.
        QVERIFY(!translators.isEmpty());
        QVERIFY(app.Start());
        const auto selectors = Selectors();
        QVERIFY(!selectors.isEmpty());
        for (const auto& [circle, box] : selectors) {
            QWidget* popup = OpenGroup(circle->Title(), circle->RadioPanel());
            QVERIFY2(popup, qPrintable(circle->CaptionText()));
            // From the last item back to the first, so that each name typed is another choice.
            for (int item = box->count() - 1; item >= 0; --item) {
                const QString name = box->itemText(item);
                ClickIntoText(box);
                Type(Qt::Key_End);
                // Shift+Home after End selects the whole text, so the typed name replaces it and
                // isn't added to it.
                Type(Qt::Key_Home, Qt::ShiftModifier);
                Type(InOtherCase(name));
                // Checked before Enter is pressed: the name alone must choose the item, although
                // its letters are in the other case.
                QVERIFY2(box->ItemIndex() == item, qPrintable(name));
                QVERIFY2(circle->RadioPanel()->ShownSetting() == item, qPrintable(name));
                QCOMPARE(PlannedSetting(*form, circle), name);
                Type(Qt::Key_Return);
                // The field held the swapped letters until Enter; now it must show the item's own
                // spelling.
                QCOMPARE(box->currentText(), name);
            }
            popup->close();
        }
    }

    // The clicks of a row are made in the order listed, starting from item 0, and the other
    // columns tell what must hold after the last one.
    void jumperClicksSetSelectorAndPartners_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("panelName");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("closed");
        QTest::addColumn<QStringList>("open");

        // clang-format off
        QTest::newRow("auto jumper off") << "&Auto RTS" << "RTSPanel" << QStringList{"AutoJumper"}
                                         << "AutoBox" << "Auto OFF" << QStringList{"RTSJumper", "RTS2Jumper"}
                                         << QStringList{"AutoJumper", "Auto2Jumper"};
        // The first click opens AutoJumper and closes RTSJumper, which is Auto OFF; the second
        // opens RTSJumper again, and its partner must close to bring back Auto ON.
        QTest::newRow("rts jumper off again") << "&Auto RTS" << "RTSPanel"
                                              << QStringList{"AutoJumper", "RTSJumper"} << "AutoBox"
                                              << "Auto ON" << QStringList{"AutoJumper"}
                                              << QStringList{"RTSJumper"};
        QTest::newRow("bias opens both") << "&Bias" << "BiasPanel" << QStringList{"BiasJumper"}
                                         << "BiasBox" << "No BIAS" << QStringList{}
                                         << QStringList{"BiasJumper", "Bias2Jumper", "Term2Jumper"};
        // The second click is on the partner of the first, so either of the two jumpers must move
        // the pair.
        QTest::newRow("bias2 closes both") << "&Bias" << "BiasPanel"
                                           << QStringList{"BiasJumper", "Bias2Jumper"} << "BiasBox"
                                           << "+BIAS/-BIAS" << QStringList{"BiasJumper", "Bias2Jumper"}
                                           << QStringList{};
        QTest::newRow("echo") << "&Echo" << "EchoPanel" << QStringList{"Echo2Jumper"} << "EchoBox"
                              << "Echo off" << QStringList{} << QStringList{"Echo2Jumper", "EchoJumper"};
        QTest::newRow("termination") << "&Port Termination" << "TermPanel"
                                     << QStringList{"Term3Jumper"} << "TermBox" << "Terminate off"
                                     << QStringList{"Term2Jumper"} << QStringList{"Term3Jumper", "TermJumper"};
        // Both clicks must leave everything as the first entry set it, the selector included.
        QTest::newRow("disabled jumpers ignore clicks")
            << "&Echo" << "EchoPanel" << QStringList{"Auto2Jumper", "RTS2Jumper"} << "EchoBox"
            << "Echo on" << QStringList{"Echo2Jumper", "Auto2Jumper"} << QStringList{"RTS2Jumper"};
        // clang-format on
    }

    void jumperClicksSetSelectorAndPartners()
    {
        QFETCH(QString, caption);
        QFETCH(QString, panelName);
        QFETCH(QStringList, clicks);
        QFETCH(QString, boxName);
        QFETCH(QString, text);
        QFETCH(QStringList, closed);
        QFETCH(QStringList, open);
        auto* box = form->findChild<TComboBox*>(boxName);
        QVERIFY(OpenGroup(caption, form->findChild<TRadioPanel*>(panelName)));
        // A click moves a jumper on from where it is, so the expected states hold only if the
        // clicks start after the first entry has set item 0.
        QTRY_COMPARE(box->ItemIndex(), 0);
        for (const QString& name : clicks)
            Click(form->findChild<TTwoJumper*>(name));
        QCOMPARE(box->currentText(), text);
        for (const QString& name : closed)
            QVERIFY2(form->findChild<TTwoJumper*>(name)->Closed(), qPrintable(name));
        for (const QString& name : open)
            QVERIFY2(!form->findChild<TTwoJumper*>(name)->Closed(), qPrintable(name));
    }

    // From left, where the first entry puts it, the jumper goes right, open and left again. Open
    // is a lasting state here and shows as X1, the same text as left, whereas the protocol jumpers
    // are corrected when one of them is opened.
    void clockJumperThreeClicks()
    {
        QVERIFY(OpenGroup("C&LKX1/CLKX4", form->ClockPanel));
        const QList<QPair<TJumperState, QString>> steps{{jsRight, "X4"}, {jsOpen, "X1"}, {jsLeft, "X1"}};
        for (const auto& [state, text] : steps) {
            Click(form->ClockJumper);
            QCOMPARE(form->ClockJumper->JumperState(), state);
            QCOMPARE(form->ClockBox->currentText(), text);
        }
    }

    // In each row one click takes the group from item 0 to its other setting, so a panel that set
    // item 0 on every entry would be caught by the text.
    void reEntryAgreesWithTheJumpers_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("panelName");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("jumperName");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("echo off stays") << "&Echo" << "EchoPanel" << "EchoBox" << "Echo2Jumper" << "Echo off";
        QTest::newRow("auto off stays") << "&Auto RTS" << "RTSPanel" << "AutoBox" << "AutoJumper" << "Auto OFF";
        QTest::newRow("no bias stays") << "&Bias" << "BiasPanel" << "BiasBox" << "BiasJumper" << "No BIAS";
        QTest::newRow("terminate off stays") << "&Port Termination" << "TermPanel" << "TermBox"
                                             << "Term3Jumper" << "Terminate off";
        QTest::newRow("x4 stays") << "C&LKX1/CLKX4" << "ClockPanel" << "ClockBox" << "ClockJumper" << "X4";
        // clang-format on
    }

    void reEntryAgreesWithTheJumpers()
    {
        QFETCH(QString, caption);
        QFETCH(QString, panelName);
        QFETCH(QString, boxName);
        QFETCH(QString, jumperName);
        QFETCH(QString, text);
        auto* panel = form->findChild<TRadioPanel*>(panelName);
        auto* box = form->findChild<TComboBox*>(boxName);
        QVERIFY(OpenGroup(caption, panel));
        // Looked up as a plain QWidget because the rows name jumpers of two classes: ClockJumper
        // is a three-way one, the others are two-way.
        Click(panel->findChild<QWidget*>(jumperName));
        QCOMPARE(box->currentText(), text);

        // Only the first entry may set item 0; this second one has to keep what the click chose.
        ReEnter(panel, box);
        QCOMPARE(box->currentText(), text);
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc code has
// to be included here, after the class.
QTEST_MAIN(JumperBindingsTest)
#include "tst_JumperBindings.moc"
