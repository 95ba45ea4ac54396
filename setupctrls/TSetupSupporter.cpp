#include "TSetupSupporter.h"

#include "EOutOfResources.h"
#include "ErrorReport.h"
#include "FormLayout.h"
#include "LLQELDRV.h"
#include "MainMenuCaptions.h"
#include "RtfReader.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <stdexcept>

namespace {

constexpr int TimerPeriodMs = 100;
const QString CRLF = QStringLiteral("\r\n");

QMessageBox::StandardButton RunModally(QMessageBox& box)
{
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

TSetupSupporter::TSetupSupporter(QWidget* owner)
    : QObject(owner)
    , AskUser(RunModally)
    , FOwner(owner)
    , FTimer(new QTimer(this))
{
    FTimer->setObjectName("Timer");
    // An error in a tick goes to the standard error report; the ticks go on.
    connect(FTimer, &QTimer::timeout, this, [this] { RunReported([this] { TimerTick(); }); });
}

TSetupSupporter::~TSetupSupporter()
{
    // Stopping here, not through UpdateTimer: a pending help window must not
    // start a timer on the way out.
    FCalibrating = false;
    FTimer->stop();
}

void TSetupSupporter::SetOnBeginCalib(TNotifyEvent Value)
{
    FOnBeginCalib = std::move(Value);
    UpdateTimer();
}

QString TSetupSupporter::CardName() const
{
    return FUseCardNameB ? FCardNameB : FCardNameA;
}

QString TSetupSupporter::HelpDocument() const
{
    const QString card = CardName();
    QString document = R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}})"
                       R"({\colortbl\red64\green64\blue64;\red255\green255\blue64;\red64\green64\blue255;)"
                       R"(\red255\green64\blue64;}\viewkind4\uc1\pard\f0\fs32\cf0)"
                       + CRLF;
    document += R"({\b )" + RtfEscaped(ProgramTitle(FCompanyName + " " + card)) + R"(}\par\par\fs24)" + CRLF;
    document += HelpParagraph(tr("This program will help you configure the option jumpers and settings associated "
                                 "with this product. You should have the product in-hand when first using this "
                                 "program."));
    //: Help: %1 is "Yellow circles", in yellow, which opens the sentence.
    document += HelpParagraph(tr("%1 provide information on configuring jumpers and switches."),
                              //: Help: the subject of "%1 provide information on configuring jumpers and
                              //: switches.", in yellow: the circles of the jumper groups.
                              {Lead(1, tr("Yellow circles"))});
    //: Help: %1 is "Blue circles", in blue, which opens the sentence.
    document += HelpParagraph(tr("%1 are informational only. They provide information on standard and optional "
                                 "features of the product family."),
                              //: Help: the subject of "%1 are informational only.", in blue.
                              {Lead(2, tr("Blue circles"))});
    //: Help: %1 is "Red circles", which opens the sentence; %2 "setup circles" (the yellow circles, in yellow)
    //: and %3 "calibration circles" (the red ones, in red), in the grammatical case this sentence needs.
    document += HelpParagraph(
        tr("%1 handle calibration and types of configuration that require actually "
           "controlling the hardware device. Run this settings program again once the card "
           "is installed. Repeat the %2 (using the same settings) to configure this program, "
           "then perform the %3."),
        //: Help: the subject of "%1 handle calibration ...", in red.
        {Lead(3, tr("Red circles")),
         //: Help: %2 of "Repeat the %2 (using the same settings) ...": the yellow circles of the jumper groups.
         Coloured(1, tr("setup circles")),
         //: Help: %3 of "... then perform the %3.": the red circles, which calibrate the card once installed.
         Coloured(3, tr("calibration circles"))});
    //: Help: %1, %2 and %3 are "setup", "features" and "calibration", each in its circles' colour, in the
    //: grammatical case this sentence needs; "popups" are the small windows that the circles open.
    document += HelpParagraph(tr("Mouse over the highlight circles to see configuration or information popups for "
                                 "%1, %2, and %3. Click a highlight circle to make its popup remain on-screen. You "
                                 "can have all or as many of these popups onscreen at the same time as you desire."),
                              //: Help: %1 of "... popups for %1, %2, and %3.": the windows of the yellow
                              //: circles, where the jumpers are set.
                              {Coloured(1, tr("setup")),
                               //: Help: %2 of "... popups for %1, %2, and %3.": the windows of the blue circles,
                               //: which describe the card's features.
                               Coloured(2, tr("features")),
                               //: Help: %3 of "... popups for %1, %2, and %3.": the windows of the red circles,
                               //: which calibrate the card.
                               Coloured(3, tr("calibration"))});
    if (FMultiPort) {
        //: Help: the bold lead of the note that follows ("Make sure to set the jumpers ...").
        const QString lead = tr("Note:");
        //: Help: the card has a block of jumpers for each of its ports; the program shows each group once, for
        //: all ports, and "each group of options on your device" means each port's block.
        const QString note = tr("Make sure to set the jumpers for each option group \u2014 the configuration options "
                                "for each port are handled identically; this program only shows the setup once, but "
                                "you need to perform this setup for each group of options on your device.");
        document += R"({\fs32\b )" + RtfEscaped(lead) + "} " + HelpParagraph(note);
    }
    if (FOnGetCardString) {
        //: Help: %1 is the card's name, %2 the File menu's entry "Display %1 Cards Installed".
        document += HelpParagraph(tr("To see a list of %1 cards installed, click \"%2\" under the File menu.")
                                      .arg(card, CardListEntryText(card)));
    }
    document += "}";
    return document;
}

