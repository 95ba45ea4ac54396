/*
 * Checks that child widgets follow their parent's size according to their anchors. Each test
 * places a control, calls SetAnchors() while the parent still has its starting size, then resizes
 * the shown parent and compares the control's geometry. The expected values follow from the growth
 * of the parent: an anchored side keeps its distance, and a direction without anchors keeps the
 * centre's fraction.
 */
#include "Anchors.h"

#include <QTest>
#include <QWidget>

// Lets QTest carry the anchor set through addColumn() and QFETCH.
Q_DECLARE_METATYPE(TAnchors)

class AnchorsTest : public QObject
{
    Q_OBJECT

private slots:
    void followsParentResize_data()
    {
        QTest::addColumn<TAnchors>("anchors");
        QTest::addColumn<QRect>("expected");

        // Control at (20, 30) 40 x 10 in a 200 x 100 parent, which grows to 300 x 160.
        QTest::newRow("left top stays") << TAnchors(akLeft | akTop) << QRect(20, 30, 40, 10);
        // The parent grows by 100 x 60, so 40 x 10 becomes 140 x 70 while the corner stays.
        QTest::newRow("all four stretch") << TAnchors(akLeft | akTop | akRight | akBottom) << QRect(20, 30, 140, 70);
        QTest::newRow("right bottom keep their distances") << TAnchors(akRight | akBottom) << QRect(120, 90, 40, 10);
        // Centre (40, 35) at 1/5 and 35/100 of the parent: 60 and 56 after growing.
        QTest::newRow("no anchor keeps the centre's fraction") << TAnchors() << QRect(40, 51, 40, 10);
        // Each direction is decided by itself: x becomes 60 - 20 = 40 by the fraction, y becomes
        // 30 + 60 = 90 by the anchor.
        QTest::newRow("bottom only: centred horizontally") << TAnchors(akBottom) << QRect(40, 90, 40, 10);
    }

    void followsParentResize()
    {
        QFETCH(TAnchors, anchors);
        QFETCH(QRect, expected);

        QWidget parent;
        parent.resize(200, 100);
        auto* control = new QWidget(&parent);
        control->setGeometry(20, 30, 40, 10);
        SetAnchors(control, anchors);
        QCOMPARE(Anchors(control), anchors);
        parent.show();

        parent.resize(300, 160);
        QCOMPARE(control->geometry(), expected);
        // Shrinking back puts it where it began: no drift from rounding.
        parent.resize(200, 100);
        QCOMPARE(control->geometry(), QRect(20, 30, 40, 10));
    }

    void centredControlStaysCentredOverManyResizes()
    {
        QWidget parent;
        parent.resize(250, 100);
        auto* button = new QWidget(&parent);
        // Starts at x = 96, so the centre 96 + 29 = 125 is exactly half of 250.
        button->setGeometry((250 - 58) / 2, 70, 58, 25);
        SetAnchors(button, akBottom);
        parent.show();
        for (int width : {251, 300, 333, 400, 517}) {
            parent.resize(width, 100);
            // One pixel of tolerance allows for rounding at odd widths; an error adding up over
            // the steps would exceed it.
            QVERIFY2(qAbs(button->x() - (width - 58) / 2) <= 1, qPrintable(QString::number(width)));
        }
    }

    void controlMovedToAnotherParentFollowsOnlyTheNewOne()
    {
        QWidget first;
        first.resize(200, 100);
        QWidget second;
        second.resize(200, 100);
        auto* control = new QWidget(&first);
        control->setGeometry(10, 10, 20, 20);
        SetAnchors(control, akRight);
        first.show();
        second.show();

        control->setParent(&second);
        // Changing the parent hides a widget, so it has to be shown again.
        control->show();
        QCOMPARE(Anchors(control), DefaultAnchors);
        // A link left to the old parent would move the control 200 pixels right, by its former
        // akRight.
        first.resize(400, 100);
        QCOMPARE(control->geometry(), QRect(10, 10, 20, 20));

        SetAnchors(control, akLeft | akRight);
        second.resize(300, 100);
        // The width takes up the growth of the second parent: 20 + 100 = 120.
        QCOMPARE(control->geometry(), QRect(10, 10, 120, 20));
    }
};

QTEST_MAIN(AnchorsTest)
#include "tst_Anchors.moc"
