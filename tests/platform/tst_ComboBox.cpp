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
            box.SetItems({"Echo on", "Echo off"});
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

    void keyboardChoiceFires()
    {
        Box b;
        b.box.SetItemIndex(0);
        b.box.setFocus();
        QTest::keyClick(&b.box, Qt::Key_Down);
        QCOMPARE(b.box.ItemIndex(), 1);
        QCOMPARE(b.changes, QList<int>({1}));
    }

    void editingLeavesNoItemSelectedUnlessTheTextNamesOne()
    {
        Box b;
        b.box.SetItemIndex(0);
        b.box.lineEdit()->selectAll();
        QTest::keyClicks(b.box.lineEdit(), "Echo of");
        QCOMPARE(b.box.currentText(), QString("Echo of"));
        QCOMPARE(b.box.ItemIndex(), -1);
        QTest::keyClicks(b.box.lineEdit(), "f");
        QCOMPARE(b.box.ItemIndex(), 1);
        QCOMPARE(b.box.currentText(), QString("Echo off"));
        QCOMPARE(b.changes.size(), 8); // one per key
        QCOMPARE(b.changes.last(), 1);
        QCOMPARE(b.changes.first(), -1);
    }
};

QTEST_MAIN(ComboBoxTest)
#include "tst_ComboBox.moc"