QString TSetupSupporter::HelpParagraph(const QString& Text, const QStringList& Marked)
{
    QString rtf = RtfEscaped(Text);
    for (qsizetype i = 0; i < Marked.size(); ++i)
        rtf.replace('%' + QString::number(i + 1), Marked[i]);
    return rtf + R"(\par\par)" + CRLF;
}

QString TSetupSupporter::Lead(int Colour, const QString& Text)
{
    return R"({\cf)" + QString::number(Colour) + R"(\fs24\b )" + RtfEscaped(Text) + "}";
}

QString TSetupSupporter::Coloured(int Colour, const QString& Text)
{
    return R"({\cf)" + QString::number(Colour) + " " + RtfEscaped(Text) + "}";
}

QString TSetupSupporter::SupportText() const
{
    return tr("There are several ways to get technical support. First and fastest is to skim the relevant sections "
              "of the manual. However, some questions require personal assistance, and %1 stands ready to provide "
              "that help. You can call us %2 for any of your product questions.")
               .arg(FCompanyName, FCallHow)
           + CRLF + CRLF
           + tr("In order to provide the best and fastest support possible, we ask that you be at your computer "
                "when you call, and have the %1 product manual and Software Master CD at hand.")
                 .arg(FCompanyName);
}

QString TSetupSupporter::ProgramTitle(const QString& Product) const
{
    //: Title of the help and the title across the main window: %1 is the maker's and the card's name.
    return FBSeries ? tr("%1 Series Settings Program").arg(Product)
                    //: Title of the help and the title across the main window: %1 is the maker's and the
                    //: card's name.
                    : tr("%1 Settings Program").arg(Product);
}

QString TSetupSupporter::CardListEntryText(const QString& Card)
{
    //: File menu entry, the first, when the program can list the cards: %1 is the card's name.
    return tr("Display %1 Cards Installed").arg(Card);
}

QString TSetupSupporter::TitleText(bool CardFound) const
{
    if (CardFound)
        return ProgramTitle(CardName());
    //: The title across the main window when no card is found: %1 is the card's name.
    return FBSeries ? tr("No %1 Series Card Found").arg(CardName())
                    //: The title across the main window when no card is found: %1 is the card's name.
                    : tr("No %1 Found").arg(CardName());
}

void TSetupSupporter::SetupSupport()
{
    const QString cardName = CardName();
    QLabel* label = CreateHeaderLabel();
    FHelpForm = new THelpForm(FOwner, HelpDocument());
    FTechForm = new TTechForm(FOwner, SupportText());
    QAbstractButton* techClose = FTechForm->CloseButton;
    connect(techClose, &QAbstractButton::clicked, this, [this, techClose] { CloseButtonClick(techClose); });

    bool cardFound = true;
    if (FOnGetCardString) {
        AddCardListEntry(cardName);
        cardFound = BuildCardList(cardName);
    }
    label->setText(TitleText(cardFound));

    FHelpPending = true;
    UpdateTimer();
}

QLabel* TSetupSupporter::CreateHeaderLabel()
{
    auto* label = new QLabel(ClientArea(FOwner));
    label->setObjectName("HeaderLabel");
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font("Tahoma", 18);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    // Opaque in the window's colour, like the labels of the rest of the window.
    label->setAutoFillBackground(true);
    AlignTop(label);
    label->show();
    FHeaderLabel = label;
    return label;
}

void TSetupSupporter::AddCardListEntry(const QString& cardName)
{
    auto* bar = FOwner->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar)
        return;
    for (QAction* entry : bar->actions()) {
        if (entry->text() != FileMenuCaption() || !entry->menu())
            continue;
        QMenu* file = entry->menu();
        auto* item = new QAction(CardListEntryText(cardName), file);
        item->setObjectName("DisplayPCI");
        connect(item, &QAction::triggered, this, [this, item] { ShowCardList(item); });
        file->insertAction(file->actions().value(0), item);
        return;
    }
}

bool TSetupSupporter::BuildCardList(const QString& cardName)
{
    //: Title of the window that lists the installed cards: %1 is the card's name.
    FPciForm = new TPCIForm(FOwner, tr("%1 Cards installed").arg(cardName));
    QAbstractButton* close = FPciForm->CloseButton;
    connect(close, &QAbstractButton::clicked, this, [this, close] { CloseButtonClick(close); });
    FPciForm->show();

    LLQELDRV::LoadDriverLibrary();
    const std::int32_t count = LLQELDRV::CardCount();
    QPlainTextEdit* list = FPciForm->PCIMemo;
    bool cardFound = false;
    if (count > 0) {
        list->clear();
        for (std::int32_t index = 0; index < count; ++index) {
            const QString line = FOnGetCardString(this, index);
            if (line.isEmpty())
                continue;
            list->appendPlainText(line);
            cardFound = true;
        }
    }
    if (!cardFound) {
        //: In the list of installed cards, when the driver finds none.
        list->setPlainText(tr("No Card Found"));
    }
    return cardFound;
}

