// The baseline of the start and popup benchmarks: the least a Qt program
// needs to show the Setup program's start screen. A maximised white main
// window with a menu bar, an 18 pt title and the card photograph in a label,
// loaded through Qt's own JPEG plugin.
//
// With --tool-window it also builds a stay-on-top tool window (a selector, a
// text box and three buttons) up front, and shows it while the pointer is over
// the spot where Setup has its ClockA circle.

#include "BenchLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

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

// Shows the tool window while the pointer is over it. It sits on the
// photograph, which the label centres, where the circle sits in Setup.
class HoverSpot : public QWidget
{
public:
    HoverSpot(QLabel* photo, QWidget* window)
        : QWidget(photo)
        , window_(window)
    {
        photo->installEventFilter(this);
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
    void enterEvent(QEnterEvent*) override { window_->show(); }
    void leaveEvent(QEvent*) override { window_->hide(); }

private:
    QWidget* window_;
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

    if (application.arguments().contains("--tool-window"))
        new HoverSpot(photo, new ToolWindow(&window));

    window.showMaximized();
    return application.exec();
}
