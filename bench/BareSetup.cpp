// The baseline of the start and popup benchmarks: the least a Qt program
// needs to show the Setup program's start screen. A maximised white main
// window with a menu bar, an 18 pt title and the card photograph in a label,
// loaded through Qt's own JPEG plugin.
//
// With --tool-window it also builds a stay-on-top tool window (a selector, a
// text box and three buttons) up front, and shows it while the pointer is over
// the spot where Setup has its ClockA circle. With --tool-window-at-enter it
// builds that window only when the pointer first enters the spot, then shows
// it, as Setup builds its popup window the first time it is needed.
//
// With --help-windows it does at its start what Setup does besides showing the
// card: at the main window's first activation it builds a stay-on-top help
// window (a heading, the help text as rich text on light grey and a Start
// button) and a support window that stays hidden, and shows the help window
// 100 ms later. Setup's memory is measured against that.

#include "BareToolWindow.h"
#include "BenchLayout.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Shows the tool window while the pointer is over it. It sits on the
// photograph, which the label centres, where the circle sits in Setup.
class HoverSpot : public QWidget
{
public:
    enum class Build { AtStart, AtFirstEnter };

    HoverSpot(QLabel* photo, QWidget* owner, Build build)
        : QWidget(photo)
        , owner_(owner)
    {
        photo->installEventFilter(this);
        if (build == Build::AtStart)
            window_ = new ToolWindow(owner_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            const QSize area = static_cast<QWidget*>(watched)->size();
            const QPoint origin((area.width() - BenchLayout::PhotoWidth) / 2,
                                (area.height() - BenchLayout::PhotoHeight) / 2);
            setGeometry(origin.x() + BenchLayout::CircleLeft, origin.y() + BenchLayout::CircleTop,
                        BenchLayout::CircleWidth, BenchLayout::CircleHeight);
        }
        return false;
    }
    void enterEvent(QEnterEvent*) override
    {
        if (!window_)
            window_ = new ToolWindow(owner_);
        window_->show();
    }
    void leaveEvent(QEvent*) override
    {
        if (window_)
            window_->hide();
    }

private:
    QWidget* owner_;
    QWidget* window_ = nullptr;
};

// The help text Setup writes as RTF from its supporter's words for this card:
// the same words, colours, sizes and weights, as HTML.
const char* const HelpText = R"(<div style="font-family: Verdana; font-size: 12pt; color: #404040">
<p style="font-size: 16pt"><b>Pelmora VX-2420 Series Settings Program</b></p>
<p>This program will help you configure the option jumpers and settings associated with this product. You should
have the product in-hand when first using this program.</p>
<p><b style="color: #ffff40">Yellow circles</b> provide information on configuring jumpers and switches.</p>
<p><b style="color: #4040ff">Blue circles</b> are informational only. They provide information on standard and
optional features of the product family.</p>
<p><b style="color: #ff4040">Red circles</b> handle calibration and types of configuration that require actually
controlling the hardware device. Run this settings program again once the card is installed. Repeat the
<span style="color: #ffff40">setup circles</span> (using the same settings) to configure this program, then perform
the <span style="color: #ff4040">calibration circles</span>.</p>
<p>Mouse over the highlight circles to see configuration or information popups for
<span style="color: #ffff40">setup</span>, <span style="color: #4040ff">features</span>, and
<span style="color: #ff4040">calibration</span>. Click a highlight circle to make its popup remain on-screen. You can
have all or as many of these popups onscreen at the same time as you desire.</p>
<p><b style="font-size: 16pt">Note:</b> Make sure to set the jumpers for each option group &mdash; the configuration
options for each port are handled identically; this program only shows the setup once, but you need to perform this
setup for each group of options on your device.</p>
</div>)";

const char* const SupportText =
    "There are several ways to get technical support. First and fastest is to skim the relevant sections of the "
    "manual. However, some questions require personal assistance, and Pelmora stands ready to provide that help. You "
    "can call us between 8 am and 5 pm Pacific Time at (800) 555-0142 for any of your product questions.\n\n"
    "In order to provide the best and fastest support possible, we ask that you be at your computer when you call, "
    "and have the Pelmora product manual and Software Master CD at hand.";

