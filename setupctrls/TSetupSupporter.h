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

    QString CompanyName() const { return companyName_; }
    void SetCompanyName(const QString& value) { companyName_ = value; }
    QString CardNameA() const { return cardNameA_; }
    void SetCardNameA(const QString& value) { cardNameA_ = value; }
    QString CardNameB() const { return cardNameB_; }
    void SetCardNameB(const QString& value) { cardNameB_ = value; }
    bool UseCardNameB() const { return useCardNameB_; }
    void SetUseCardNameB(bool value) { useCardNameB_ = value; }
    QString CallHow() const { return callHow_; }
    void SetCallHow(const QString& value) { callHow_ = value; }
    bool MultiPort() const { return multiPort_; }
    void SetMultiPort(bool value) { multiPort_ = value; }
    quint8 Channels() const { return channels_; }
    void SetChannels(quint8 value) { channels_ = value; }
    bool ChangeButtons() const { return changeButtons_; }
    void SetChangeButtons(bool value) { changeButtons_ = value; }
    bool bSeries() const { return bSeries_; }
    void SetbSeries(bool value) { bSeries_ = value; }

    const TNotifyEvent& OnBeginCalib() const { return onBeginCalib_; }
    void SetOnBeginCalib(TNotifyEvent value);
    const TPCIEvent& OnGetCardString() const { return onGetCardString_; }
    void SetOnGetCardString(TPCIEvent value) { onGetCardString_ = std::move(value); }
    const TCalibEvent& OnGetCalibString() const { return onGetCalibString_; }
    void SetOnGetCalibString(TCalibEvent value) { onGetCalibString_ = std::move(value); }
    const TNotifyEvent& OnStopButtonClick() const { return onStopButtonClick_; }
    void SetOnStopButtonClick(TNotifyEvent value) { onStopButtonClick_ = std::move(value); }
    const TNotifyEvent& OnStartButtonClick() const { return onStartButtonClick_; }
    void SetOnStartButtonClick(TNotifyEvent value) { onStartButtonClick_ = std::move(value); }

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

    bool HelpPending() const { return helpPending_; }
    bool Calibrating() const { return calibrating_; }
    bool TimerRunning() const;
    QLabel* HeaderLabel() const { return headerLabel_; }
    THelpForm* HelpForm() const { return helpForm_; }
    TTechForm* TechForm() const { return techForm_; }
    TPCIForm* PCIForm() const { return pciForm_; }

private:
    QLabel* CreateHeaderLabel();
    void AddCardListEntry(const QString& cardName);
    bool BuildCardList(const QString& cardName);
    void CalibrationRound();
    QMessageBox::StandardButton Warn(const QString& text, const QString& caption, QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton);

    QWidget* owner_;
    QString companyName_;
    QString cardNameA_;
    QString cardNameB_;
    bool useCardNameB_ = false;
    QString callHow_;
    bool multiPort_ = false;
    quint8 channels_ = 8;
    bool changeButtons_ = true;
    bool bSeries_ = true;

    TNotifyEvent onBeginCalib_;
    TPCIEvent onGetCardString_;
    TCalibEvent onGetCalibString_;
    TNotifyEvent onStopButtonClick_;
    TNotifyEvent onStartButtonClick_;

    bool helpPending_ = false;
    bool calibrating_ = false;
    QTimer* timer_;
    QPointer<QLabel> headerLabel_;
    QPointer<THelpForm> helpForm_;
    QPointer<TTechForm> techForm_;
    QPointer<TPCIForm> pciForm_;
};
