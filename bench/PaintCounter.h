#pragma once
// Counts the paints of the widgets it watches: how a benchmark knows that a
// window has drawn itself, and notices a round that painted nothing instead
// of measuring it.

#include <QEvent>
#include <QObject>
#include <QWidget>

class PaintCounter : public QObject
{
public:
    void Watch(QWidget* widget) { widget->installEventFilter(this); }

    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
