#include "TComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QListView>
#include <QTest>

class ComboBoxTest : public QObject
{
    Q_OBJECT

private:
    struct Box {
        TComboBox box;
        QList<int> changes; // ItemIndex seen by each OnChange

        Box()
        {
            box.SetItems({"Echo on", "Echo off"}, {"Echo ein", "Echo aus"});
            box.OnChange = [this](QObject* sender) {
                QCOMPARE(sender, &box);
                changes << box.ItemIndex();
            };
            box.show();
            box.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&box));
        }
    };

private slots:
    void startsWithNothingSelected()
    {
        Box b;
        QCOMPARE(b.box.ItemIndex(), -1);
        QCOMPARE(b.box.currentText(), QString());
        QVERIFY(b.box.isEditable());
    }

    void indexSetByCodeFiresNothing()
    {
        Box b;
        b.box.SetItemIndex(1);
        b.box.SetItemIndex(0);
        QCOMPARE(b.box.currentText(), QString("Echo on"));
        QVERIFY(b.changes.isEmpty());
    }

    void choosingFromTheListFires()
    {
        Box b;
        b.box.SetItemIndex(0);
        b.box.showPopup();
        QAbstractItemView* list = b.box.view();
        QTRY_VERIFY(list->isVisible());
        const QRect second = list->visualRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(b.changes, QList<int>({1}));
        QCOMPARE(b.box.currentText(), QString("Echo off"));
    }

    // The rows of the drop-down list are as high as the box says, drawn
    // with their texts; without a height the style decides.
    void listRowsTakeTheItemHeight_data()
    {
        QTest::addColumn<int>("itemHeight");
        QTest::addColumn<int>("rowHeight"); // 0: the style's own
        QTest::newRow("13") << 13 << 13;
        QTest::newRow("20") << 20 << 20;
        QTest::newRow("style's") << 0 << 0;
    }

    void listRowsTakeTheItemHeight()
    {
        QFETCH(int, itemHeight);
        QFETCH(int, rowHeight);
        Box b;
        const int styleHeight = b.box.view()->sizeHintForRow(0);
        b.box.SetItemHeight(itemHeight);
        b.box.showPopup();
        QAbstractItemView* list = b.box.view();
        QTRY_VERIFY(list->isVisible());
        const QRect first = list->visualRect(list->model()->index(0, 0));
        const QRect second = list->visualRect(list->model()->index(1, 0));
        QCOMPARE(first.height(), rowHeight ? rowHeight : styleHeight);
        QCOMPARE(second.top(), first.bottom() + 1);
        // The texts are still drawn in their rows.
        const QImage shot = list->viewport()->grab().toImage();
        const QRgb ground = shot.pixel(shot.width() - 2, first.center().y());
        bool drawn = false;
        for (int x = 0; x < shot.width() && !drawn; ++x)
            drawn = shot.pixel(x, first.center().y()) != ground;
        QVERIFY(drawn);
    }

    void keyboardChoiceFires()
    {
        Box b;
        b.box.SetItemIndex(0);
        b.box.setFocus();
        QTest::keyClick(&b.box, Qt::Key_Down);
        QCOMPARE(b.box.ItemIndex(), 1);
        QCOMPARE(b.changes, QList<int>({1}));
    }

    // A text on its way to an item's name chooses nothing; the whole name,
    // its text or its other name in any letter case, chooses the item once,
    // and an edit that leaves the name naming the same item chooses nothing anew.
    void typingChoosesOnlyAWholeName_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("last"); // the key that completes the name
        QTest::newRow("its text") << "Echo of"
                                  << "f";
        QTest::newRow("another letter case") << "ECHO OF"
                                             << "F";
        QTest::newRow("its other name") << "echo AU"
                                        << "s";
    }

    void typingChoosesOnlyAWholeName()
    {
        QFETCH(QString, start);
        QFETCH(QString, last);
        Box b;
        b.box.SetItemIndex(0);
        b.box.lineEdit()->selectAll();
        QTest::keyClicks(b.box.lineEdit(), start);
        QCOMPARE(b.box.currentText(), start);
        QCOMPARE(b.box.ItemIndex(), 0);
        QVERIFY(b.changes.isEmpty());
        QTest::keyClicks(b.box.lineEdit(), last);
        QCOMPARE(b.box.ItemIndex(), 1);
        QCOMPARE(b.box.currentText(), start + last);
        QCOMPARE(b.changes, QList<int>({1}));

        const QString otherCase = last == last.toUpper() ? last.toLower() : last.toUpper();
        QTest::keyClick(b.box.lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(b.box.lineEdit(), otherCase);
        QCOMPARE(b.box.currentText(), start + otherCase);
        QCOMPARE(b.box.ItemIndex(), 1);
        QCOMPARE(b.changes, QList<int>({1}));
    }
};

QTEST_MAIN(ComboBoxTest)
#include "tst_ComboBox.moc"
