/*
 * Checks a radio panel by rendering it to images, by clicking jumpers placed on it and by
 * recording its callbacks. Before each test and data row, init builds a hidden panel inside an
 * unshown host window; a test adds children, then shows both, and cleanup frees the whole tree
 * through host. Jumpers have to be added before the showing step, because Qt leaves a child hidden
 * when it is created under a parent that is already visible.
 */
#include "JumperFixture.h"
#include "TRadioPanel.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Reads in list order, so with only B closed among A, B and C the result is "010".
QString States(const QList<TTwoJumper*>& jumpers)
{
    QString states;
    for (const TTwoJumper* jumper : jumpers)
        states += jumper->Closed() ? '1' : '0';
    return states;
}

// A class derived from the two-pin jumper is not one of the radio group.
class TDerivedJumper : public TTwoJumper
{
    Q_OBJECT

public:
    using TTwoJumper::TTwoJumper;
};

} // namespace

class RadioPanelTest : public QObject
{
    Q_OBJECT

    // A shown window standing in for the main window.
    QWidget* host = nullptr;
    TRadioPanel* panel = nullptr;

    // Places children in cells of 45 x 30, four to a row. The index is the new child's position
    // among the parent's children, so on an empty parent the first lands at (10, 10), the second
    // at (55, 10) and the fifth at (10, 40).
    template <typename Jumper>
    Jumper* AddJumper(QWidget* parent, QString name)
    {
        auto* jumper = new Jumper(parent);
        jumper->setObjectName(name);
        const int index = parent->children().size() - 1;
        jumper->move(10 + 45 * (index % 4), 10 + 30 * (index / 4));
        return jumper;
    }

    void ShowPanel()
    {
        // A new panel is explicitly hidden, so showing host alone would leave it out.
        panel->show();
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
    }

private slots:
    void init()
    {
        host = new QWidget;
        host->resize(400, 200);
        panel = new TRadioPanel(host);
        panel->move(5, 5);
    }

    void cleanup()
    {
        delete host;
        host = nullptr;
        panel = nullptr;
    }

    void newPanelIsHiddenFlatAndEmpty()
    {
        QCOMPARE(panel->size(), QSize(194, 100));
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        QVERIFY(!panel->isVisible());
        QCOMPARE(panel->MemoHeight(), 58);
        QVERIFY(!panel->RadioEnabled());
        QVERIFY(panel->Lines().isEmpty());
        QCOMPARE(panel->FinalAnchors(), TAnchors(akLeft | akTop));
        QCOMPARE(Anchors(panel), TAnchors(akLeft | akTop));
        QCOMPARE(panel->Color(), clBtnFace);
        QCOMPARE(panel->BevelOuter(), bvNone);
        QVERIFY(!panel->InPopup());

        // Shown, it is one flat rectangle of button face: no bevel, no caption.
        const QImage picture = Picture(panel);
        QCOMPARE(CountOf(picture, Face()), 194 * 100);
        // The bevel replaces some of the face-coloured pixels, so fewer than 19400 remain.
        panel->SetBevelOuter(bvRaised);
        QVERIFY(CountOf(Picture(panel), Face()) < 194 * 100);
    }

    void colourPaintsTheBackground()
    {
        ShowPanel();
        panel->SetColor(clAqua);
        QCOMPARE(CountOf(Picture(panel), qRgb(0, 0xFF, 0xFF)), 194 * 100);
    }

    void finalAnchorsApplyAtOnceOnlyInThePopup()
    {
        const TAnchors all = akLeft | akTop | akRight | akBottom;
        panel->SetFinalAnchors(all);
        QCOMPARE(panel->FinalAnchors(), all);
        QCOMPARE(Anchors(panel), TAnchors(akLeft | akTop));
        host->resize(500, 300);
        // Were the right and bottom anchors already in force, the extra 100 pixels each way would
        // make the panel 294 x 200.
        QCOMPARE(panel->geometry(), QRect(5, 5, 194, 100));

        // What the popup window does when it takes the panel over.
        QWidget popup;
        popup.resize(194, 160);
        panel->setParent(&popup);
        panel->move(0, 0);
        // Qt hides a widget when its parent changes, so it has to be shown again.
        panel->show();
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        panel->SetInPopup(true);
        panel->SetFinalAnchors(akLeft | akTop);
        QCOMPARE(Anchors(panel), TAnchors(akLeft | akTop));
        panel->SetFinalAnchors(all);
        QCOMPARE(Anchors(panel), all);
        popup.resize(250, 200);
        // The popup grew by 56 x 40 and the panel keeps its distances to the right and bottom
        // edges: 194 + 56 = 250 and 100 + 40 = 140.
        QCOMPARE(panel->geometry(), QRect(0, 0, 250, 140));
        panel->setParent(host); // the host deletes it
    }

