#pragma once
// Watching widgets paint, and what they show: what a widget paints afresh,
// what the screen shows of it, and whether a change made it repaint.

#include <QImage>
#include <QObject>
#include <QRegion>

#include <functional>

class QWidget;

// What the widget shows, rendered through its own paint event.
QImage Picture(QWidget* widget);

// What the screen shows of `widget` (its window's picture on the screen, at
// the widget's place), to compare with `Picture`.
QImage OnScreen(QWidget* widget);

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget);
    int Count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The region the paint events of a widget covered.
class PaintedRegion : public QObject
{
public:
    explicit PaintedRegion(QWidget* widget);
    QRegion Region;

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

// Waits until the window of `widget` has painted every widget waiting for a
// repaint: they are painted together with one more repaint of `widget`.
bool PaintPending(QWidget* widget);

// Runs `change` on `widget`, which must be painted and shown in a window with
// its bottom-right pixel free, and tells whether the change made it repaint.
bool Repaints(QWidget* widget, const std::function<void()>& change);
