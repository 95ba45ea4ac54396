/*
 * Checks when the handler given to WatchFocusEntry runs: it has to fire when focus enters the
 * container from outside, not when focus moves inside it or returns with a reactivated window.
 * Tests build their own EntryWindow, whose handler counts in entries, then move the focus and
 * compare the count. Focus arrives once the window is active, hence the waits after Show.
 */
#include "FocusEntry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// A window with a container (two controls inside) and a text box outside it.
struct EntryWindow {
    // Declared first because container and text are created with its address; as their parent it
    // also deletes them.
    QWidget window;
    QWidget* container = new QWidget(&window);
    QComboBox* selector = new QComboBox(container);
    QLineEdit* field = new QLineEdit(container);
    QPlainTextEdit* text = new QPlainTextEdit(&window);
    int entries = 0;

    EntryWindow()
    {
        auto* inner = new QVBoxLayout(container);
        inner->addWidget(selector);
        inner->addWidget(field);
        auto* outer = new QVBoxLayout(&window);
        outer->addWidget(container);
        outer->addWidget(text);
        WatchFocusEntry(container, [this] { ++entries; });
    }

    void Show()
    {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

class FocusEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void entryCountsOnlyFocusComingFromOutside()
    {
        EntryWindow w;
        w.text->setFocus();
        w.Show();
        QTRY_COMPARE(QApplication::focusWidget(), w.text);
        QCOMPARE(w.entries, 0);

        w.selector->setFocus();
        QCOMPARE(w.entries, 1);
        w.field->setFocus(); // moving inside the container
        QCOMPARE(w.entries, 1);
        w.text->setFocus(); // leaving it
        QCOMPARE(w.entries, 1);
        QTest::mouseClick(w.field, Qt::LeftButton); // coming back with the mouse
        QTRY_COMPARE(QApplication::focusWidget(), w.field);
        QCOMPARE(w.entries, 2);
    }

    void firstFocusOfANewWindowIsAnEntry()
    {
        EntryWindow w;
        // The window is still hidden, so Qt remembers this widget and gives it the focus on
        // activation.
        w.selector->setFocus();
        w.Show();
        QTRY_COMPARE(QApplication::focusWidget(), w.selector);
        QCOMPARE(w.entries, 1);
    }

    void reactivatingTheWindowIsNoEntry()
    {
        EntryWindow w;
        w.Show();
        w.selector->setFocus();
        QTRY_COMPARE(w.entries, 1);

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // Qt hands the focus back to selector here, and that focus-in must leave the count at 1.
        QTRY_COMPARE(QApplication::focusWidget(), w.selector);
        QCOMPARE(w.entries, 1);
    }

    void deletedContainerIsForgotten()
    {
        auto* w = new EntryWindow;
        w->Show();
        // Takes selector and field along and leaves the window's child list, so deleting w later
        // does not delete it twice.
        delete w->container;
        QLineEdit stray;
        stray.show();
        stray.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&stray));
        stray.setFocus();
        delete w; // no handler of the deleted container may run in between
    }
};

QTEST_MAIN(FocusEntryTest)
#include "tst_FocusEntry.moc"
