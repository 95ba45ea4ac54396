/*
 * Checks the help window and the support window that SetupSupport builds: their layout, formatted
 * text, keys, placement and lifetime. Apart from the arithmetic of the scaled size, each test
 * makes its own SupporterFixture, calls SetupSupport and only then asks the supporter for
 * HelpForm() or TechForm(). Most tests show the window themselves. The test that opens a circle
 * leaves that to the supporter's timer, because it follows the whole path from startup through the
 * Start button to the pinned popup. The same form has to come back after it was hidden or closed.
 */
#include "SupporterFixture.h"

#include "Anchors.h"
#include "JpegEncoder.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// A board image of a class of its own: the help window accepts it all the same.
class DerivedBoardImage : public TBoardImage
{
    Q_OBJECT

public:
    using TBoardImage::TBoardImage;
};

// A plain board with one circle, the board's first, on the client area of `window`.
TBoardHighlight* AddBoard(SupporterFixture& window, TBoardImage* board, const QString& name)
{
    QWidget* client = window.centralWidget();
    board->setObjectName(name);
    QImage picture(120, 90, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    board->Picture()->LoadFromData(EncodeJpeg(picture, {}));
    // The circles enter the menus of this bar. A board starts without a menu, so it has to be
    // given one before its circle paints.
    board->SetMenu(window.menuBar());

    // The panel belongs to the client area and the circle to the board, so each is deleted with
    // its own parent.
    auto* panel = new TRadioPanel(client);
    panel->setObjectName(name + "Panel");
    panel->setGeometry(500, 300, 150, 60);
    panel->SetLines({"Explanation"});
    auto* circle = new TBoardHighlight(board);
    circle->setObjectName(name + "Circle");
    circle->setGeometry(20, 20, 17, 17);
    // The ampersand makes the first letter the mnemonic in a menu caption: "First" becomes
    // "&First".
    circle->SetTitle("&" + name);
    circle->SetHighlightType(htSettings);
    circle->SetRadioPanel(panel);
    // A new board has no first circle. Start opens the one registered here; being a child of the
    // board is not the same as being its first.
    board->SetFirst(circle);
    return circle;
}

} // namespace

