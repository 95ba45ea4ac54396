#pragma once
// Helpers for reading the jumpers' and panels' pictures back in tests.

#include "Colors.h"
#include "JumperTypes.h"
#include "Pictures.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QRgb>
#include <functional>

class QWidget;

// The background of jumpers that are not on a radio panel.
inline QRgb Face()
{
    return ColorToRgb(clBtnFace);
}

// What the widget shows, rendered through its own paint event.
QImage Picture(QWidget* widget);

// The box (x1, y1)-(x2, y2), right and bottom edges excluded.
QRect Box(int x1, int y1, int x2, int y2);

// Whether every pixel on the outermost ring of `rect` has `colour`.
bool RingIs(const QImage& image, QRect rect, QRgb colour);

// How many pixels of the image have `colour`.
int CountOf(const QImage& image, QRgb colour);

// The upright picture turned as a jumper of `orientation` shows it, made
// independently of the jumper's own turning.
QImage Turned(const QImage& upright, TOrientationType orientation);

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget);
    int Count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Calls `painted` at each paint event `widget` receives, before it paints.
class PaintWatcher : public QObject
{
public:
    PaintWatcher(QWidget* widget, std::function<void()> painted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> painted_;
};

// Runs `change` on `widget`, which must be painted and shown in a window with
// its bottom-right pixel free, and tells whether the change made it repaint.
bool Repaints(QWidget* widget, const std::function<void()>& change);
