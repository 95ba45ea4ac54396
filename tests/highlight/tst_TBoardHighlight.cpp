#include "HighlightFixture.h"
#include "TBoardImage.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"

#include <QTest>

namespace {

const TColor Yellow = MakeColor(0xFF, 0xFF, 0x00);
const TColor Blue = MakeColor(0x00, 0x00, 0xFF);

QRgb Tinted(QSize size, QPoint at, QRgb old, TColor ring, float strength, bool whiteCore)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(old);
    TBoardHighlight::TintEllipse(picture, ring, strength, whiteCore);
    return picture.pixel(at);
}

} // namespace

class BoardHighlightTest : public QObject
{
    Q_OBJECT

private slots:
    // Expected values worked out by hand: sx = 2 / (W - 1), u = x * sx - 1,
    // d = u² + v²; h = 0.16 inside d < 0.5929, else 1 - 8 |√d - 0.875|;
    // t = h * strength; channel = round(old (1 - t) + ring t), halves to even.
    void tintPixels_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRgb>("old");
        QTest::addColumn<TColor>("ring");
        QTest::addColumn<float>("strength");
        QTest::addColumn<bool>("whiteCore");
        QTest::addColumn<QRgb>("expected");

        const QRgb old = qRgb(100, 50, 200);
        const QRgb odd = qRgb(98, 0, 97);
        // Inner disc, t = 0.08: 100 * 0.92 + 255 * 0.08 = 112.4.
        QTest::newRow("inner disc, settings normal")
            << QSize(17, 17) << QPoint(8, 8) << old << Yellow << 0.5f << false << qRgb(112, 66, 184);
        QTest::newRow("inner disc, settings lit")
            << QSize(17, 17) << QPoint(8, 8) << old << Yellow << 0.75f << false << qRgb(119, 75, 176);
        // The inner disc is never doubled by the white core: t = 0.16.
        QTest::newRow("inner disc, hot") << QSize(17, 17) << QPoint(8, 8) << old << Yellow << 1.0f << true
                                         << qRgb(125, 83, 168);
        QTest::newRow("inner disc, options normal")
            << QSize(17, 17) << QPoint(8, 8) << old << Blue << 0.25f << false << qRgb(96, 48, 202);
        // Ring peak at u = -0.875, t = 0.5: red 176.5 -> 176, blue 48.5 -> 48
        // (halves to the even neighbour), green 127.5 -> 128.
        QTest::newRow("ring peak, halves to even")
            << QSize(17, 17) << QPoint(1, 8) << odd << Yellow << 0.5f << false << qRgb(176, 128, 48);
        // √d = 0.9375, h = 0.5, t = 0.25: blue 30 * 0.75 = 22.5 -> 22.
        QTest::newRow("outer ring, halves to even")
            << QSize(33, 33) << QPoint(1, 16) << qRgb(10, 20, 30) << Yellow << 0.5f << false << qRgb(71, 79, 22);
        // Hot look at the peak: 2h = 2 > 1, the pixel turns white, h = 0.
        QTest::newRow("white core line") << QSize(17, 17) << QPoint(1, 8) << odd << Yellow << 1.0f << true
                                         << qRgb(255, 255, 255);
        // √d = 0.90625: h = 0.75, 2h = 1.5 > 1: white, then h = 0.5 towards
        // yellow; blue 127.5 -> 128.
        QTest::newRow("white core blended")
            << QSize(65, 65) << QPoint(3, 32) << qRgb(10, 20, 30) << Yellow << 1.0f << true << qRgb(255, 255, 128);
        // √d = 0.9375: 2h = 1 is not above 1, so the full ring colour.
        QTest::newRow("hot ring edge") << QSize(33, 33) << QPoint(1, 16) << qRgb(10, 20, 30) << Yellow << 1.0f << true
                                       << qRgb(255, 255, 0);
        // A 17 x 9 rectangle gives an ellipse: (8, 1) has v = -0.75, u = 0,
        // d = 0.5625, inside the disc; (1, 4) lies on the ring's peak.
        QTest::newRow("ellipse, inner disc")
            << QSize(17, 9) << QPoint(8, 1) << old << Yellow << 0.5f << false << qRgb(112, 66, 184);
        QTest::newRow("ellipse, ring peak")
            << QSize(17, 9) << QPoint(1, 4) << odd << Yellow << 0.5f << false << qRgb(176, 128, 48);
        // On the rim (d = 1) and in the corners nothing changes.
        QTest::newRow("ellipse, top of the rim")
            << QSize(17, 9) << QPoint(8, 0) << old << Yellow << 1.0f << true << old;
        QTest::newRow("ellipse, left of the rim")
            << QSize(17, 9) << QPoint(0, 4) << old << Yellow << 1.0f << true << old;
        QTest::newRow("top left corner") << QSize(17, 17) << QPoint(0, 0) << old << Yellow << 1.0f << true << old;
        QTest::newRow("bottom right corner") << QSize(17, 9) << QPoint(16, 8) << old << Yellow << 1.0f << true << old;
        QTest::newRow("near a corner") << QSize(33, 33) << QPoint(4, 4) << old << Yellow << 1.0f << true << old;
    }

    void tintPixels()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QFETCH(QRgb, old);
        QFETCH(TColor, ring);
        QFETCH(float, strength);
        QFETCH(bool, whiteCore);
        QFETCH(QRgb, expected);
        QCOMPARE(Tinted(size, at, old, ring, strength, whiteCore), expected);
    }

    void tooSmallForAnEllipseStaysAsItIs()
    {
        QCOMPARE(Tinted(QSize(1, 20), QPoint(0, 10), qRgb(1, 2, 3), Yellow, 1.0f, true), qRgb(1, 2, 3));
    }

    // The circle shows its looks over the grey picture (97, 97, 97) beneath it:
    // normal at first, lit when entered, hot while its popup window is also
    // active. At the ring's peak the normal look gives blue 48.5 -> 48.
    void looksFollowEnteredAndActiveMarks()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        TBoardHighlight* circle = board.AlphaA;
        QCOMPARE(board.BoardImage1->Picture()->Graphic()->Image().pixel(0, 0), PictureColour);
        QCOMPARE(Shown(circle, QPoint(8, 8)), qRgb(110, 110, 89));
        QCOMPARE(Shown(circle, QPoint(1, 8)), qRgb(176, 176, 48));
        QCOMPARE(Shown(circle, QPoint(0, 0)), PictureColour);

        circle->SetCreatePopup(false);
        circle->MouseEnter(true); // entered, no window active
        QCOMPARE(Shown(circle, QPoint(8, 8)), qRgb(116, 116, 85));
        QCOMPARE(Shown(circle, QPoint(1, 8)), qRgb(216, 216, 24));

        circle->SetActiveLook(true, false);
        QCOMPARE(Shown(circle, QPoint(8, 8)), qRgb(122, 122, 81));
        QCOMPARE(Shown(circle, QPoint(1, 8)), qRgb(255, 255, 255));
        QCOMPARE(Shown(circle, QPoint(16, 16)), PictureColour);

        circle->ClearEntered();
        QCOMPARE(Shown(circle, QPoint(8, 8)), qRgb(116, 116, 85));
    }

    // A circle painted later takes what the board shows, including the
    // earlier circle's ring, as the pixels beneath it.
    void earlierCirclesAreBeneathLaterOnes()
    {
        FixtureBoard board;
        TBoardHighlight* over = board.AddCircle("Over", QRect(20 - 8, 20, 17, 17), "&Over", htSettings, nullptr);
        board.ShowAndPaint();
        // Pixel (1, 8) of AlphaA is pixel (9, 8) of Over: the ring's peak of
        // AlphaA's normal look, (176, 176, 48), tinted again by Over's inner
        // disc (t = 0.08).
        QCOMPARE(over->CurrentLook().pixel(9, 8), qRgb(182, 182, 44));
        QCOMPARE(Shown(over, QPoint(9, 8)), over->CurrentLook().pixel(9, 8));
        QCOMPARE(over->CurrentLook().pixel(0, 0), PictureColour);
    }

    void looksAreBuiltOnceAtTheFirstPaint()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        board.AlphaA->SetHighlightType(htOptions);
        board.grab();
        QCOMPARE(Shown(board.AlphaA, QPoint(8, 8)), qRgb(110, 110, 89));
    }

    // Moving the pointer onto one circle lights every circle of its group,
    // and only those.
    void pointerLightsTheWholeGroup()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        QTest::mouseMove(board.AlphaB, QPoint(8, 4));
        QTRY_VERIFY(board.AlphaB->Entered());
        QVERIFY(board.AlphaA->Entered());
        QVERIFY(!board.Beta->Entered());
        QVERIFY(!board.AlphaOption->Entered()); // same title, another kind
        // The group's window is active, so both circles show the hot look.
        QTRY_VERIFY(board.AlphaA->Active() && board.AlphaB->Active());
        QCOMPARE(Shown(board.AlphaA, QPoint(8, 8)), qRgb(122, 122, 81));
        QVERIFY(!board.Beta->Active());
    }

    void sameTitleWithAnotherKindIsAnotherGroup()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        board.AlphaOption->MouseEnter(false);
        QVERIFY(!board.AlphaA->Entered());
        QVERIFY(board.AlphaOption->Popup());
        board.AlphaA->MouseEnter(false);
        QVERIFY(board.AlphaA->Popup());
        QVERIFY(board.AlphaA->Popup() != board.AlphaOption->Popup());
        QCOMPARE(board.AlphaA->Popup()->windowTitle(), board.AlphaOption->Popup()->windowTitle());
        QCOMPARE(board.AlphaA->Popup()->Tag(), int(htSettings));
        QCOMPARE(board.AlphaOption->Popup()->Tag(), int(htOptions));
    }

    // The active group is brought to the front: its circles end the child list.
    void activeGroupComesToTheFront()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        board.AlphaB->SetActiveLook(true, true);
        const QObjectList children = board.BoardImage1->children();
        QCOMPARE(children.last(), board.AlphaA);
        QCOMPARE(children.at(children.size() - 2), board.AlphaB);
        QVERIFY(board.AlphaA->Active());
        QVERIFY(!board.Beta->Active());
        QVERIFY(!board.AlphaOption->Active());
    }

    void clickPinsThePopup()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        QTest::mouseMove(board.Beta, QPoint(16, 16));
        QTRY_VERIFY(board.Beta->Popup() && board.Beta->Popup()->isVisible());
        QVERIFY(!board.Beta->Pinned());
        QTest::mouseClick(board.Beta, Qt::LeftButton, {}, QPoint(16, 16));
        QVERIFY(board.Beta->Pinned());
        QVERIFY(!board.Beta->Popup()->AutoClose());
    }

    void clickRunsOnClickBeforePinning()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        board.Beta->MouseEnter(false);
        bool pinnedWhenClicked = true;
        QObject* sender = nullptr;
        board.Beta->OnClick = [&](QObject* Sender) {
            sender = Sender;
            pinnedWhenClicked = board.Beta->Pinned();
        };
        board.Beta->Click();
        QCOMPARE(sender, board.Beta);
        QVERIFY(!pinnedWhenClicked);
        QVERIFY(board.Beta->Pinned());
    }

    void radioPanelOfAnotherGroupIsRefused()
    {
        FixtureBoard board;
        board.Beta->SetRadioPanel(board.AlphaPanel);
        QCOMPARE(board.Beta->RadioPanel(), board.BetaPanel);
        TBoardHighlight* third = board.AddCircle("AlphaC", QRect(0, 0, 9, 9), "&Alpha", htSettings, board.AlphaPanel);
        QCOMPARE(third->RadioPanel(), board.AlphaPanel);
        board.AlphaOption->SetRadioPanel(board.AlphaPanel); // same title, other kind
        QCOMPARE(board.AlphaOption->RadioPanel(), nullptr);
        board.Beta->SetRadioPanel(nullptr);
        QCOMPARE(board.Beta->RadioPanel(), nullptr);
    }

    void titleTexts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("identifier");
        // clang-format off
        QTest::newRow("words") << "&Communication Protocol" << "Communication Protocol" << "CommunicationProtocol";
        QTest::newRow("digits and slash") << "C&LKX1/CLKX4" << "CLKX1/CLKX4" << "CLKX1CLKX4";
        QTest::newRow("valid identifier") << "Auto_RTS2" << "Auto_RTS2" << "Auto_RTS2";
        QTest::newRow("leading digits") << "9 &Lives" << "9 Lives" << "Lives";
        QTest::newRow("ascii letters only") << "Über&größe" << "Übergröße" << "bergre";
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("no letter") << "&1/2" << "1/2" << "";
        // clang-format on
    }

    void titleTexts()
    {
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(QString, identifier);
        TBoardHighlight circle;
        circle.SetTitle(title);
        QCOMPARE(circle.Title(), title);
        QCOMPARE(circle.CaptionText(), caption);
        QCOMPARE(circle.IdentifierText(), identifier);
    }

    // A pair of circles names its ports when the definition gives each circle
    // one, whatever the circles are called; others count within their group.
    void placeInGroup_data()
    {
        QTest::addColumn<QString>("portA");
        QTest::addColumn<QString>("portB");
        QTest::addColumn<QString>("placeA");
        QTest::addColumn<QString>("placeB");
        // clang-format off
        QTest::newRow("ports given") << "A" << "B" << "port A" << "port B";
        QTest::newRow("named A and B, no ports") << "" << "" << "1 of 2" << "2 of 2";
        QTest::newRow("one port only") << "A" << "" << "1 of 2" << "2 of 2";
        QTest::newRow("the same port") << "B" << "B" << "1 of 2" << "2 of 2";
        QTest::newRow("other letters") << "1" << "2" << "port 1" << "port 2";
        // clang-format on
    }

    void placeInGroup()
    {
        QFETCH(QString, portA);
        QFETCH(QString, portB);
        QFETCH(QString, placeA);
        QFETCH(QString, placeB);
        FixtureBoard board;
        board.AlphaA->SetPort(portA);
        board.AlphaB->SetPort(portB);
        QCOMPARE(board.AlphaA->PlaceInGroup(), placeA);
        QCOMPARE(board.AlphaB->PlaceInGroup(), placeB);
        board.Beta->SetPort("A");
        QCOMPARE(board.Beta->PlaceInGroup(), QString()); // alone in its group
    }

    // The board's start message enters, clicks and leaves its First circle:
    // its popup opens pinned and the whole group is lit.
    void boardStartOpensTheFirstPopupPinned()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        MovePointer(QPoint(0, 0));
        board.BoardImage1->BoardStart();
        QVERIFY(board.AlphaA->Popup());
        QVERIFY(board.AlphaA->Popup()->isVisible());
        QVERIFY(board.AlphaA->Pinned());
        QVERIFY(board.AlphaA->Entered() && board.AlphaB->Entered());
        QTRY_VERIFY(board.AlphaA->Popup()->isActiveWindow());
    }

    void boardStartWithoutFirstDoesNothing()
    {
        FixtureBoard board;
        board.ShowAndPaint();
        board.BoardImage1->SetFirst(nullptr);
        board.BoardImage1->BoardStart();
        for (const TBoardHighlight* circle : {board.AlphaA, board.AlphaB, board.Beta, board.AlphaOption}) {
            QVERIFY(!circle->Entered());
            QVERIFY(!circle->Popup());
        }
    }
};

QTEST_MAIN(BoardHighlightTest)
#include "tst_TBoardHighlight.moc"
