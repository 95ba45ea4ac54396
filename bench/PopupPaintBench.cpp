// What a popup's show costs in the program's own process: the ClockA group's
// popup of the real main window against the bare tool window with the same
// kinds of controls, in turns in the same rounds. "popup.paint_ms" and
// "popup.bare_paint_ms": the window painted whole, as at every show;
// "popup.reshow_ms" and "popup.bare_reshow_ms": the pointer onto the circle
// (the bare window: shown) until the window has painted itself.
//
//   PopupPaintBench [rounds]        (Qt's offscreen platform is enough)

#include "BareToolWindow.h"
#include "PaintCounter.h"
#include "TBoardHighlight.h"
#include "TMainForm.h"
#include "TPopupForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

// The whole window painted into its backing store at once, as a show makes it.
double PaintMilliseconds(QWidget* window)
{
    QElapsedTimer timer;
    timer.start();
    window->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

// From `show` until the counted window has painted itself.
template <typename Show>
double ShowMilliseconds(const PaintCounter& painted, Show show)
{
    const int before = painted.paints;
    QElapsedTimer timer;
    timer.start();
    show();
    while (painted.paints == before)
        QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

int Fail(const char* what)
{
    std::fprintf(stderr, "PopupPaintBench: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 300;

    TMainForm form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return Fail("the main window did not come up");
    // The pointer onto the circle opens its popup, as on the desktop.
    QTest::mouseMove(form.ClockA, form.ClockA->rect().center());
    if (!QTest::qWaitFor([&] { return form.ClockA->Popup() && form.ClockA->Popup()->isVisible(); }))
        return Fail("the ClockA popup did not open");
    TPopupForm* popup = form.ClockA->Popup();
    popup->SetAutoClose(false);

    ToolWindow bare(&form);
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare) || !QTest::qWaitForWindowExposed(popup))
        return Fail("a window was not exposed");

    PaintCounter popupPainted;
    popupPainted.Watch(popup);
    PaintCounter barePainted;
    barePainted.Watch(&bare);
    const QPoint away = form.ClockA->mapTo(&form, QPoint(0, -20));
    for (int round = 0; round < rounds; ++round) {
        std::printf("popup.paint_ms %.4f\n", PaintMilliseconds(popup));
        std::printf("popup.bare_paint_ms %.4f\n", PaintMilliseconds(&bare));

        // Put away as when the pointer leaves, then the pointer comes back.
        popup->close();
        QTest::mouseMove(&form, away);
        QCoreApplication::processEvents();
        std::printf("popup.reshow_ms %.4f\n", ShowMilliseconds(popupPainted, [&] {
                        QTest::mouseMove(form.ClockA, form.ClockA->rect().center());
                    }));
        bare.hide();
        QCoreApplication::processEvents();
        std::printf("popup.bare_reshow_ms %.4f\n", ShowMilliseconds(barePainted, [&] { bare.show(); }));
    }
    return 0;
}
