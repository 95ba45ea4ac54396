#pragma once
// The bare Qt tool window the popup benchmarks measure Setup's popup against:
// a stay-on-top tool window with the controls of the ClockA group's popup (a
// selector, a text box and three buttons), at the popup's place and size.

#include "BenchLayout.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

class ToolWindow : public QWidget
{
public:
    explicit ToolWindow(QWidget* owner)
        : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
    {
        setWindowTitle("CLKX1/CLKX4");
        auto* selector = new QComboBox(this);
        selector->addItems({"X1", "X4"});
        selector->setGeometry(15, 20, 96, 21);
        auto* text = new QPlainTextEdit("The crystal oscillator on the card permits selection of baud rates.", this);
        text->setGeometry(6, 74, 192, 58);
        const char* captions[] = {"Previous", "Next", "Done"};
        for (int i = 0; i < 3; ++i)
            (new QPushButton(captions[i], this))->setGeometry(6 + i * 70, 138, 58, 25);
        setAttribute(Qt::WA_QuitOnClose, false);
        resize(BenchLayout::PopupWidth, BenchLayout::PopupHeight);
        move(BenchLayout::PopupLeft, BenchLayout::PopupTop);
    }
};
