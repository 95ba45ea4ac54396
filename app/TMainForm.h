#pragma once

#include <QMainWindow>

class QAction;
class QMenu;
class TBoardImage;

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

    void Exit2Click(QObject* Sender);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void UseWindowFont();
    void CreateMenus();
    void CreateBoardImage(QWidget* client);
    void PlaceRestored();

    bool restoredPlaced_ = false;
};

// The one reference to the program's main window; set when it is created.
extern TMainForm* MainForm;
