// The main window used with the keyboard alone and through the accessibility
// interfaces a screen reader reads: the board walks its groups, Enter opens a
// group's popup, Tab walks the popup, Space sets a jumper, Escape comes back.

#include "MainFormFixture.h"
#include "Paints.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TComboBox.h"
#include "TMainForm.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"
#include "TSetupSupporter.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString AccessibleName(QObject* object)
{
    QAccessibleInterface* face = Accessible(object);
    return face ? face->text(QAccessible::Name) : QString("(none)");
}

void DoAction(QObject* object, const QString& action)
{
    QAccessibleInterface* face = Accessible(object);
    QVERIFY(face && face->actionInterface());
    QVERIFY2(face->actionInterface()->actionNames().contains(action), qPrintable(action));
    face->actionInterface()->doAction(action);
}

// The focus frame: black and white pixels both on the outermost rows of the
// grabbed control.
bool ShowsFocusFrame(QWidget* control)
{
    const QImage shot = control->grab().toImage();
    bool black = false, white = false;
    for (int x = 0; x < shot.width(); ++x) {
        for (int y : {0, shot.height() - 1}) {
            black |= shot.pixelColor(x, y) == Qt::black;
            white |= shot.pixelColor(x, y) == Qt::white;
        }
    }
    return black && white;
}

} // namespace

class KeyboardAccessTest : public QObject
{
    Q_OBJECT

    MainFormFixture app;
    std::unique_ptr<TMainForm>& form = app.form;

    QAction* SettingsEntry(const QString& caption) { return app.SettingsEntry(caption); }
    static void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        MainFormFixture::Type(key, modifiers);
    }

    TBoardImage* Board() { return form->BoardImage1; }

    // The board takes the focus from the keyboard, as Tab gives it.
    void FocusBoard()
    {
        form->activateWindow();
        QVERIFY(HasFocusIn(form.get()));
        Board()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(Board()->hasFocus());
    }

    // Walks the board to the group of `circle` with the Right key.
    void WalkTo(TBoardHighlight* circle)
    {
        for (int i = 0; i < 6 && !circle->FocusMarked(); ++i)
            Type(Qt::Key_Right);
        QVERIFY(circle->FocusMarked());
    }

    // Opens the group of `circle` from the board with Enter.
    TPopupForm* OpenWithKeyboard(TBoardHighlight* circle)
    {
        FocusBoard();
        WalkTo(circle);
        Type(Qt::Key_Return);
        auto* popup = qobject_cast<TPopupForm*>(circle->RadioPanel()->window());
        if (!popup || !HasFocusIn(popup))
            return nullptr;
        return popup;
    }

    // The keyboard focus arrives in `window`, as its activation brings it.
    static bool HasFocusIn(QWidget* window)
    {
        return QTest::qWaitFor(
            [&] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == window; });
    }

    QStringList FocusedGroupCaptions(int keys, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QStringList captions;
        for (int i = 0; i < keys; ++i) {
            Type(key, modifiers);
            captions << (Board()->FocusedGroup() ? Board()->FocusedGroup()->CaptionText() : QString());
        }
        return captions;
    }

