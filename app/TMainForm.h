#pragma once

#include "NotifyEvent.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>

class PrinterSearch;
struct PrintServiceAnswer;
class QAction;
class QLabel;
class QMenu;
class TBoardHighlight;
class TBoardImage;
class TJumperPlan;
enum class TPlanFormat;
class TComboBox;
class TRadioPanel;
class QScreen;
class TSetupSupporter;
class TThreeJumper;
class TTwoJumper;

// The main window of the card's setup program.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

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
    TBoardHighlight *CommProtA = nullptr, *ComProtB = nullptr, *RTSA = nullptr, *RTSB = nullptr, *EchoA = nullptr,
                    *EchoB = nullptr, *Bias1 = nullptr, *Bias2 = nullptr, *Bias3 = nullptr, *Bias4 = nullptr,
                    *ClockA = nullptr, *ClockB = nullptr, *TermA = nullptr, *TermB = nullptr;

    // The explanation panels, shown in the circles' popup windows, and their controls.
    TRadioPanel *EchoPanel = nullptr, *ComProtPanel = nullptr, *RTSPanel = nullptr, *BiasPanel = nullptr,
                *ClockPanel = nullptr, *TermPanel = nullptr;
    TComboBox *EchoBox = nullptr, *COMBox = nullptr, *AutoBox = nullptr, *BiasBox = nullptr, *ClockBox = nullptr,
              *TermBox = nullptr;
    TTwoJumper *Auto2Jumper = nullptr, *RTS2Jumper = nullptr, *Echo2Jumper = nullptr, *AutoJumper = nullptr,
               *RTSJumper = nullptr, *EchoJumper = nullptr, *BiasJumper = nullptr, *TermJumper = nullptr,
               *Bias2Jumper = nullptr, *Term2Jumper = nullptr, *Term3Jumper = nullptr;
    TThreeJumper* ClockJumper = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label6 = nullptr,
           *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr,
           *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr;

    // The Com protocol panel's five three-pin jumpers, made when the panel is
    // first entered; entry i carries Tag i.
    std::array<TThreeJumper*, 5> ProtocolJumpers{};

    // The supporter: title, help and support windows.
    TSetupSupporter* SetSup = nullptr;

    // Runs each time the window becomes the active window.
    TNotifyEvent OnActivate;

    void Exit2Click(QObject* Sender);
    // The jumper plan, from the File menu; the About box, from the Help menu.
    void PrintPlanClick(QObject* Sender);
    void SavePlanAsClick(QObject* Sender);
    void CopyPlanClick(QObject* Sender);
    void AboutClick(QObject* Sender);
    // The jumper plan of what the window shows now; `DefaultNote` marks the
    // groups left at their first setting.
    //: After a group's setting in the jumper plan, in brackets: the group's popup was never opened, so the plan
    //: gives the card's default setting ("RS-422/485 (not yet chosen: default)").
    std::unique_ptr<TJumperPlan> MakePlan(const QString& DefaultNote = tr("not yet chosen: default")) const;
    void FormActivate(QObject* Sender);
    void Howtousethisprogram1Click(QObject* Sender);
    void TechnicalSupport1Click(QObject* Sender);

    // Selector boxes set the jumpers of their group.
    void COMBoxChange(QObject* Sender);
    void AutoBoxChange(QObject* Sender);
    void EchoBoxChange(QObject* Sender);
    void BiasBoxChange(QObject* Sender);
    void ClockBoxChange(QObject* Sender);
    void TermBoxChange(QObject* Sender);
    // Jumper clicks set the selector and the partner jumpers.
    void JumperClick(QObject* Sender);
    void AutoJumperClick(QObject* Sender);
    void RTSJumperClick(QObject* Sender);
    void Echo2JumperClick(QObject* Sender);
    void BiasJumperClick(QObject* Sender);
    void Bias2JumperClick(QObject* Sender);
    void ClockJumperClick(QObject* Sender);
    void Term3JumperClick(QObject* Sender);
    // Entering a panel shows in its selector what its jumpers show.
    void ComProtPanelEnter(QObject* Sender);
    void RTSPanelEnter(QObject* Sender);
    void EchoPanelEnter(QObject* Sender);
    void BiasPanelEnter(QObject* Sender);
    void ClockPanelEnter(QObject* Sender);
    void TermPanelEnter(QObject* Sender);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UseWindowFont();
    void CreateMenus();
    void CreateSupporter();
    void CreatePlanMenus();
    // Asks for a file and saves the plan there; `Format` is offered first.
    void SavePlanAs(TPlanFormat Format);
    // Goes on printing once the print service has answered.
    void PrintServiceAnswered(const PrintServiceAnswer& Answer);
    void PreviewPlan();
    QRect RestoredFrame(const QScreen* Screen) const;
    void PlaceRestored();
    void CheckRestoredPlace();

    // A protocol jumper as the panel's first entry makes it, in `Parent`.
    static TThreeJumper* MakeProtocolJumper(int Index, QWidget* Parent);
    void BindPlanReading();

    // The selector item that each group's jumpers show now.
    int ProtocolIndex() const;
    int AutoIndex() const;
    int EchoIndex() const;
    int BiasIndex() const;
    int ClockIndex() const;
    int TermIndex() const;

    // The folder the plan was last saved in, for this run.
    QString planFolder_;
    PrinterSearch* printerSearch_ = nullptr;
    bool restoredPlaced_ = false;
    int placingAttempts_ = 0;
    QTimer restoreSettling_;
};

// The one reference to the program's main window; set when it is created.
extern TMainForm* MainForm;
