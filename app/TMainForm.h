#pragma once

#include "NotifyEvent.h"

#include <QMainWindow>

class QAction;
class QMenu;
class TBoardImage;
class TSetupSupporter;

// The main window of the card's setup program.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);

    // Outer size (frame included) of the window when it is not maximised;
    // it then stands centred on its screen.
    static constexpr QSize RestoredSize{831, 645};

    // Menu bar as defined.
    QMenu* File1 = nullptr;
    QAction* Exit2 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Howtousethisprogram1 = nullptr;
    QAction* TechnicalSupport1 = nullptr;

    // The photograph of the card, which holds the highlight circles.
    TBoardImage* BoardImage1 = nullptr;

    // The supporter: title, help and support windows.
    TSetupSupporter* SetSup = nullptr;

    // Runs each time the window becomes the active window.
    TNotifyEvent OnActivate;

    void Exit2Click(QObject* Sender);
    void FormActivate(QObject* Sender);
    void Howtousethisprogram1Click(QObject* Sender);
    void TechnicalSupport1Click(QObject* Sender);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void UseWindowFont();
    void CreateMenus();
    void CreateBoardImage(QWidget* client);
    void CreateSupporter();
    void PlaceRestored();

    bool restoredPlaced_ = false;
};

// The one reference to the program's main window; set when it is created.
extern TMainForm* MainForm;
