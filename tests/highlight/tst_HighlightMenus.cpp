/*
 * Checks the menu side of the highlight circles: which menus and entries the first paint puts on
 * the bar, and how an entry and its group's popup window act on each other. A test builds a
 * FixtureBoard, changes what must differ before the first paint, calls ShowAndPaint, and looks
 * entries up by caption with KindMenu and Entry. It then drives either side, by trigger() on the
 * entry or by mouse and popup buttons, and compares the check mark with the window's visibility
 * and pinned mark.
 */
#include "HighlightFixture.h"
#include "Menus.h"
#include "TBoardImage.h"
#include "TPopupForm.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

// Matches the caption with its ampersand, as in "&Settings". The result is null both when no item
// has the caption and when the item carries no menu.
QMenu* KindMenu(QMenuBar* bar, const QString& caption)
{
    const QList<QAction*> items = bar->actions();
    for (QAction* item : items) {
        if (Captions({item}).constFirst() == caption)
            return item->menu();
    }
    return nullptr;
}

// KindMenu's result is used without a test for null, so the menu of `kind` has to exist; null from
// here means only that this menu lacks `title`.
QAction* Entry(QMenuBar* bar, const QString& kind, const QString& title)
{
    const QList<QAction*> entries = KindMenu(bar, kind)->actions();
    for (QAction* entry : entries) {
        if (Captions({entry}).constFirst() == title)
            return entry;
    }
    return nullptr;
}

// Both parts are needed: a circle has no popup until one is built, and a closed popup stays with
// its circle, merely hidden.
bool IsOpen(const TBoardHighlight* circle)
{
    return circle->Popup() && circle->Popup()->isVisible();
}

} // namespace

class HighlightMenusTest : public QObject
{
    Q_OBJECT

private slots:
    // Kind menus stand before "&Help" in the order settings, calibration,
    // options; their entries in the order the circles were first painted.
    void menuBarOfTheFixture()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        QCOMPARE(Captions(board.MainMenu1->actions()), QStringList({"&File", "&Settings", "&Options", "&Help"}));
        QMenu* settings = KindMenu(board.MainMenu1, "&Settings");
        QCOMPARE(Captions(settings->actions()), QStringList({"&Alpha", "&Beta Two"}));
        QCOMPARE(Captions(KindMenu(board.MainMenu1, "&Options")->actions()), QStringList({"&Alpha"}));

