/*
 * Builds the window the highlight tests run on and gives them the means to drive and read it. The
 * constructor sets up menus, panels, board image and circles without showing anything;
 * ShowAndPaint then brings the window up and forces the first paint, in which the circles add
 * their menu entries. Whatever should change those entries therefore has to be done between the
 * two calls. MovePointer, CentreOf and Shown let a test act by screen position and read back
 * rendered pixels.
 */
#include "HighlightFixture.h"

#include "JpegEncoder.h"
#include "TBoardImage.h"
#include "TRadioPanel.h"

#include <QCursor>
#include <QMenuBar>
#include <QTest>

FixtureBoard::FixtureBoard(Contents contents)
{
    setObjectName("MainForm");
    setWindowTitle("Fixture");
    Client = new QWidget(this);
    setCentralWidget(Client);
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    MainMenu1->addMenu("&File")->setObjectName("File1");
    MainMenu1->addMenu("&Help")->setObjectName("Help1");

    AlphaPanel = AddPanel("AlphaPanel", QRect(450, 200, 150, 60), 58, {"First line", "", "Third line"});
    BetaPanel = AddPanel("BetaPanel", QRect(430, 100, 240, 90), 40, {"Beta text"});

    BoardImage1 = new TBoardImage(Client);
    BoardImage1->setObjectName("BoardImage1");
    BoardImage1->move(10, 10);
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(PictureColour);
    BoardImage1->Picture()->LoadFromData(EncodeJpeg(picture, {100, false, 96}));
    BoardImage1->SetMenu(MainMenu1);

    // The popup windows open beside this window: where windows overlap, the
    // offscreen platform does not know which one is on top.
    move(0, 0);
    resize(400, 300);
    // Without circles the four circle pointers stay null and SetFirst is not called, while menus,
    // panels and picture are already in place.
    if (contents == NoCircles)
        return;
    // The order of creation is the order of painting and so of the menu entries: AlphaA makes the
    // entry of its group, and AlphaB adds no second one.
    AlphaA = AddCircle("AlphaA", QRect(20, 20, 17, 17), "&Alpha", htSettings, AlphaPanel);
    AlphaB = AddCircle("AlphaB", QRect(60, 20, 17, 9), "&Alpha", htSettings, AlphaPanel);
    Beta = AddCircle("Beta", QRect(100, 20, 33, 33), "&Beta Two", htSettings, BetaPanel);
    AlphaOption = AddCircle("AlphaOption", QRect(20, 80, 17, 17), "&Alpha", htOptions, nullptr);
    BoardImage1->SetFirst(AlphaA);
}

TRadioPanel* FixtureBoard::AddPanel(const QString& name, QRect place, int memoHeight, const QStringList& lines)
{
    auto* panel = new TRadioPanel(Client);
    panel->setObjectName(name);
    panel->setGeometry(place);
    panel->SetMemoHeight(memoHeight);
    panel->SetLines(lines);
    return panel;
}

TBoardHighlight* FixtureBoard::AddCircle(const QString& name, QRect place, const QString& title, THighlightType kind,
                                         TRadioPanel* panel)
{
    auto* circle = new TBoardHighlight(BoardImage1);
    circle->setObjectName(name);
    circle->setGeometry(place);
    circle->SetTitle(title);
    circle->SetHighlightType(kind);
    circle->SetRadioPanel(panel);
    return circle;
}

void FixtureBoard::ShowAndPaint()
{
    show();
    QVERIFY(QTest::qWaitForWindowExposed(this));
    grab(); // every circle paints once, building its looks and its menu entry
}

void MovePointer(QPoint global)
{
    QCursor::setPos(global);
    QCoreApplication::processEvents();
}

QPoint CentreOf(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

QRgb Shown(QWidget* widget, QPoint at)
{
    QWidget* window = widget->window();
    // The whole window is grabbed, not the widget alone, so that circles lying over the widget
    // count too.
    return window->grab().toImage().pixel(widget->mapTo(window, at));
}