private slots:
    void init() { QVERIFY(app.Start()); }
    void cleanup() { app.Stop(); }

    // Arrows, Tab and Shift+Tab walk the groups in the Settings menu's
    // order and come round; Home and End go to the ends. The first key
    // after the focus came without the keyboard only shows the mark.
    void boardWalksTheGroupsInMenuOrder()
    {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        Board()->setFocus(Qt::ActiveWindowFocusReason);
        QTRY_VERIFY(Board()->hasFocus());
        for (TBoardHighlight* circle : Board()->findChildren<TBoardHighlight*>())
            QVERIFY2(!circle->FocusMarked(), qPrintable(circle->objectName()));

        const QStringList order = {"Communication Protocol", "Auto RTS", "Echo", "Bias", "CLKX1/CLKX4",
                                   "Port Termination"};
        QCOMPARE(FocusedGroupCaptions(1, Qt::Key_Down), order.mid(0, 1));
        QCOMPARE(FocusedGroupCaptions(6, Qt::Key_Right), order.mid(1) + order.mid(0, 1));
        QCOMPARE(FocusedGroupCaptions(2, Qt::Key_Left), QStringList({order[5], order[4]}));
        QCOMPARE(FocusedGroupCaptions(2, Qt::Key_Tab), QStringList({order[5], order[0]}));
        QCOMPARE(FocusedGroupCaptions(1, Qt::Key_Backtab, Qt::ShiftModifier), order.mid(5, 1));
        QCOMPARE(FocusedGroupCaptions(1, Qt::Key_Up), order.mid(4, 1));
        QCOMPARE(FocusedGroupCaptions(1, Qt::Key_Home), order.mid(0, 1));
        QCOMPARE(FocusedGroupCaptions(1, Qt::Key_End), order.mid(5, 1));
        QVERIFY(Board()->hasFocus());
    }

    // Every circle of the focused group shows the lit look and a black and
    // white frame; the others neither, and none once the board lost the focus.
    void focusedGroupIsLitAndFramed()
    {
        FocusBoard();
        WalkTo(form->Bias1);
        const QList<TBoardHighlight*> bias = {form->Bias1, form->Bias2, form->Bias3, form->Bias4};
        for (TBoardHighlight* circle : Board()->findChildren<TBoardHighlight*>()) {
            const bool marked = bias.contains(circle);
            QCOMPARE(circle->FocusMarked(), marked);
            QCOMPARE(ShowsFocusFrame(circle), marked);
        }
        // Lit rather than normal.
        const QImage focused = form->Bias3->CurrentLook();
        form->Bias3->SetFocusMark(false);
        const QImage normal = form->Bias3->CurrentLook();
        form->Bias3->SetFocusMark(true);
        QVERIFY(focused != normal);

        form->menuBar()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(!Board()->hasFocus());
        for (TBoardHighlight* circle : bias) {
            QVERIFY(!circle->FocusMarked());
            QVERIFY(!ShowsFocusFrame(circle));
        }
    }

    // Enter or Space opens the group's popup as its menu entry does: shown,
    // pinned, checked in the menu, with the keyboard focus inside it.
    void enterOpensPinsAndFocusesThePopup_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void enterOpensPinsAndFocusesThePopup()
    {
        QFETCH(int, key);
        FocusBoard();
        WalkTo(form->ClockA);
        Type(Qt::Key(key));
        auto* popup = qobject_cast<TPopupForm*>(form->ClockPanel->window());
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        QVERIFY(HasFocusIn(popup));
        QVERIFY(popup->Pinned());
        QVERIFY(SettingsEntry("C&LKX1/CLKX4")->isChecked());
        QVERIFY(form->ClockA->Entered() && form->ClockB->Entered());
    }

    // Tab stops at the selector, each enabled jumper, the text, then
    // "Previous", "Next" and "Done", and comes round; Shift+Tab goes back.
    void tabWalksThePopup()
    {
        TPopupForm* popup = OpenWithKeyboard(form->RTSA);
        QVERIFY(popup);
        const QList<QWidget*> order = {form->AutoBox,         form->AutoJumper,  form->RTSJumper,  popup->StatusMemo,
                                       popup->PreviousButton, popup->NextButton, popup->DoneButton};
        const auto holder = [&] {
            QWidget* focus = QApplication::focusWidget();
            for (QWidget* control : order) {
                if (control == focus || control->isAncestorOf(focus))
                    return control;
            }
            return focus;
        };
        for (int round = 0; round < 2; ++round) {
            for (QWidget* control : order) {
                Type(Qt::Key_Tab);
                QCOMPARE(holder(), control);
            }
        }
        for (int i = order.size() - 2; i >= 0; --i) {
            Type(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(holder(), order[i]);
        }
        // The disabled jumper is passed over and refuses the focus.
        QVERIFY(!form->EchoJumper->isEnabled());
    }

    // A focused jumper shows a black and white frame; it goes with the focus.
    void focusedJumperShowsAFrame()
    {
        TPopupForm* popup = OpenWithKeyboard(form->RTSA);
        QVERIFY(popup);
        QVERIFY(!ShowsFocusFrame(form->AutoJumper));
        Type(Qt::Key_Tab);
        Type(Qt::Key_Tab);
        QVERIFY(form->AutoJumper->hasFocus());
        QVERIFY(ShowsFocusFrame(form->AutoJumper));
        Type(Qt::Key_Tab);
        QVERIFY(!ShowsFocusFrame(form->AutoJumper));
        QVERIFY(ShowsFocusFrame(form->RTSJumper));
    }

    // Another window's activation takes the focus marks away and brings them
    // back, and repaints nothing else: the board only beneath the marked
    // circles (never the whole photograph), a jumper only for its frame.
    // The screen shows what the controls paint afresh after each change.
    void activationRepaintsOnlyTheFocusMarks()
    {
        FocusBoard();
        WalkTo(form->Bias1);
        QRegion marks;
        for (TBoardHighlight* circle : {form->Bias1, form->Bias2, form->Bias3, form->Bias4})
            marks += circle->geometry();
        QVERIFY(PaintPending(form->menuBar()));
        PaintedRegion board(Board());
        QWidget other;
        other.setGeometry(form->geometry().right() - 100, form->geometry().bottom() - 60, 80, 40);
        for (QWidget* active : {&other, static_cast<QWidget*>(form.get())}) {
            board.Region = QRegion();
            active->show();
            active->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(active));
            QCOMPARE(form->Bias1->FocusMarked(), active == form.get());
            QVERIFY(PaintPending(form->menuBar()));
            QVERIFY(!board.Region.isEmpty());
            QCOMPARE(board.Region - marks, QRegion());
            QCOMPARE(OnScreen(Board()), Picture(Board()));
        }

        // A jumper focused by its window's activation shows no frame and is
        // not repainted when the window loses the focus; one the keyboard
        // focused loses its frame then, on the screen too.
        TPopupForm* popup = OpenWithKeyboard(form->RTSA);
        QVERIFY(popup);
        QWidget* memo = popup->StatusMemo->viewport();
        for (bool keyboard : {false, true}) {
            if (keyboard) {
                Type(Qt::Key_Backtab, Qt::ShiftModifier);
                Type(Qt::Key_Tab);
            } else {
                form->AutoJumper->setFocus(Qt::ActiveWindowFocusReason);
            }
            QVERIFY(form->AutoJumper->hasFocus());
            QVERIFY(PaintPending(memo));
            QCOMPARE(OnScreen(form->AutoJumper), Picture(form->AutoJumper));
            QCOMPARE(ShowsFocusFrame(form->AutoJumper), keyboard);
            PaintedRegion jumper(form->AutoJumper);
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QVERIFY(PaintPending(memo));
            QCOMPARE(jumper.Region.isEmpty(), !keyboard);
            QCOMPARE(OnScreen(form->AutoJumper), Picture(form->AutoJumper));
            QVERIFY(!ShowsFocusFrame(form->AutoJumper));
            popup->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(popup));
        }
    }

    // Space does what a click does: the group's handlers keep the selector
    // and the partner jumpers in step.
    void spaceSetsAJumperAsAClickDoes()
    {
        TPopupForm* popup = OpenWithKeyboard(form->RTSA);
        QVERIFY(popup);
        form->AutoJumper->setFocus(Qt::TabFocusReason);
        QVERIFY(form->AutoJumper->Closed());
        Type(Qt::Key_Space);
        QVERIFY(!form->AutoJumper->Closed());
        QVERIFY(form->RTSJumper->Closed());
        QCOMPARE(form->AutoBox->ItemIndex(), 1);

        // Held down, the key toggles once: its repeats change nothing.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
        QApplication::sendEvent(form->AutoJumper, &repeat);
        QVERIFY(!form->AutoJumper->Closed());
        Type(Qt::Key_Space);
        QVERIFY(form->AutoJumper->Closed());
        QVERIFY(!form->RTSJumper->Closed());
        QCOMPARE(form->AutoBox->ItemIndex(), 0);
    }

    // One Space on a protocol jumper moves the caps of all five.
    void spaceOnAProtocolJumperMovesTheBlock()
    {
        TPopupForm* popup = OpenWithKeyboard(form->CommProtA);
        QVERIFY(popup);
        for (int i = 0; i < 3; ++i)
            Type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->ProtocolJumpers[1]);
        Type(Qt::Key_Space);
        for (TThreeJumper* jumper : form->ProtocolJumpers)
            QCOMPARE(jumper->JumperState(), jsLeft);
        QCOMPARE(form->COMBox->ItemIndex(), 1);
    }

    // On a radio panel Space follows the panel's rules, and a disabled
    // jumper refuses a press.
    void pressFollowsTheRadioPanelAndRefusesWhenDisabled()
    {
        TRadioPanel panel;
        panel.SetRadioEnabled(true);
        auto* first = new TTwoJumper(&panel);
        auto* second = new TTwoJumper(&panel);
        second->SetClosed(true);
        QList<QObject*> changes;
        panel.OnRadioChange = [&](QObject* sender) { changes << sender; };
        panel.show();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        first->setFocus(Qt::TabFocusReason);
        QTest::keyClick(first, Qt::Key_Space);
        QVERIFY(first->Closed() && !second->Closed());
        QCOMPARE(changes, QList<QObject*>({first}));

        second->setEnabled(false);
        second->Press();
        // The disabled jumper no longer offers the toggle; asked anyway, it refuses.
        Accessible(second)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(first->Closed() && !second->Closed());
    }

    // Escape closes the popup as "Done" does, from wherever the focus is in
    // it, and the focus comes back to the group on the board.
    void escapeReturnsToTheGroup_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::newRow("panel") << 0;
        QTest::newRow("selector") << 1;
        QTest::newRow("jumper") << 2;
        QTest::newRow("text") << 3;
        QTest::newRow("Done") << 6;
    }

    void escapeReturnsToTheGroup()
    {
        QFETCH(int, tabs);
        TPopupForm* popup = OpenWithKeyboard(form->EchoB);
        QVERIFY(popup);
        for (int i = 0; i < tabs; ++i)
            Type(Qt::Key_Tab);
        Type(Qt::Key_Escape);
        QVERIFY(!popup->isVisible());
        QVERIFY(!SettingsEntry("&Echo")->isChecked());
        QVERIFY(!form->EchoA->Entered());
        QVERIFY(HasFocusIn(form.get()));
        QTRY_VERIFY(Board()->hasFocus());
        QCOMPARE(Board()->FocusedGroup()->CaptionText(), QString("Echo"));
        QVERIFY(form->EchoA->FocusMarked() && form->EchoB->FocusMarked());
        // The walk goes on from there.
        Type(Qt::Key_Right);
        QCOMPARE(Board()->FocusedGroup()->CaptionText(), QString("Bias"));
    }

    // Escape with the selector's list open closes the list alone; the popup
    // stays, pinned and checked, until the next Escape.
    void escapeClosesTheOpenListFirst()
    {
        TPopupForm* popup = OpenWithKeyboard(form->EchoB);
        QVERIFY(popup);
        Type(Qt::Key_Tab);
        Type(Qt::Key_F4);
        QTRY_VERIFY(QApplication::activePopupWidget());
        Type(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(popup->isVisible());
        QVERIFY(SettingsEntry("&Echo")->isChecked());
        QVERIFY(form->EchoA->Entered() && form->EchoB->Entered());
        QVERIFY(HasFocusIn(popup));
        QVERIFY(form->EchoBox->isAncestorOf(QApplication::focusWidget()));

        Type(Qt::Key_Escape);
        QVERIFY(!popup->isVisible());
        QVERIFY(!SettingsEntry("&Echo")->isChecked());
        QTRY_VERIFY(Board()->hasFocus());
    }

    // Circles are buttons named after their group and port, or their number
    // where the group is no A/B pair.
    void circleNames_data()
    {
        QTest::addColumn<QString>("circle");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("CommProtA") << "CommProtA" << "Communication Protocol, port A";
        QTest::newRow("ComProtB") << "ComProtB" << "Communication Protocol, port B";
        QTest::newRow("RTSB") << "RTSB" << "Auto RTS, port B";
        QTest::newRow("ClockA") << "ClockA" << "CLKX1/CLKX4, port A";
        QTest::newRow("Bias1") << "Bias1" << "Bias, 1 of 4";
        QTest::newRow("Bias4") << "Bias4" << "Bias, 4 of 4";
        QTest::newRow("TermB") << "TermB" << "Port Termination, port B";
        // clang-format on
    }

    void circleNames()
    {
        QFETCH(QString, circle);
        QFETCH(QString, name);
        auto* widget = Board()->findChild<TBoardHighlight*>(circle);
        QVERIFY(widget);
        QAccessibleInterface* face = Accessible(widget);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), name);
        QVERIFY(!face->state().expanded && !face->state().checked);
    }

    // Pressing a circle opens its group's popup pinned; the state says so on
    // every circle of the group; toggling closes it again.
    void circleActionsAndState()
    {
        QAccessibleInterface* a = Accessible(form->TermA);
        QAccessibleInterface* b = Accessible(form->TermB);
        DoAction(form->TermB, QAccessibleActionInterface::pressAction());
        auto* popup = qobject_cast<TPopupForm*>(form->TermPanel->window());
        QVERIFY(popup && popup->isVisible());
        QVERIFY(a->state().expanded && a->state().checked);
        QVERIFY(b->state().expanded && b->state().checked);
        QCOMPARE(b->text(QAccessible::Description), QString("popup pinned"));
        QVERIFY(SettingsEntry("&Port Termination")->isChecked());

        DoAction(form->TermA, QAccessibleActionInterface::toggleAction());
        QVERIFY(!popup->isVisible());
        QVERIFY(!a->state().expanded && !a->state().checked);
        QVERIFY(!SettingsEntry("&Port Termination")->isChecked());

        // Focus follows the board's mark.
        FocusBoard();
        WalkTo(form->TermA);
        QVERIFY(a->state().focused && b->state().focused);
        QVERIFY(!Accessible(form->ClockA)->state().focused);
    }

    // Jumpers: two-pin ones are check boxes named from the group and the
    // card's markings of the jumper, checked while closed; three-pin ones
    // name the group, the markings and where the cap sits by the labels at
    // their ends. One shown for another group says where it is set.
    void jumperNamesAndStates()
    {
        OpenWithKeyboard(form->RTSA);
        QAccessibleInterface* autoJumper = Accessible(form->AutoJumper);
        QCOMPARE(autoJumper->role(), QAccessible::CheckBox);
        QCOMPARE(autoJumper->text(QAccessible::Name), QString("Auto RTS: AUTO A and AUTO B"));
        QCOMPARE(AccessibleName(form->RTSJumper), QString("Auto RTS: RTS A and RTS B"));
        QCOMPARE(AccessibleName(form->EchoJumper), QString("Auto RTS: ECHO A and ECHO B"));
        QCOMPARE(Accessible(form->EchoJumper)->text(QAccessible::Description), QString("Set under Echo"));
        QVERIFY(autoJumper->state().checkable && autoJumper->state().checked);
        QVERIFY(!Accessible(form->RTSJumper)->state().checked);
        QVERIFY(Accessible(form->EchoJumper)->state().disabled);

        DoAction(form->AutoJumper, QAccessibleActionInterface::toggleAction());
        QVERIFY(!autoJumper->state().checked);
        QVERIFY(Accessible(form->RTSJumper)->state().checked);
        QCOMPARE(form->AutoBox->ItemIndex(), 1);

        OpenWithKeyboard(form->ClockA);
        QAccessibleInterface* clock = Accessible(form->ClockJumper);
        QCOMPARE(clock->role(), QAccessible::Button);
        QCOMPARE(clock->text(QAccessible::Name), QString("CLKX1/CLKX4, CLK A and CLK B: X1"));
        QCOMPARE(clock->text(QAccessible::Value), QString("X1"));
        DoAction(form->ClockJumper, QAccessibleActionInterface::pressAction());
        QCOMPARE(clock->text(QAccessible::Name), QString("CLKX1/CLKX4, CLK A and CLK B: X4"));
        QCOMPARE(form->ClockBox->ItemIndex(), 1);
        DoAction(form->ClockJumper, QAccessibleActionInterface::pressAction());
        QCOMPARE(clock->text(QAccessible::Name), QString("CLKX1/CLKX4, CLK A and CLK B: open"));

        OpenWithKeyboard(form->CommProtA);
        QCOMPARE(AccessibleName(form->ProtocolJumpers[0]), QString("Communication Protocol, JP1 and JP2, row 1: 422"));
        QCOMPARE(AccessibleName(form->ProtocolJumpers[4]), QString("Communication Protocol, JP1 and JP2, row 5: 422"));
        DoAction(form->ProtocolJumpers[4], QAccessibleActionInterface::pressAction());
        QCOMPARE(AccessibleName(form->ProtocolJumpers[0]), QString("Communication Protocol, JP1 and JP2, row 1: 232"));
    }

    // A selector is a combo box that tells the chosen item, also while a
    // text that names no item is typed, which its edit field tells; its
    // action opens the drop-down list and closes it again.
    void selectorTellsTheChosenItem()
    {
        QVERIFY(OpenWithKeyboard(form->EchoB));
        Type(Qt::Key_Tab);
        QVERIFY(form->EchoBox->hasFocus());
        Type(Qt::Key_End);
        Type(Qt::Key_X);
        QAccessibleInterface* box = Accessible(form->EchoBox);
        QCOMPARE(box->role(), QAccessible::ComboBox);
        QCOMPARE(box->text(QAccessible::Value), QString("Echo on"));
        QCOMPARE(box->text(QAccessible::Name), QString("Echo on"));
        QVERIFY(box->state().editable && box->state().expandable && !box->state().expanded);
        QCOMPARE(box->childCount(), 2);
        QCOMPARE(box->child(0)->object(), form->EchoBox->view());
        QAccessibleInterface* field = box->focusChild();
        QVERIFY(field);
        QCOMPARE(field->object(), form->EchoBox->lineEdit());
        QCOMPARE(box->indexOfChild(field), 1);
        QCOMPARE(field->text(QAccessible::Value), QString("Echo onx"));

        DoAction(form->EchoBox, QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(form->EchoBox->view()->isVisible());
        QVERIFY(box->state().expanded);
        DoAction(form->EchoBox, QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!form->EchoBox->view()->isVisible());
    }

    // A disabled control offers no press or toggle, and asking for one
    // anyway changes nothing.
    void disabledControlsOfferNoAction()
    {
        OpenWithKeyboard(form->RTSA);
        QVERIFY(!form->EchoJumper->isEnabled());
        QAccessibleActionInterface* jumper = Accessible(form->EchoJumper)->actionInterface();
        QVERIFY(jumper);
        QVERIFY(!jumper->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(!jumper->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        const bool closed = form->EchoJumper->Closed();
        jumper->doAction(QAccessibleActionInterface::toggleAction());
        jumper->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form->EchoJumper->Closed(), closed);

        form->Bias3->setEnabled(false);
        QAccessibleActionInterface* circle = Accessible(form->Bias3)->actionInterface();
        QVERIFY(circle);
        QVERIFY(circle->actionNames().isEmpty());
        circle->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!TPopupForm::Find("Bias", htSettings));
        QVERIFY(!SettingsEntry("&Bias")->isChecked());
        form->Bias3->setEnabled(true);
        QCOMPARE(circle->actionNames(),
                 QStringList({QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}));
    }

    // The popup is a dialog named by its caption, and its text can be read.
    void popupIsADialogWithReadableText()
    {
        TPopupForm* popup = OpenWithKeyboard(form->Bias2);
        QVERIFY(popup);
        QAccessibleInterface* face = Accessible(popup);
        QCOMPARE(face->role(), QAccessible::Dialog);
        QCOMPARE(face->text(QAccessible::Name), QString("Bias"));
        QAccessibleInterface* text = Accessible(popup->StatusMemo);
        QVERIFY(text && text->textInterface());
        QCOMPARE(text->text(QAccessible::Value), form->BiasPanel->Lines().join('\n'));
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "tst_KeyboardAccess.moc"
