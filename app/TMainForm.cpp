#include "TMainForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName("MainForm");
    setWindowTitle("Setup");

    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);

    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, Qt::white);
    client->setPalette(palette);
    setCentralWidget(client);

    CreateMenus();
    MainForm = this;
}

void TMainForm::CreateMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");

    File1 = bar->addMenu("&File");
    File1->setObjectName("File1");
    Exit2 = File1->addAction("&Exit");
    Exit2->setObjectName("Exit2");
    connect(Exit2, &QAction::triggered, this, [this] { Exit2Click(Exit2); });

    Help1 = bar->addMenu("&Help");
    Help1->setObjectName("Help1");
    Howtousethisprogram1 = Help1->addAction("H&ow to use this program");
    Howtousethisprogram1->setObjectName("Howtousethisprogram1");
    TechnicalSupport1 = Help1->addAction("&Technical Support");
    TechnicalSupport1->setObjectName("TechnicalSupport1");
}

void TMainForm::Exit2Click(QObject*)
{
    close();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The program ends with its main window, whatever other windows are open.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        QApplication::quit();
}
