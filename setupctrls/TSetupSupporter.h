#pragma once
// The setup supporter: a non-visual component of the main window that carries
// the product's words (company, card, how to call support) and, when the main
// window is first activated, puts a title across it, builds the help and
// support windows and shows the help window a moment later. For an owner that
// assigns the handlers it also lists the installed cards and runs calibration
// rounds on its 100 ms timer.

#include "NotifyEvent.h"
#include "TCalibDisplay.h"
#include "THelpForm.h"
#include "TPCIForm.h"
#include "TTechForm.h"

#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class QTimer;

// Gives the text of one line of the installed-card list; empty leaves the card out.
using TPCIEvent = std::function<QString(QObject* Sender, std::int32_t CardIndex)>;
// Gives the reading of one calibration channel; may clear ItsAllBad.
using TCalibEvent = std::function<QString(QObject* Sender, std::uint8_t Channel, bool& ItsAllBad)>;

class TSetupSupporter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString CompanyName READ CompanyName WRITE SetCompanyName)
    Q_PROPERTY(QString CardNameA READ CardNameA WRITE SetCardNameA)
    Q_PROPERTY(QString CardNameB READ CardNameB WRITE SetCardNameB)
    Q_PROPERTY(bool UseCardNameB READ UseCardNameB WRITE SetUseCardNameB)
    Q_PROPERTY(QString CallHow READ CallHow WRITE SetCallHow)
    Q_PROPERTY(bool MultiPort READ MultiPort WRITE SetMultiPort)
    Q_PROPERTY(quint8 Channels READ Channels WRITE SetChannels)
    Q_PROPERTY(bool ChangeButtons READ ChangeButtons WRITE SetChangeButtons)
    Q_PROPERTY(bool bSeries READ bSeries WRITE SetbSeries)

public:
    // `owner` is the main window: it owns the title label, the windows and
    // the menu entry that the supporter makes, and the supporter itself.
    explicit TSetupSupporter(QWidget* owner);
    ~TSetupSupporter() override;

    QString CompanyName() const { return FCompanyName; }
    void SetCompanyName(const QString& Value) { FCompanyName = Value; }
    QString CardNameA() const { return FCardNameA; }
    void SetCardNameA(const QString& Value) { FCardNameA = Value; }
    QString CardNameB() const { return FCardNameB; }
    void SetCardNameB(const QString& Value) { FCardNameB = Value; }
    bool UseCardNameB() const { return FUseCardNameB; }
    void SetUseCardNameB(bool Value) { FUseCardNameB = Value; }
    QString CallHow() const { return FCallHow; }
    void SetCallHow(const QString& Value) { FCallHow = Value; }
    bool MultiPort() const { return FMultiPort; }
    void SetMultiPort(bool Value) { FMultiPort = Value; }
    quint8 Channels() const { return FChannels; }
    void SetChannels(quint8 Value) { FChannels = Value; }
    bool ChangeButtons() const { return FChangeButtons; }
    void SetChangeButtons(bool Value) { FChangeButtons = Value; }
    bool bSeries() const { return FBSeries; }
    void SetbSeries(bool Value) { FBSeries = Value; }

    const TNotifyEvent& OnBeginCalib() const { return FOnBeginCalib; }
    void SetOnBeginCalib(TNotifyEvent Value);
    const TPCIEvent& OnGetCardString() const { return FOnGetCardString; }
    void SetOnGetCardString(TPCIEvent Value) { FOnGetCardString = std::move(Value); }
    const TCalibEvent& OnGetCalibString() const { return FOnGetCalibString; }
    void SetOnGetCalibString(TCalibEvent Value) { FOnGetCalibString = std::move(Value); }
    const TNotifyEvent& OnStopButtonClick() const { return FOnStopButtonClick; }
    void SetOnStopButtonClick(TNotifyEvent Value) { FOnStopButtonClick = std::move(Value); }
    const TNotifyEvent& OnStartButtonClick() const { return FOnStartButtonClick; }
    void SetOnStartButtonClick(TNotifyEvent Value) { FOnStartButtonClick = std::move(Value); }

    // Called once, at the main window's first activation.
    void SetupSupport();
    // Click handler of the "DisplayPCI" menu entry.
    void ShowCardList(QObject* Sender);
    // Click handler of the Close buttons: hides the window holding the button.
    void CloseButtonClick(QObject* Sender);

    // Runs the timer while the help window is pending or a calibration runs.
    // Throws EOutOfResources when no timer can be had on this thread.
    void UpdateTimer();
    void SetCalibrating(bool Value);
    void TimerTick();

    // Writes "Channel <n>\t<text>" into item `Channel` of every reading box.
    void ShowChannelReading(std::uint8_t Channel, const QString& Text);
    void EndCalibration();

    // The calibration displays the rounds write to, in order.
    QList<TCalibDisplay> CalibDisplays;

    // Shows a message box and returns the button chosen. Runs the box
    // modally unless replaced (tests answer the boxes through it).
    using TMessageAsker = std::function<QMessageBox::StandardButton(QMessageBox& Box)>;
    TMessageAsker AskUser;

    // CardNameB when UseCardNameB is set, else CardNameA.
    QString CardName() const;
    QString HelpDocument() const;
    QString SupportText() const;
    QString TitleText(bool CardFound) const;
    // "VX-2420 Settings Program", "... Series Settings Program", of `Product`.
    QString ProgramTitle(const QString& Product) const;
    // The File menu's entry that shows the cards found.
    static QString CardListEntryText(const QString& Card);

    bool HelpPending() const { return FHelpPending; }
    bool Calibrating() const { return FCalibrating; }
    bool TimerRunning() const;
    QLabel* HeaderLabel() const { return FHeaderLabel; }
    THelpForm* HelpForm() const { return FHelpForm; }
    TTechForm* TechForm() const { return FTechForm; }
    TPCIForm* PCIForm() const { return FPciForm; }

private:
    // A paragraph of the help document: `Text` in RTF, with %1, %2, ...
    // replaced by the RTF of `Marked` (the marked words, which the
    // translation places), and the paragraph's end.
    static QString HelpParagraph(const QString& Text, const QStringList& Marked = {});
    // Words in colour `Colour` of the help's colour table; a lead is bold too.
    static QString Lead(int Colour, const QString& Text);
    static QString Coloured(int Colour, const QString& Text);
    QLabel* CreateHeaderLabel();
    void AddCardListEntry(const QString& cardName);
    bool BuildCardList(const QString& cardName);
    void CalibrationRound();
    QMessageBox::StandardButton Warn(const QString& text, const QString& caption, QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton);

    QWidget* FOwner;
    QString FCompanyName;
    QString FCardNameA;
    QString FCardNameB;
    bool FUseCardNameB = false;
    QString FCallHow;
    bool FMultiPort = false;
    quint8 FChannels = 8;
    bool FChangeButtons = true;
    bool FBSeries = true;

    TNotifyEvent FOnBeginCalib;
    TPCIEvent FOnGetCardString;
    TCalibEvent FOnGetCalibString;
    TNotifyEvent FOnStopButtonClick;
    TNotifyEvent FOnStartButtonClick;

    bool FHelpPending = false;
    bool FCalibrating = false;
    QTimer* FTimer;
    QPointer<QLabel> FHeaderLabel;
    QPointer<THelpForm> FHelpForm;
    QPointer<TTechForm> FTechForm;
    QPointer<TPCIForm> FPciForm;
};
