// How long a highlight circle takes to show a new look: normal -> lit -> hot
// -> normal, for one circle and for its group of two, over the card
// photograph. Each change is made as the program makes it and then painted
// at once; the time covers both. Prints "name milliseconds" per change.
//
//   LookChangeBench [rounds]        (Qt's offscreen platform is enough)

#include "PaintCounter.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

// The circles' paints.
PaintCounter counter;

TBoardHighlight* AddCircle(TBoardImage* board, QRect place)
{
    auto* circle = new TBoardHighlight(board);
    circle->setGeometry(place);
    circle->SetTitle("C&LKX1/CLKX4");
    // Only the looks are measured here, not the popup window.
    circle->SetCreatePopup(false);
    counter.Watch(circle);
    return circle;
}

// Makes the change, then paints the circles at once (what lies beneath them
// included), as the next pass of the event loop would.
template <typename Change>
void Measure(const char* name, const QList<TBoardHighlight*>& circles, Change change)
{
    const int paintsBefore = counter.paints;
    QElapsedTimer timer;
    timer.start();
    change();
    for (TBoardHighlight* circle : circles)
        circle->repaint();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (counter.paints - paintsBefore < circles.size()) {
        std::fprintf(stderr, "LookChangeBench: %s painted nothing\n", name);
        std::exit(1);
    }
    std::printf("%s %.4f\n", name, ms);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 500;

    QWidget window;
    window.resize(800, 600);
    auto* board = new TBoardImage(&window);
    board->Picture()->LoadFromFile(":/CardPhotograph.jpg");
    TBoardHighlight* clockA = AddCircle(board, QRect(298, 113, 29, 19));
    TBoardHighlight* clockB = AddCircle(board, QRect(295, 173, 29, 21));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // The first paint builds the looks.
    window.repaint();

    for (int round = 0; round < rounds; ++round) {
        Measure("circle_ms", {clockA}, [&] { clockA->SetActiveLook(true, false); });
        Measure("circle_ms", {clockA}, [&] { clockA->MouseEnter(true); });
        Measure("circle_ms", {clockA}, [&] {
            clockA->ClearEntered();
            clockA->SetActiveLook(false, false);
        });
        Measure("group_ms", {clockA, clockB}, [&] { clockA->SetActiveLook(true, true); });
        Measure("group_ms", {clockA, clockB}, [&] { clockA->MouseEnter(false); });
        Measure("group_ms", {clockA, clockB}, [&] {
            clockA->ClearEntered();
            clockB->ClearEntered();
            clockA->SetActiveLook(false, true);
        });
    }
    return 0;
}
