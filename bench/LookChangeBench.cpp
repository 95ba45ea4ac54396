// How long a highlight circle takes to show a new look: normal -> lit -> hot
// -> normal, for one circle and for its group of two, over the card
// photograph. Each change is made as the program makes it and then painted
// at once; the time covers both. Prints "name milliseconds" per change.
//
//   LookChangeBench [rounds]        (Qt's offscreen platform is enough)

#include "TBoardHighlight.h"
#include "TBoardImage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>

namespace {

TBoardHighlight* AddCircle(TBoardImage* board, QRect place)
{
    auto* circle = new TBoardHighlight(board);
    circle->setGeometry(place);
    circle->SetTitle("C&LKX1/CLKX4");
    // Only the looks are measured here, not the popup window.
    circle->SetCreatePopup(false);
    return circle;
}

// Paints what the change asked for, as the event loop would next.
void PaintNow(QWidget* window)
{
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

template <typename Change>
void Measure(const char* name, QWidget* window, Change change)
{
    QElapsedTimer timer;
    timer.start();
    change();
    PaintNow(window);
    std::printf("%s %.4f\n", name, double(timer.nsecsElapsed()) / 1e6);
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
        Measure("circle_ms", &window, [&] { clockA->SetActiveLook(true, false); });
        Measure("circle_ms", &window, [&] { clockA->MouseEnter(true); });
        Measure("circle_ms", &window, [&] {
            clockA->ClearEntered();
            clockA->SetActiveLook(false, false);
        });
        Measure("group_ms", &window, [&] { clockA->SetActiveLook(true, true); });
        Measure("group_ms", &window, [&] { clockA->MouseEnter(false); });
        Measure("group_ms", &window, [&] {
            clockA->ClearEntered();
            clockB->ClearEntered();
            clockA->SetActiveLook(false, true);
        });
    }
    return 0;
}