class HelpFormTest : public QObject
{
    Q_OBJECT

private slots:
    // The factor is the smaller of width / 800 and height / 450, and it never shrinks the window.
    // Both sides of the client area are multiplied by it and rounded, halves going to the even
    // neighbour.
    void scaledClientSize_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("scaled");
        QTest::newRow("800x600") << QSize(305, 138) << QSize(800, 600) << QSize(305, 138);
        // 1024 / 800 = 1.28 is smaller than 768 / 450, so 305 becomes 390.4 and then 390, and 138
        // becomes 176.64 and then 177.
        QTest::newRow("1024x768") << QSize(305, 138) << QSize(1024, 768) << QSize(390, 177);
        QTest::newRow("1920x1080") << QSize(305, 138) << QSize(1920, 1080) << QSize(732, 331);
        QTest::newRow("640x480") << QSize(305, 138) << QSize(640, 480) << QSize(305, 138);
        // One side below its base measure is enough to keep the original size, however large the
        // other side is.
        QTest::newRow("narrower than 800") << QSize(305, 138) << QSize(799, 2000) << QSize(305, 138);
        QTest::newRow("lower than 450") << QSize(305, 138) << QSize(2000, 449) << QSize(305, 138);
        // 900 / 450 = 2 is below 2000 / 800 = 2.5, so both sides double.
        QTest::newRow("height decides") << QSize(305, 138) << QSize(2000, 900) << QSize(610, 276);
        // The factor is 1.5: 454.5 goes down to 454 and 205.5 goes up to 206, both even.
        QTest::newRow("halves to even") << QSize(303, 137) << QSize(1200, 675) << QSize(454, 206);
    }

    void scaledClientSize()
    {
        QFETCH(QSize, client);
        QFETCH(QSize, screen);
        QFETCH(QSize, scaled);
        QCOMPARE(THelpForm::ScaledClientSize(client, screen), scaled);
    }

    void helpWindowAsBuilt()
    {
        SupporterFixture window;
        window.Supporter->SetupSupport();
        THelpForm* help = window.Supporter->HelpForm();
        QCOMPARE(help->objectName(), QString("HelpForm"));
        QCOMPARE(help->windowTitle(), QString("Instructions for Settings utility"));
        QVERIFY(help->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!help->isVisible());

        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        // The expected size is computed from the screen the test runs on, so the check holds at
        // whatever resolution that screen has.
        QCOMPARE(help->size(), THelpForm::ScaledClientSize(QSize(305, 138), screen));
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        // The text box fills the window between the heading and the button.
        QCOMPARE(help->HelpRich->geometry(), QRect(0, 24, help->width(), help->height() - 138 + 73));
        // Only the text box takes up the scaling. At the unscaled height of 138 it ends at 24 + 73
        // = 97, and the button starts at 138 - 8 - 25 = 105, which leaves 8 pixels above and below
        // it.
        QCOMPARE(help->StartButton->size(), QSize(173, 25));
        // QRect::bottom() is the last row inside the rectangle, hence the extra 1 to get the free
        // rows below the button.
        QCOMPARE(help->height() - help->StartButton->geometry().bottom() - 1, 8);
        QCOMPARE(help->HelpLabel->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(help->HelpLabel->width(), help->width());

        QCOMPARE(help->HelpLabel->text(), QString("How to use this program"));
        QCOMPARE(help->HelpLabel->font().family(), QString("Verdana"));
        QCOMPARE(help->HelpLabel->font().pointSize(), 12);
        QVERIFY(help->HelpLabel->font().bold());
        QVERIFY(help->HelpRich->isReadOnly());
        QCOMPARE(help->HelpRich->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(help->HelpRich->palette().color(QPalette::Base), QColor(0xDD, 0xDD, 0xDD));
        QCOMPARE(help->StartButton->text(), QString("Start"));
        QVERIFY(help->StartButton->isDefault());
        QCOMPARE(help->focusWidget(), help->StartButton);
        // The text is shown from its beginning.
        QCOMPARE(help->HelpRich->textCursor().position(), 0);
        QCOMPARE(help->HelpRich->verticalScrollBar()->value(), 0);
        // The text has to be longer than the box, otherwise the scroll position of 0 above would
        // prove nothing.
        QVERIFY(help->HelpRich->verticalScrollBar()->maximum() > 0);
    }

    void helpWindowFollowsResizes()
    {
        SupporterFixture window;
        window.Supporter->SetupSupport();
        THelpForm* help = window.Supporter->HelpForm();
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QRect rich = help->HelpRich->geometry();
        const QRect start = help->StartButton->geometry();
        help->resize(help->width() + 100, help->height() + 40);
        // The layout follows the resize event, so the first comparison waits for it; the button is
        // then read directly.
        QTRY_COMPARE(help->HelpRich->size(), rich.size() + QSize(100, 40));
        QCOMPARE(help->StartButton->y(), start.y() + 40);
        QCOMPARE(help->StartButton->size(), start.size());
        // Half of the 100 added pixels: the button stays centred while it keeps its size.
        QCOMPARE(help->StartButton->x(), start.x() + 50);
    }

    void helpDocumentShownFormatted()
    {
        SupporterFixture window;
        window.Supporter->SetupSupport();
        QTextDocument* document = window.Supporter->HelpForm()->HelpRich->document();
        const QString text = document->toPlainText();
        // Each \par ends a paragraph, so the two after the title show as an empty line.
        QVERIFY(text.startsWith("Pelmora VX-2420 Series Settings Program\n\nThis program will help you"));
        QVERIFY(text.contains("option group \u2014 the configuration options"));
        // A backslash in the plain text would be a control word that was not interpreted, and the
        // font's name would be a font table that leaked into the text.
        QVERIFY(!text.contains("\\"));
        QVERIFY(!text.contains("Verdana"));

        const QTextCharFormat title = document->begin().begin().fragment().charFormat();
        QCOMPARE(title.fontWeight(), int(QFont::Bold));
        // RTF gives font sizes in half points: \fs32 is 16 points.
        QCOMPARE(title.fontPointSize(), 16.0);
        QCOMPARE(title.foreground().color(), QColor(64, 64, 64));
        // find() leaves the match selected with the cursor at its end, and charFormat() describes
        // the character before the cursor, here the last letter of the match.
        QTextCursor yellow = document->find("Yellow circles");
        QCOMPARE(yellow.charFormat().foreground().color(), QColor(255, 255, 64));
        QTextCursor red = document->find("calibration circles");
        QCOMPARE(red.charFormat().foreground().color(), QColor(255, 64, 64));
    }

    void enterReturnAndEscapeActAsStart_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("focusOnText");
        QTest::newRow("Return on the button") << int(Qt::Key_Return) << false;
        QTest::newRow("Enter in the text") << int(Qt::Key_Enter) << true;
        QTest::newRow("Escape on the button") << int(Qt::Key_Escape) << false;
        QTest::newRow("Escape in the text") << int(Qt::Key_Escape) << true;
        QTest::newRow("Space on the button") << int(Qt::Key_Space) << false;
    }

    void enterReturnAndEscapeActAsStart()
    {
        QFETCH(int, key);
        QFETCH(bool, focusOnText);
        SupporterFixture window;
        window.Supporter->SetupSupport();
        THelpForm* help = window.Supporter->HelpForm();
        help->show();
        QVERIFY(QTest::qWaitForWindowActive(help));
        // The two widgets' pointer types have no common type by themselves; casting one to
        // QWidget* lets the other convert.
        QWidget* target = focusOnText ? static_cast<QWidget*>(help->HelpRich) : help->StartButton;
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        QVERIFY(!help->isVisible());
        // Start only hides the window; the supporter keeps the form for the next showing.
        QCOMPARE(window.Supporter->HelpForm(), help);
    }

    void startOpensTheFirstCircleOfTheFirstBoardImage()
    {
        SupporterFixture window;
        new QLabel("not a board", window.centralWidget());
        // The order of creation is the order among the client's children, which makes this board
        // the first one. The label before it must be passed over, and the derived class must still
        // count as a board.
        TBoardHighlight* first = AddBoard(window, new DerivedBoardImage(window.centralWidget()), "First");
        TBoardHighlight* second = AddBoard(window, new TBoardImage(window.centralWidget()), "Second");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grab(); // the circles paint once and take their places in the menus

        window.Supporter->SetupSupport();
        THelpForm* help = window.Supporter->HelpForm();
        // Nothing here calls show(): the supporter's first timer tick brings the window up.
        QTRY_VERIFY(help->isActiveWindow());
        QTest::keyClick(help->StartButton, Qt::Key_Return);
        QVERIFY(!help->isVisible());
        QVERIFY(first->Popup());
        QVERIFY(first->Popup()->isVisible());
        // The popup must stay open as after a click on the circle, not vanish as after a passing
        // mouse.
        QVERIFY(first->Pinned());
        QVERIFY(!second->Popup());
        QVERIFY(!second->Entered());
    }

    void startWithoutABoardImageOnlyHides()
    {
        SupporterFixture window;
        window.Supporter->SetupSupport();
        THelpForm* help = window.Supporter->HelpForm();
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTest::mouseClick(help->StartButton, Qt::LeftButton);
        QVERIFY(!help->isVisible());
        QVERIFY(!window.findChild<TPopupForm*>());
    }

    void centredOverTheOwnerOnlyTheFirstTimeAndHiddenByTheCloseBox()
    {
        SupporterFixture window;
        window.move(40, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Supporter->SetupSupport();
        THelpForm* help = window.Supporter->HelpForm();
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QPoint centre = help->frameGeometry().center();
        // QRect::center() rounds to whole pixels, so two centred windows may differ by one.
        QVERIFY(qAbs(centre.x() - window.frameGeometry().center().x()) <= 1);
        QVERIFY(qAbs(centre.y() - window.frameGeometry().center().y()) <= 1);

        help->hide();
        // A place away from the centre shows whether the second showing centres the window again.
        help->move(10, 20);
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->pos(), QPoint(10, 20));

        // The close box hides the window; it is shown again later.
        help->close();
        QVERIFY(!help->isVisible());
        QCOMPARE(window.Supporter->HelpForm(), help);
        TTechForm* tech = window.Supporter->TechForm();
        tech->show();
        tech->close();
        QVERIFY(!tech->isVisible());
        // A window set to delete itself on closing does so through a posted event. Delivering
        // those events now would carry out such a deletion before the forms are compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window.Supporter->HelpForm(), help);
        QCOMPARE(window.Supporter->TechForm(), tech);
    }

    void supportWindowAsBuilt()
    {
        SupporterFixture window;
        window.Supporter->SetupSupport();
        TTechForm* tech = window.Supporter->TechForm();
        QCOMPARE(tech->objectName(), QString("TechForm"));
        QCOMPARE(tech->windowTitle(), QString("Technical Support"));
        QVERIFY(tech->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(tech->size(), QSize(305, 122));
        QCOMPARE(tech->TechMemo->geometry(), QRect(0, 0, 305, 89));
        // The button is centred, (305 - 73) / 2 = 116, and touches the lower edge, 97 + 25 = 122.
        // This window keeps its size on every screen size, unlike the help window.
        QCOMPARE(tech->CloseButton->geometry(), QRect(116, 97, 73, 25));
        QCOMPARE(tech->CloseButton->text(), QString("Close"));
        QVERIFY(tech->TechMemo->isReadOnly());
        QCOMPARE(tech->TechMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(tech->focusWidget(), static_cast<QWidget*>(tech->CloseButton));

        tech->show();
        QVERIFY(QTest::qWaitForWindowExposed(tech));
        tech->resize(405, 162);
        // The memo takes all the growth: 89 + 40 = 129 pixels high, with the 8 pixels above the
        // button unchanged.
        QTRY_COMPARE(tech->TechMemo->size(), QSize(405, 129));
        QCOMPARE(tech->CloseButton->y(), 162 - 25);
    }
};

QTEST_MAIN(HelpFormTest)
#include "tst_HelpForm.moc"