void TSetupSupporter::ShowCardList(QObject*)
{
    if (!FPciForm)
        return;
    FPciForm->show();
    FPciForm->raise();
    FPciForm->activateWindow();
}

void TSetupSupporter::CloseButtonClick(QObject* Sender)
{
    auto* control = qobject_cast<QWidget*>(Sender);
    if (control && control->parentWidget())
        control->parentWidget()->hide();
}

void TSetupSupporter::UpdateTimer()
{
    FTimer->stop();
    if (!FHelpPending && !FCalibrating)
        return;
    FTimer->start(TimerPeriodMs);
    // QTimer reports itself active even when Qt refused the timer (no event
    // dispatcher on this thread); only a real timer has an identifier.
    if (FTimer->timerId() <= 0) {
        FTimer->stop();
        throw EOutOfResources("Not enough timers available");
    }
}

bool TSetupSupporter::TimerRunning() const
{
    return FTimer->timerId() > 0;
}

void TSetupSupporter::SetCalibrating(bool Value)
{
    if (Value == FCalibrating)
        return;
    FCalibrating = Value;
    UpdateTimer();
}

void TSetupSupporter::TimerTick()
{
    if (!FHelpPending) {
        CalibrationRound();
        return;
    }
    if (FHelpForm) {
        FHelpForm->show();
        FHelpForm->raise();
        FHelpForm->activateWindow();
    }
    FHelpPending = false;
    UpdateTimer();
}

void TSetupSupporter::CalibrationRound()
{
    if (FOnBeginCalib)
        FOnBeginCalib(this);
    if (!FOnGetCalibString) {
        SetCalibrating(false);
        //: A programming fault's message; OnGetCalibString is the name of a handler and stays.
        Warn(tr("Error: calibration begun, but OnGetCalibString isn't assigned."),
             //: Title of a programming fault's message; OnGetCalibString is the name of a handler and stays.
             tr("OnGetCalibString Not Assigned"), QMessageBox::Ok, QMessageBox::Ok);
        EndCalibration();
        return;
    }
    // A handler may change the list while the round runs; the round walks the
    // displays it started with.
    const QList<TCalibDisplay> displays = CalibDisplays;
    for (const TCalibDisplay& display : displays) {
        if (display.HideControl && *display.HideControl)
            (*display.HideControl)->hide();
    }
    bool itsAllBad = true;
    for (int channel = 0; channel < FChannels; ++channel) {
        const QString reading = FOnGetCalibString(this, std::uint8_t(channel), itsAllBad);
        ShowChannelReading(std::uint8_t(channel), reading);
    }
    if (!itsAllBad)
        return;
    // The timer stays stopped while the box is open, so no round runs meanwhile.
    SetCalibrating(false);
    const QMessageBox::StandardButton answer =
        Warn(tr("Total A/D failure. The card may not be installed, or it may be installed at a "
                "different base address."),
             //: Title of the message that calibration read nothing from the card's analog-to-digital converter.
             tr("Total A/D failure"), QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::Retry)
        SetCalibrating(true);
    else
        EndCalibration();
}

void TSetupSupporter::ShowChannelReading(std::uint8_t Channel, const QString& Text)
{
    //: Calibration: a channel of the card's analog-to-digital converter, %1 its number, before its reading.
    const QString line = tr("Channel %1").arg(Channel) + '\t' + Text;
    const QList<TCalibDisplay> displays = CalibDisplays;
    for (const TCalibDisplay& display : displays) {
        QComboBox* box = display.ReadingBox ? *display.ReadingBox : nullptr;
        if (!box)
            continue;
        if (Channel >= box->count())
            throw std::out_of_range("List index out of bounds (" + std::to_string(Channel) + ")");
        box->setItemText(Channel, line);
    }
}

void TSetupSupporter::EndCalibration()
{
    if (FChangeButtons) {
        const QList<TCalibDisplay> displays = CalibDisplays;
        for (const TCalibDisplay& display : displays) {
            QAbstractButton* button = display.RunButton ? *display.RunButton : nullptr;
            if (!button)
                continue;
            // The button gets the start handler in place of whatever it ran before.
            disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            const TNotifyEvent handler = FOnStartButtonClick;
            if (handler)
                connect(button, &QAbstractButton::clicked, button, [handler, button] { handler(button); });
            //: Calibration: the button that starts a calibration round again (a verb, as on a button).
            button->setText(tr("Start"));
        }
    }
    SetCalibrating(false);
}

QMessageBox::StandardButton TSetupSupporter::Warn(const QString& text, const QString& caption,
                                                  QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::Warning, caption, text, buttons, FOwner);
    box.setDefaultButton(defaultButton);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return AskUser(box);
}
