#pragma once
// A small board for the highlight tests: a main window with the menus "&File"
// and "&Help", a board image with a plain picture, and circles of two kinds
// in three groups, with their explanation panels.

#include "TBoardHighlight.h"

#include <QMainWindow>
#include <QRgb>

class QMenuBar;
class TBoardImage;
class TRadioPanel;

// Colour of the plain test picture; it comes through the JPEG encoding unchanged.
inline constexpr QRgb PictureColour = qRgb(97, 97, 97);

class FixtureBoard : public QMainWindow
{
    Q_OBJECT

public:
    enum Contents { WithCircles, NoCircles };
    explicit FixtureBoard(Contents contents = WithCircles);

    // Shows the window and waits until every circle has been painted once.
    void ShowAndPaint();

    TBoardHighlight* AddCircle(const QString& name, QRect place, const QString& title, THighlightType kind,
                               TRadioPanel* panel);
    TRadioPanel* AddPanel(const QString& name, QRect place, int memoHeight, const QStringList& lines);

    QWidget* Client = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    TBoardImage* BoardImage1 = nullptr;

    // "&Alpha" (settings): two circles, a 17 x 17 and a 17 x 9 one.
    TRadioPanel* AlphaPanel = nullptr;
    TBoardHighlight* AlphaA = nullptr;
    TBoardHighlight* AlphaB = nullptr;
    // "&Beta Two" (settings): one 33 x 33 circle.
    TRadioPanel* BetaPanel = nullptr;
    TBoardHighlight* Beta = nullptr;
    // "&Alpha" (options): same title, another kind, so another group; no panel.
    TBoardHighlight* AlphaOption = nullptr;
};

// Moves the pointer to `global` as a user would, and lets the events arrive:
// the platform sends the windows and widgets their enter and leave events.
void MovePointer(QPoint global);

// Centre of `widget` on the screen.
QPoint CentreOf(const QWidget* widget);

// What the widget's window shows at the widget's pixel `at`.
QRgb Shown(QWidget* widget, QPoint at);