    // before and after hold one digit for each of A, B and C, and clicks are indexes into that
    // order. RadioChange comes ahead of Click for the same jumper and needs a closed jumper in the
    // group beforehand, which can be the clicked one itself.
    void clicksOnTheRadioGroup_data()
    {
        QTest::addColumn<bool>("radioEnabled");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("open jumper while another is closed")
            << true << "100" << QList<int>{1} << "010" << QStringList{"RadioChange B", "Click B"};
        QTest::newRow("the closed jumper again")
            << true << "100" << QList<int>{0} << "100" << QStringList{"RadioChange A", "Click A"};
        QTest::newRow("open jumper while none is closed")
            << true << "000" << QList<int>{1} << "010" << QStringList{"Click B"};
        QTest::newRow("first, then first again") << true << "010" << QList<int>{0, 0} << "100"
                                                 << QStringList{"RadioChange A", "Click A", "RadioChange A", "Click A"};
        // Without the group a click just inverts its own jumper, so A stays closed beside B.
        QTest::newRow("radio group off") << false << "100" << QList<int>{1} << "110" << QStringList{"Click B"};
    }

    void clicksOnTheRadioGroup()
    {
        QFETCH(bool, radioEnabled);
        QFETCH(QString, before);
        QFETCH(QList<int>, clicks);
        QFETCH(QString, after);
        QFETCH(QStringList, events);
        QStringList log;
        panel->SetRadioEnabled(radioEnabled);
        panel->OnRadioChange = [&](QObject* Sender) { log << "RadioChange " + Sender->objectName(); };
        QList<TTwoJumper*> jumpers;
        for (QString name : {"A", "B", "C"}) {
            auto* jumper = AddJumper<TTwoJumper>(panel, name);
            jumper->SetClosed(before[jumpers.size()] == '1');
            // jumper is captured by value because the loop variable is gone by the time of the
            // click.
            jumper->OnClick = [&log, jumper](QObject* Sender) {
                QCOMPARE(Sender, jumper);
                log << "Click " + jumper->objectName();
            };
            jumpers << jumper;
        }
        ShowPanel();

        for (int index : clicks)
            QTest::mouseClick(jumpers[index], Qt::LeftButton);
        QCOMPARE(States(jumpers), after);
        QCOMPARE(log, events);
        // Pixel (17, 2) lies above the pins: maroon on a cap, grey on an open base. The kept
        // picture changes at the next paint, hence the polling.
        for (TTwoJumper* jumper : jumpers)
            QTRY_COMPARE(jumper->DisplayPicture().pixel(17, 2) == Maroon, jumper->Closed());
    }

    void onlyDirectTwoPinChildrenFormTheGroup()
    {
        panel->SetRadioEnabled(true);
        int radioChanges = 0;
        panel->OnRadioChange = [&](QObject*) { ++radioChanges; };
        auto* a = AddJumper<TTwoJumper>(panel, "A");
        auto* three = AddJumper<TThreeJumper>(panel, "Three");
        auto* derived = AddJumper<TDerivedJumper>(panel, "Derived");
        auto* box = AddJumper<QWidget>(panel, "Box");
        box->resize(40, 20);
        auto* nested = new TTwoJumper(box);
        auto* b = AddJumper<TTwoJumper>(panel, "B");
        // Closed states are set before the click, so a jumper wrongly taken into the group would
        // give itself away by being opened.
        a->SetClosed(true);
        three->SetJumperState(jsRight);
        derived->SetClosed(true);
        nested->SetClosed(true);
        ShowPanel();

        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(radioChanges, 1);
        QVERIFY(b->Closed());
        QVERIFY(!a->Closed());
        QCOMPARE(three->JumperState(), jsRight);
        QVERIFY(derived->Closed());
        QVERIFY(nested->Closed());

        // The three-pin jumper cycles on its own and leaves the group alone.
        QTest::mouseClick(three, Qt::LeftButton);
        QCOMPARE(three->JumperState(), jsOpen);
        QCOMPARE(radioChanges, 1);
        QVERIFY(b->Closed());
        QVERIFY(!a->Closed());
    }

    void enterFiresWhenTheFocusComesFromOutside()
    {
        auto* selector = new QComboBox(panel);
        auto* outside = new QLineEdit(host);
        outside->move(250, 150);
        QList<QObject*> senders;
        panel->OnEnter = [&senders](QObject* sender) { senders << sender; };
        // Gives the focus a starting point outside the panel, so that the first click is an entry.
        outside->setFocus();
        ShowPanel();
        host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host));

        QTest::mouseClick(selector, Qt::LeftButton);
        QTRY_COMPARE(senders, QList<QObject*>({panel}));
        QTest::mouseClick(outside, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), outside);
        QCOMPARE(senders.size(), 1);
        selector->setFocus(Qt::TabFocusReason);
        QCOMPARE(senders.size(), 2);
    }
};

// The moc output is included below because Q_OBJECT classes are declared in this source file
// itself.
QTEST_MAIN(RadioPanelTest)
#include "tst_TRadioPanel.moc"
