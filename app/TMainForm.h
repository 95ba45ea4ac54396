#pragma once

#include <QMainWindow>

class QAction;
class QMenu;

// The main window of the card's setup program.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);

    // Menu bar as defined.
    QMenu* File1 = nullptr;
    QAction* Exit2 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Howtousethisprogram1 = nullptr;
    QAction* TechnicalSupport1 = nullptr;

    void Exit2Click(QObject* Sender);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
};

// The one reference to the program's main window; set when it is created.
extern TMainForm* MainForm;
