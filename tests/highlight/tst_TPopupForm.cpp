#include "Anchors.h"
#include "HighlightFixture.h"
#include "TBoardImage.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

namespace {

int PopupCount()
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += qobject_cast<TPopupForm*>(window) != nullptr;
    return count;
}

QRect ScreenRect()
{
    return QGuiApplication::primaryScreen()->geometry();
}

// The board image's offset from where it stood at its first paint.
QPoint BoardOffset(const TBoardImage* board)
{
    return board->pos() - QPoint(board->HomeLeft(), board->HomeTop());
}

} // namespace

class PopupFormTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { MovePointer(QPoint(0, 0)); }

    // The window holds the panel at its top left, the text box below it and
    // the buttons and status strip along the bottom edge.
    void layoutAroundThePanel()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        board.Beta->MouseEnter(false);
        TPopupForm* popup = board.Beta->Popup();
        QVERIFY(popup);
        QCOMPARE(popup->windowTitle(), QString("Beta Two"));
        QCOMPARE(popup->Tag(), int(htSettings));
        QCOMPARE(popup->parentWidget(), static_cast<QWidget*>(board.Beta));
        QVERIFY(popup->windowFlags() & Qt::Tool);
        QVERIFY(popup->windowFlags() & Qt::WindowStaysOnTopHint);

        // 240 x 90 panel, text box 40: client 240 x (90 + 40 + 51).
        QCOMPARE(popup->size(), QSize(240, 181));
        QCOMPARE(board.BetaPanel->parentWidget(), popup);
        QCOMPARE(board.BetaPanel->geometry(), QRect(0, 0, 240, 90));
        QVERIFY(board.BetaPanel->isVisible());
        QVERIFY(board.BetaPanel->InPopup());

        QCOMPARE(popup->PopupStatus->objectName(), QString("PopupStatus"));
        QCOMPARE(popup->PopupStatus->geometry(), QRect(0, 162, 240, 19));
        QCOMPARE(popup->PreviousButton->geometry(), QRect(6, 137, 58, 25));
        QCOMPARE(popup->NextButton->geometry(), QRect(91, 137, 58, 25));
        QCOMPARE(popup->DoneButton->geometry(), QRect(176, 137, 58, 25));
        QCOMPARE(popup->PreviousButton->text(), QString("Previous"));
        QCOMPARE(popup->NextButton->text(), QString("Next"));
        QCOMPARE(popup->DoneButton->text(), QString("Done"));
        QCOMPARE(popup->findChild<QPushButton*>("NextButton"), popup->NextButton);

        QCOMPARE(popup->StatusMemo->objectName(), QString("StatusMemo"));
        QCOMPARE(popup->StatusMemo->geometry(), QRect(6, 91, 228, 40));
        QVERIFY(popup->StatusMemo->isReadOnly());
        QCOMPARE(popup->StatusMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(popup->StatusMemo->toPlainText(), QString("Beta text"));
    }

    // The window takes its owner's font but not the white of the board's
    // client area: window and panel are one surface, the button face.
    void greySurfaceWithTheOwnersFont()
    {
        FixtureBoard board;
        QPalette white = board.Client->palette();
        white.setColor(QPalette::Window, Qt::white);
        board.Client->setPalette(white);
        board.Client->setAutoFillBackground(true);
        QFont font = board.font();
        font.setPixelSize(11);
        board.setFont(font);
        board.ShowAndPaint();
        board.Beta->MouseEnter(false);
        TPopupForm* popup = board.Beta->Popup();
        QCOMPARE(QFontInfo(popup->font()).pixelSize(), 11);
        QCOMPARE(QFontInfo(popup->DoneButton->font()).pixelSize(), 11);

        const QImage shot = popup->grab().toImage();
        const QRgb windowGround = shot.pixel(2, popup->height() - 30);
        const QRgb panelGround = shot.pixel(board.BetaPanel->width() - 3, board.BetaPanel->height() - 3);
        QCOMPARE(QColor(windowGround).name(), QColor(panelGround).name());
        QVERIFY(QColor(windowGround) != QColor(Qt::white));
    }

    void textBoxHoldsThePanelLines()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        board.AlphaA->MouseEnter(false);
        QCOMPARE(board.AlphaA->Popup()->StatusMemo->toPlainText(), QString("First line\n\nThird line"));
    }

    void outerSize_data()
    {
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<int>("memoHeight");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("outer");
        // The offscreen platform frames a window with 2 pixels on each side.
        QTest::newRow("panel decides") << QSize(240, 90) << 40 << QSize(240, 181) << QSize(244, 185);
        QTest::newRow("narrow panel widened") << QSize(150, 60) << 58 << QSize(190, 169) << QSize(194, 173);
        QTest::newRow("low panel heightened") << QSize(100, 10) << 20 << QSize(190, 118) << QSize(194, 122);
        QTest::newRow("no panel") << QSize() << 0 << QSize(190, 137) << QSize(194, 141);
    }

    // The window starts at its smallest size: the user can enlarge it only.
    void outerSize()
    {
        QFETCH(QSize, panel);
        QFETCH(int, memoHeight);
        QFETCH(QSize, client);
        QFETCH(QSize, outer);
        FixtureBoard board;
        TRadioPanel* own =
            panel.isValid() ? board.AddPanel("OwnPanel", QRect(QPoint(40, 40), panel), memoHeight, {}) : nullptr;
        TBoardHighlight* circle = board.AddCircle("Own", QRect(150, 100, 20, 20), "&Own", htSettings, own);
        board.ShowAndPaint();
        circle->MouseEnter(false);
        TPopupForm* popup = circle->Popup();
        QCOMPARE(popup->size(), client);
        QCOMPARE(popup->frameGeometry().size(), outer);
        QCOMPARE(popup->MinimumOuter(), outer);
        QCOMPARE(popup->minimumSize(), client);
        // The buttons and the text box stand on the enlarged client area.
        QCOMPARE(popup->DoneButton->geometry(), QRect(client.width() - 64, client.height() - 44, 58, 25));
        QCOMPARE(popup->StatusMemo->geometry().bottom(), client.height() - 51);
    }

    // The panel's place in the definition is the window's place on the
    // screen, moved as far as the board image has moved since its first paint.
    void placedFromThePanelAndTheBoardOffset()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        board.BoardImage1->move(board.BoardImage1->pos() + QPoint(7, 5));
        const QPoint expected = QPoint(430, 100) + BoardOffset(board.BoardImage1);
        board.Beta->MouseEnter(false);
        QCOMPARE(board.Beta->Popup()->pos(), expected);
    }

    void windowWithoutPanelStandsBelowTheBoard()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        board.AlphaOption->MouseEnter(false);
        const QRect parent = board.BoardImage1->geometry();
        QCOMPARE(board.AlphaOption->Popup()->pos(), QPoint(parent.left(), parent.top() + parent.height() + 38));
        QCOMPARE(board.AlphaOption->Popup()->frameGeometry().size(), TPopupForm::BareOuterSize);
        QTRY_COMPARE(QApplication::focusWidget(), board.AlphaOption->Popup()->DoneButton);
    }

    void keptOnTheScreen_data()
    {
        QTest::addColumn<QPoint>("beyond"); // how far past each edge: -1 before, +1 after
        QTest::newRow("left") << QPoint(-1, 0);
        QTest::newRow("right") << QPoint(1, 0);
        QTest::newRow("top") << QPoint(0, -1);
        QTest::newRow("bottom") << QPoint(0, 1);
        QTest::newRow("bottom right") << QPoint(1, 1);
    }

    void keptOnTheScreen()
    {
        QFETCH(QPoint, beyond);
        const QRect screen = ScreenRect();
        const QSize outer(244, 185); // client 240 x 181 in a 2-pixel frame
        // A definition place 30 pixels past the edge, whatever the board's offset.
        FixtureBoard board;
        board.ShowAndPaint();
        const QPoint offset = BoardOffset(board.BoardImage1);
        const QPoint inside(100, 100);
        const QPoint wanted(beyond.x() < 0   ? screen.left() - 30
                            : beyond.x() > 0 ? screen.right() - 100
                                             : inside.x(),
                            beyond.y() < 0   ? screen.top() - 30
                            : beyond.y() > 0 ? screen.bottom() - 50
                                             : inside.y());
        board.BetaPanel->move(wanted - offset);
        board.Beta->MouseEnter(false);
        TPopupForm* popup = board.Beta->Popup();
        QCOMPARE(popup->frameGeometry().size(), outer);
        const QPoint expected(beyond.x() < 0   ? screen.left()
                              : beyond.x() > 0 ? screen.left() + screen.width() - outer.width()
                                               : inside.x(),
                              beyond.y() < 0   ? screen.top()
                              : beyond.y() > 0 ? screen.top() + screen.height() - outer.height()
                                               : inside.y());
        QCOMPARE(popup->pos(), expected);
    }

    // The first circle of a group entered builds the window; every other
    // member shows that same window.
    void oneWindowPerGroupReused()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        MovePointer(CentreOf(board.AlphaA));
        QTRY_VERIFY(board.AlphaA->Popup() && board.AlphaA->Popup()->isVisible());
        TPopupForm* popup = board.AlphaA->Popup();
        QPlainTextEdit* memo = popup->StatusMemo;
        MovePointer(board.mapToGlobal(QPoint(5, 290)));
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(!board.AlphaA->Entered() && !board.AlphaB->Entered());

        MovePointer(CentreOf(board.AlphaB));
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(!board.AlphaB->Popup());
        QCOMPARE(board.AlphaA->Popup(), popup);
        QCOMPARE(popup->StatusMemo, memo);
        QCOMPARE(PopupCount(), 1);
    }

    // Titles that differ only in "&" give windows of the same caption and
    // tag: the group entered first owns the one window; the other group only
    // lights up.
    void titlesDifferingInAmpersandsShareTheWindow()
    {
        FixtureBoard board;
        TBoardHighlight* first = board.AddCircle("First", QRect(150, 100, 20, 20), "&Gamma", htSettings, nullptr);
        TBoardHighlight* second = board.AddCircle("Second", QRect(150, 125, 20, 20), "Gam&ma", htSettings, nullptr);
        board.ShowAndPaint();
        first->MouseEnter(false);
        first->Popup()->close();
        second->MouseEnter(false);
        QVERIFY(!second->Popup());
        QVERIFY(second->Entered());
        QVERIFY(!first->Popup()->isVisible());
        QCOMPARE(PopupCount(), 1);
    }

    void focusGoesToThePanel()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        board.AlphaA->MouseEnter(false);
        QTRY_COMPARE(QApplication::focusWidget(), board.AlphaPanel);
        QVERIFY(board.AlphaA->Popup()->isActiveWindow());
    }

    // Leaving the circle for somewhere else closes the unpinned window and
    // darkens the group.
    void leavingElsewhereClosesTheWindow()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        MovePointer(CentreOf(board.Beta));
        QTRY_VERIFY(board.Beta->Popup() && board.Beta->Popup()->isVisible());
        MovePointer(CentreOf(board.AlphaOption) + QPoint(0, 40));
        QTRY_VERIFY(!board.Beta->Popup()->isVisible());
        QVERIFY(!board.Beta->Entered());
        QVERIFY(!board.Beta->Pinned());
    }

    // Moving from the circle onto the window pins it until the pointer
    // leaves the window; moving inside it keeps it open.
    void movingOntoTheWindowKeepsItUntilLeft()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        MovePointer(CentreOf(board.Beta));
        TPopupForm* popup = board.Beta->Popup();
        QTRY_VERIFY(popup && popup->isVisible());
        MovePointer(popup->frameGeometry().topLeft() + QPoint(2, 2));
        QVERIFY(popup->isVisible());
        QVERIFY(board.Beta->Pinned());
        QVERIFY(popup->AutoClose());

        MovePointer(CentreOf(popup->DoneButton));
        MovePointer(CentreOf(board.BetaPanel));
        QVERIFY(popup->isVisible());

        MovePointer(popup->frameGeometry().bottomRight() + QPoint(1, 1));
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(!popup->AutoClose());
        QVERIFY(!board.Beta->Entered());
    }

    void windowPinnedByClickStaysWhenLeft()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        MovePointer(CentreOf(board.Beta));
        QTRY_VERIFY(board.Beta->Popup() && board.Beta->Popup()->isVisible());
        QTest::mouseClick(board.Beta, Qt::LeftButton, {}, QPoint(16, 16));
        TPopupForm* popup = board.Beta->Popup();
        MovePointer(popup->frameGeometry().center());
        MovePointer(popup->frameGeometry().bottomRight() + QPoint(20, 20));
        QVERIFY(popup->isVisible());
        QVERIFY(board.Beta->Entered());
    }

    // A hidden window comes back where the user left it, at the size the
    // user gave it, unpinned, and as the same native window: nothing of it
    // is made or asked for again.
    void shownAgainWhereItWasLeft()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        board.Beta->MouseEnter(false);
        board.Beta->PinPopup();
        TPopupForm* popup = board.Beta->Popup();
        popup->move(popup->pos() + QPoint(13, 11));
        popup->resize(popup->size() + QSize(20, 30));
        const QRect left = popup->geometry();
        const WId native = popup->winId();
        popup->DoneButton->click();
        QVERIFY(!popup->isVisible());
        QVERIFY(!board.Beta->Entered());
        QCOMPARE(popup->internalWinId(), native);

        board.Beta->MouseEnter(false);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->geometry(), left);
        QVERIFY(!board.Beta->Pinned());
        QCOMPARE(popup->internalWinId(), native);
    }

    void closeBoxActsLikeDone()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        board.AlphaB->MenuEntryClick(board.AlphaB);
        TPopupForm* popup = board.AlphaB->Popup(); // the member entered first built it
        QVERIFY(popup->isVisible());
        popup->close();
        QVERIFY(!popup->isVisible());
        QVERIFY(!board.AlphaA->Entered() && !board.AlphaB->Entered());
        QTRY_VERIFY(!board.AlphaA->Active() && !board.AlphaB->Active());
    }

    // On resizing, the text box stretches, the buttons keep to the bottom,
    // "Done" to the right, and "Next" stays centred.
    void controlsFollowAResize()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        board.Beta->MouseEnter(false);
        TPopupForm* popup = board.Beta->Popup();
        popup->resize(400, 300);
        QTRY_COMPARE(popup->DoneButton->geometry(), QRect(400 - 64, 300 - 44, 58, 25));
        QCOMPARE(popup->PreviousButton->geometry(), QRect(6, 300 - 44, 58, 25));
        QVERIFY(qAbs(popup->NextButton->geometry().center().x() - 200) <= 1);
        QCOMPARE(popup->StatusMemo->geometry(), QRect(6, 91, 400 - 12, 300 - 50 - 91));
        QCOMPARE(popup->PopupStatus->geometry(), QRect(0, 300 - 19, 400, 19));
        QCOMPARE(board.BetaPanel->geometry(), QRect(0, 0, 240, 90));
    }

    void finalAnchorsApplyInTheWindow()
    {
        FixtureBoard board;
        board.BetaPanel->SetFinalAnchors(akLeft | akTop | akRight);
        board.ShowAndPaint();
        board.Beta->MouseEnter(false);
        QCOMPARE(Anchors(board.BetaPanel), TAnchors(akLeft | akTop | akRight));
        board.Beta->Popup()->resize(300, 181);
        QTRY_COMPARE(board.BetaPanel->width(), 300);
    }

    void activationHandlersOfThePanelRun()
    {
        FixtureBoard board;
        QList<bool> calls;
        board.BetaPanel->OnActivate = [&](QObject*) { calls << true; };
        board.BetaPanel->OnDeactivate = [&](QObject*) { calls << false; };
        board.ShowAndPaint();
        board.Beta->MouseEnter(false);
        QTRY_COMPARE(calls, QList<bool>({true}));
        board.activateWindow();
        QTRY_COMPARE(calls, QList<bool>({true, false}));
        QVERIFY(!board.Beta->Active());
    }
};

QTEST_MAIN(PopupFormTest)
#include "tst_TPopupForm.moc"