// Builds the help and support windows at the main window's first activation,
// as Setup does, and shows the help window 100 ms later. Setup gives both
// windows their native window as it builds them, the hidden one too.
class StartWindows : public QObject
{
public:
    explicit StartWindows(QMainWindow* owner)
        : QObject(owner)
        , owner_(owner)
    {
        owner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && !help_) {
            BuildHelpWindow();
            BuildSupportWindow();
            QTimer::singleShot(100, this, [this] {
                help_->show();
                help_->raise();
                help_->activateWindow();
            });
        }
        return false;
    }

private:
    void BuildHelpWindow()
    {
        using namespace BenchLayout;
        help_ = new QWidget(owner_, Qt::Window | Qt::WindowStaysOnTopHint);
        help_->setWindowTitle("Instructions for Settings utility");
        auto* heading = new QLabel("How to use this program", help_);
        QFont font("Verdana", 12);
        font.setBold(true);
        heading->setFont(font);
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        heading->setGeometry(0, 0, HelpWidth, HelpTextTop);
        auto* text = new QTextEdit(help_);
        text->setReadOnly(true);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QPalette palette = text->palette();
        palette.setColor(QPalette::Base, QColor(0xDD, 0xDD, 0xDD));
        text->setPalette(palette);
        text->setHtml(HelpText);
        text->setGeometry(0, HelpTextTop, HelpWidth, HelpTextHeight);
        auto* start = new QPushButton("Start", help_);
        start->setGeometry((HelpWidth - StartButtonWidth) / 2, StartButtonTop, StartButtonWidth, StartButtonHeight);
        start->setDefault(true);
        start->setFocus();
        QObject::connect(start, &QPushButton::clicked, help_, &QWidget::hide);
        help_->resize(HelpWidth, HelpHeight);
        help_->move(owner_->frameGeometry().center() - QPoint(HelpWidth / 2, HelpHeight / 2));
        help_->winId();
    }

    void BuildSupportWindow()
    {
        auto* support = new QWidget(owner_, Qt::Window | Qt::WindowStaysOnTopHint);
        support->setWindowTitle("Technical Support");
        auto* text = new QPlainTextEdit(SupportText, support);
        text->setReadOnly(true);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setGeometry(0, 0, 305, 89);
        auto* close = new QPushButton("Close", support);
        close->setGeometry(116, 97, 73, 25);
        close->setFocus();
        QObject::connect(close, &QPushButton::clicked, support, &QWidget::hide);
        support->resize(BenchLayout::SupportWidth, BenchLayout::SupportHeight);
        support->winId();
    }

    QMainWindow* owner_;
    QWidget* help_ = nullptr;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    QMainWindow window;
    window.setWindowTitle("Setup");
    QMenu* file = window.menuBar()->addMenu("&File");
    file->addAction("&Exit", &window, &QWidget::close);
    QMenu* help = window.menuBar()->addMenu("&Help");
    help->addAction("H&ow to use this program");
    help->addAction("&Technical Support");

    auto* client = new QWidget;
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, Qt::white);
    client->setPalette(palette);
    auto* layout = new QVBoxLayout(client);
    auto* title = new QLabel("VX-2420 Settings Program");
    QFont font("Tahoma", 18);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(title);
    auto* photo = new QLabel;
    photo->setPixmap(QPixmap(":/CardPhotograph.jpg"));
    photo->setAlignment(Qt::AlignCenter);
    layout->addWidget(photo, 1);
    window.setCentralWidget(client);

    const QStringList arguments = application.arguments();
    if (arguments.contains("--tool-window"))
        new HoverSpot(photo, &window, HoverSpot::Build::AtStart);
    else if (arguments.contains("--tool-window-at-enter"))
        new HoverSpot(photo, &window, HoverSpot::Build::AtFirstEnter);
    if (arguments.contains("--help-windows"))
        new StartWindows(&window);

    window.showMaximized();
    return application.exec();
}
