#pragma once
// What the real-desktop tests know of the Setup program's card: the
// photograph, where the definition puts the board image, its circles and a
// few of its panels, and how to find them on a screenshot.

#include "TPopupForm.h"
#include "TRadioPanel.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace Card {

inline const QSize PhotoSize(600, 451);
// The board image's place in the main window's client area before it
// centres itself; the popups move with it from there.
inline const QPoint BoardHome(164, 123);

// The fourteen circles, in the photograph's pixels, in the definition's order.
// clang-format off
inline const QRect CommProtA(108, 164, 37, 53);
inline const QRect CommProtB(108, 234, 37, 54);
inline const QRect RTSA(466, 93, 26, 18);
inline const QRect EchoA(466, 111, 26, 12);
inline const QRect Bias1(160, 74, 21, 14);
inline const QRect Bias4(157, 245, 25, 19);
inline const QRect ClockA(298, 113, 29, 19);
inline const QRect ClockB(295, 173, 29, 21);
inline const QRect TermA(160, 87, 21, 14);
inline const QList<QRect> Circles = {CommProtA,          CommProtB,          RTSA,               {466, 123, 26, 18},
                                     EchoA,              {466, 140, 26, 12}, Bias1,              {150, 175, 21, 12},
                                     {161, 120, 23, 16}, Bias4,              ClockA,             ClockB,
                                     TermA,              {150, 188, 21, 12}};
// clang-format on

// Panels of the definition, in the main window's client coordinates: a
// group's popup stands at its panel's place moved by the board image's offset.
inline const QRect EchoPanel(512, 3, 225, 92);
inline const QRect ComProtPanel(12, 40, 246, 118);
inline const QRect RTSPanel(268, 3, 234, 91);
inline const QRect BiasPanel(13, 187, 244, 100);
inline const QRect ClockPanel(391, 488, 204, 68);
inline const QRect TermPanel(16, 393, 221, 63);

// The client size of a panel's popup window: the panel, the text box and
// the buttons, gaps and status strip, as the program builds it.
inline QSize PopupClient(const QRect& panel)
{
    return QSize(panel.width(), panel.height() + TRadioPanel::DefaultMemoHeight + TPopupForm::BelowPanel);
}

// The clock group's three-pin jumper on its panel (the panel stands at the
// top left of the popup's client area), and its yellow pins within it.
inline const QRect ClockJumper(139, 23, 43, 18);
inline const QRect ClockPins(7, 6, 29, 6);

// A group as a user meets it: a circle to point at, the caption of its
// popup, the panel that places the popup and the panel's selector box (in
// the panel, which stands at the top left of the popup's client area).
struct Group {
    QString title;
    QRect circle;
    QRect panel;
    QRect selector;
};
// clang-format off
inline const Group Protocol{"Communication Protocol", CommProtA, ComProtPanel, {19, 26, 137, 21}};
inline const Group AutoRts{"Auto RTS",                RTSA,      RTSPanel,     {22, 19, 105, 21}};
inline const Group Echo{"Echo",                       EchoA,     EchoPanel,    {12, 16, 96, 21}};
inline const Group Bias{"Bias",                       Bias1,     BiasPanel,    {13, 28, 109, 21}};
inline const Group Clock{"CLKX1/CLKX4",               ClockA,    ClockPanel,   {15, 20, 96, 21}};
inline const Group Termination{"Port Termination",    TermA,     TermPanel,    {14, 18, 94, 21}};
// clang-format on

// The card photograph as the program decodes it; the one for dense screens,
// `ratio` times as large, for `ratio` 2.
QImage Photograph(int ratio = 1);

// How a screenshot is held against the photograph: at every `step`th pixel
// across and down, each of its colour channels within `tolerance`, and the
// circles (which tint what lies beneath them) left out unless `withCircles`.
// With `ratio` 2 the photograph, the shot and the covers are in a dense
// screen's device pixels.
struct Comparison {
    int ratio = 1;
    int step = 1;
    int tolerance = 0;
    bool withCircles = false;
};

// The pixels of the photograph that `shot` does not show at `origin` as
// `comparison` asks, leaving out the areas `covers` of other windows standing
// over it.
int PhotographMismatches(const QImage& shot, const QImage& photo, QPoint origin, const QList<QRect>& covers = {},
                         const Comparison& comparison = {});

// `beneath` (what the board shows under a circle) in the circle's normal
// look: lightly tinted yellow.
QImage NormalLook(QImage beneath);

// The pixels of `circle` that `shot` does not show in the circle's normal
// look (the photograph beneath it, lightly tinted yellow) at `origin`.
int NormalLookMismatches(const QImage& shot, const QImage& photo, QPoint origin, const QRect& circle);

} // namespace Card