        QCOMPARE(settings->objectName(), QString("Settings1"));
        QCOMPARE(KindMenu(board.MainMenu1, "&Options")->objectName(), QString("Options1"));
        QCOMPARE(Entry(board.MainMenu1, "&Settings", "&Alpha")->objectName(), QString("Alpha1"));
        QCOMPARE(Entry(board.MainMenu1, "&Settings", "&Beta Two")->objectName(), QString("BetaTwo1"));
        // The settings entry, made earlier, holds Alpha1 already: numbers are counted over the
        // whole window, not per menu.
        QCOMPARE(Entry(board.MainMenu1, "&Options", "&Alpha")->objectName(), QString("Alpha2"));
        // Until its group is pinned an entry shows no check box at all.
        QVERIFY(!Entry(board.MainMenu1, "&Settings", "&Alpha")->isCheckable());
        QCOMPARE(Entry(board.MainMenu1, "&Settings", "&Alpha")->text(), QString("&Alpha"));
    }

    void kindMenuPlaces_data()
    {
        QTest::addColumn<QList<int>>("kinds"); // of the circles, in child order
        QTest::addColumn<bool>("help");
        QTest::addColumn<QStringList>("bar");
        QTest::newRow("options, calibration, settings")
            << QList<int>{htOptions, htCalibration, htSettings} << true
            << QStringList{"&File", "&Settings", "&Calibration", "&Options", "&Help"};
        QTest::newRow("settings, calibration") << QList<int>{htSettings, htCalibration} << true
                                               << QStringList{"&File", "&Settings", "&Calibration", "&Help"};
        QTest::newRow("calibration, options, settings")
            << QList<int>{htCalibration, htOptions, htSettings} << true
            << QStringList{"&File", "&Settings", "&Calibration", "&Options", "&Help"};
        // With no Help menu to stand before, the kind menus go to the end of the bar.
        QTest::newRow("no help menu") << QList<int>{htSettings} << false << QStringList{"&File", "&Settings"};
        QTest::newRow("no help menu, options first")
            << QList<int>{htOptions, htSettings} << false << QStringList{"&File", "&Settings", "&Options"};
    }

    void kindMenuPlaces()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(bool, help);
        QFETCH(QStringList, bar);
        // Before the first paint the bar holds only File and Help, so the last action is Help.
        // Deleting its QMenu deletes the menu's action too, which takes it off the bar.
        FixtureBoard board(FixtureBoard::NoCircles);
        if (!help)
            delete board.MainMenu1->actions().last()->menu();
        for (int kind : kinds)
            board.AddCircle("Circle", QRect(10 + 20 * int(kind), 10, 15, 15), "&Kind", THighlightType(kind), nullptr);
        board.ShowAndPaint();
        QCOMPARE(Captions(board.MainMenu1->actions()), bar);
    }

    // Names take the smallest free number, whatever the letter case of the
    // names already used below the main window.
    void entryNamesTakeTheSmallestFreeNumber()
    {
        FixtureBoard board;
        for (int number = 1; number <= 4; ++number)
            board.AddCircle("Bias" + QString::number(number), QRect(10 * number, 110, 9, 9), "&Bias", htSettings,
                            nullptr);
        // Declared after the board so that it is destroyed first and leaves the board's child
        // list; in the other order the board would delete an object on the stack.
        QObject settingsName(&board);
        settingsName.setObjectName("SETTINGS1");
        board.ShowAndPaint();
        QCOMPARE(KindMenu(board.MainMenu1, "&Settings")->objectName(), QString("Settings2"));
        // Bias1 to Bias4 are the circles' own object names, so the first free number is 5.
        QCOMPARE(Entry(board.MainMenu1, "&Settings", "&Bias")->objectName(), QString("Bias5"));
        QCOMPARE(KindMenu(board.MainMenu1, "&Settings")->actions().size(), 3); // one entry for four circles
    }

    void emptyTitleMakesNoEntry()
    {
        FixtureBoard board;
        board.AddCircle("Untitled", QRect(10, 110, 9, 9), "", htCalibration, nullptr);
        board.ShowAndPaint();
        // This is the board's only calibration circle, so finding the menu shows that an untitled
        // circle still creates the menu of its kind.
        QMenu* calibration = KindMenu(board.MainMenu1, "&Calibration");
        QVERIFY(calibration);
        QVERIFY(calibration->actions().isEmpty());
    }

    // The check mark shows whether the group's window is pinned: hovering
    // leaves it clear, a click sets it, closing clears it.
    void checkMarkMirrorsThePinnedMark()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        QAction* entry = Entry(board.MainMenu1, "&Settings", "&Beta Two");
        MovePointer(CentreOf(board.Beta));
        QTRY_VERIFY(IsOpen(board.Beta));
        QVERIFY(!entry->isChecked());
        QVERIFY(!entry->isCheckable());
        QTest::mouseClick(board.Beta, Qt::LeftButton, {}, QPoint(16, 16));
        QVERIFY(entry->isChecked());
        board.Beta->Popup()->DoneButton->click();
        QVERIFY(!entry->isChecked());
        QVERIFY(!entry->isCheckable());
        // The pointer outlives the board. Left where it was, it would lie on Beta of the next
        // test's board, which opens at the same place on the screen.
        MovePointer(QPoint(0, 0));
    }

    // Choosing the entry opens and pins the group's window and lights the
    // group; choosing it again while checked closes the window.
    void choosingTheEntryOpensAndCloses()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        QAction* entry = Entry(board.MainMenu1, "&Settings", "&Alpha");
        entry->trigger();
        QVERIFY(IsOpen(board.AlphaA));
        QVERIFY(board.AlphaA->Pinned());
        QVERIFY(entry->isChecked());
        QVERIFY(board.AlphaA->Entered() && board.AlphaB->Entered());
        QTRY_VERIFY(board.AlphaA->Popup()->isActiveWindow());

        // Qt flips a checkable action before it emits triggered, so the cleared mark alone proves
        // little; visibility and Entered show that the window closed and the group went dark.
        entry->trigger();
        QVERIFY(!board.AlphaA->Popup()->isVisible());
        QVERIFY(!entry->isChecked());
        QVERIFY(!board.AlphaA->Entered() && !board.AlphaB->Entered());
    }

    // The entry made by one member reaches the window that another member owns.
    void entryReachesTheWindowOfAnotherMember()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        board.AlphaB->MouseEnter(false); // AlphaB builds the group's window
        // Closing only hides the window: AlphaB keeps it, and the entry has to find it there.
        board.AlphaB->Popup()->close();
        QAction* entry = Entry(board.MainMenu1, "&Settings", "&Alpha");
        entry->trigger();
        // AlphaA was painted first and made the entry, yet it must not build a second window for
        // the group.
        QVERIFY(!board.AlphaA->Popup());
        QVERIFY(IsOpen(board.AlphaB));
        QVERIFY(entry->isChecked());
        entry->trigger();
        QVERIFY(!board.AlphaB->Popup()->isVisible());
        QVERIFY(!entry->isChecked());
    }

    void previousAndNextWalkTheMenu_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("to");
        // clang-format off
        QTest::newRow("next") << "&Alpha" << "NextButton" << "&Beta Two";
        // The menu runs Alpha, Beta Two, Gamma, so one step past Gamma lands on Alpha.
        QTest::newRow("next from the last wraps") << "&Gamma" << "NextButton" << "&Alpha";
        QTest::newRow("previous") << "&Gamma" << "PreviousButton" << "&Beta Two";
        QTest::newRow("previous from the first wraps") << "&Alpha" << "PreviousButton" << "&Gamma";
        // clang-format on
    }

    void previousAndNextWalkTheMenu()
    {
        QFETCH(QString, from);
        QFETCH(QString, button);
        QFETCH(QString, to);
        FixtureBoard board;
        // Added before the first paint and after the other circles, so its entry comes last.
        TBoardHighlight* gamma = board.AddCircle("Gamma", QRect(150, 80, 21, 21), "&Gamma", htSettings, nullptr);
        board.ShowAndPaint();
        // Items that no circle made are passed over.
        KindMenu(board.MainMenu1, "&Settings")->addSeparator();
        // The circle that made an entry owns the window that the entry opens.
        const QMap<QString, TBoardHighlight*> makers{
            {"&Alpha", board.AlphaA}, {"&Beta Two", board.Beta}, {"&Gamma", gamma}};
        QAction* fromEntry = Entry(board.MainMenu1, "&Settings", from);
        QAction* toEntry = Entry(board.MainMenu1, "&Settings", to);
        TBoardHighlight* fromCircle = makers[from];
        TBoardHighlight* toCircle = makers[to];

        fromEntry->trigger();
        QVERIFY(IsOpen(fromCircle));
        // `button` is an object name; findChild returns null for a name that no button has.
        fromCircle->Popup()->findChild<QPushButton*>(button)->click();
        QVERIFY(!fromCircle->Popup()->isVisible());
        QVERIFY(!fromEntry->isChecked());
        QVERIFY(IsOpen(toCircle));
        QVERIFY(toCircle->Pinned());
        QVERIFY(toEntry->isChecked());
        QTRY_VERIFY(toCircle->Popup()->isActiveWindow());
    }

    void singleEntryOpensItsOwnWindowAgain()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        QAction* entry = Entry(board.MainMenu1, "&Options", "&Alpha");
        entry->trigger();
        // Kept from before the click, so the check on visibility is about the same window object.
        TPopupForm* popup = board.AlphaOption->Popup();
        // With one entry in the menu the step wraps round to that entry itself: the window must
        // end open and pinned, not closed.
        popup->NextButton->click();
        QVERIFY(popup->isVisible());
        QVERIFY(board.AlphaOption->Pinned());
        QVERIFY(entry->isChecked());
    }

    // Without a menu the circle still works with the mouse.
    void boardWithoutMenu()
    {
        FixtureBoard board;
        // Has to come before ShowAndPaint, since the circles make their entries at the first
        // paint.
        board.BoardImage1->SetMenu(nullptr);
        board.ShowAndPaint();
        QCOMPARE(Captions(board.MainMenu1->actions()), QStringList({"&File", "&Help"}));
        // There is no entry to trigger, so the entry's click is called directly, with the circle
        // as sender.
        board.Beta->MenuEntryClick(board.Beta);
        QVERIFY(IsOpen(board.Beta));
        QVERIFY(board.Beta->Pinned());
        board.Beta->Popup()->NextButton->click(); // nothing to walk
        QVERIFY(IsOpen(board.Beta));
    }
};

QTEST_MAIN(HighlightMenusTest)
#include "tst_HighlightMenus.moc"
