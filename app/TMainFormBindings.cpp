// The handlers that keep each selector box and its jumper drawings in step.
// A selector's choice sets the jumpers; a click on a jumper sets the selector
// and the jumper's partners; entering a panel shows in the selector what the
// jumpers show.

#include "TMainForm.h"

#include "CardDefinition.h"
#include "TComboBox.h"
#include "TRadioPanel.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"

#include <QtGlobal>

// Selector items of each group, as the jumpers' present state names them.

int TMainForm::ProtocolIndex() const
{
    return ProtocolJumpers[0] && ProtocolJumpers[0]->JumperState() != jsRight ? 1 : 0;
}

int TMainForm::AutoIndex() const
{
    return AutoJumper->Closed() ? 0 : 1;
}
int TMainForm::EchoIndex() const
{
    return Echo2Jumper->Closed() ? 0 : 1;
}
int TMainForm::BiasIndex() const
{
    return BiasJumper->Closed() ? 0 : 1;
}
int TMainForm::ClockIndex() const
{
    return ClockJumper->JumperState() == jsRight ? 1 : 0;
}
int TMainForm::TermIndex() const
{
    return Term3Jumper->Closed() ? 0 : 1;
}

// Selector handlers: item 0 is the state the definition gives the jumpers;
// item 1 and "no item" are the other one. A typed text that names no item
// never reaches them: the selector keeps its choice.

void TMainForm::COMBoxChange(QObject*)
{
    const TJumperState state = COMBox->ItemIndex() == 0 ? jsRight : jsLeft;
    for (TThreeJumper* jumper : ProtocolJumpers) {
        if (jumper)
            jumper->SetJumperState(state);
    }
}

void TMainForm::AutoBoxChange(QObject*)
{
    const bool automatic = AutoBox->ItemIndex() == 0;
    AutoJumper->SetClosed(automatic);
    RTSJumper->SetClosed(!automatic);
}

void TMainForm::EchoBoxChange(QObject*)
{
    Echo2Jumper->SetClosed(EchoBox->ItemIndex() == 0);
}

void TMainForm::BiasBoxChange(QObject*)
{
    const bool bias = BiasBox->ItemIndex() == 0;
    BiasJumper->SetClosed(bias);
    Bias2Jumper->SetClosed(bias);
}

void TMainForm::ClockBoxChange(QObject*)
{
    ClockJumper->SetJumperState(ClockBox->ItemIndex() == 0 ? jsLeft : jsRight);
}

void TMainForm::TermBoxChange(QObject*)
{
    Term3Jumper->SetClosed(TermBox->ItemIndex() == 0);
}

// Jumper handlers, run after the click has changed the jumper.

void TMainForm::JumperClick(QObject* Sender)
{
    auto* jumper = qobject_cast<TThreeJumper*>(Sender);
    if (!jumper || jumper->Tag < 0 || jumper->Tag >= int(ProtocolJumpers.size()))
        return;
    COMBox->SetItemIndex(ProtocolJumpers[jumper->Tag]->JumperState() == jsRight ? 0 : 1);
    // Setting the index from code raises no change event: switch the block here.
    COMBoxChange(nullptr);
}

void TMainForm::AutoJumperClick(QObject*)
{
    AutoBox->SetItemIndex(AutoIndex());
    RTSJumper->SetClosed(!AutoJumper->Closed());
}

void TMainForm::RTSJumperClick(QObject*)
{
    AutoJumper->SetClosed(!RTSJumper->Closed());
    AutoBox->SetItemIndex(AutoIndex());
}

void TMainForm::Echo2JumperClick(QObject*)
{
    EchoBox->SetItemIndex(EchoIndex());
}

void TMainForm::BiasJumperClick(QObject*)
{
    BiasBox->SetItemIndex(BiasIndex());
    Bias2Jumper->SetClosed(BiasJumper->Closed());
}

void TMainForm::Bias2JumperClick(QObject*)
{
    BiasJumper->SetClosed(Bias2Jumper->Closed());
    BiasBox->SetItemIndex(BiasIndex());
}

void TMainForm::ClockJumperClick(QObject*)
{
    // An open clock jumper stays open; the selector then shows X1.
    ClockBox->SetItemIndex(ClockIndex());
}

void TMainForm::Term3JumperClick(QObject*)
{
    TermBox->SetItemIndex(TermIndex());
}

// Panel handlers: the selector shows what the jumpers show, so that coming
// back into a panel neither contradicts the drawing nor forgets a choice.

TThreeJumper* TMainForm::MakeProtocolJumper(int Index, QWidget* Parent)
{
    auto* jumper = new TThreeJumper(Parent);
    jumper->move(180, 20 + 18 * Index);
    jumper->SetJumperState(jsRight);
    jumper->SetMarkings(ProtocolJumperMarkings());
    jumper->Tag = Index;
    return jumper;
}

void TMainForm::ComProtPanelEnter(QObject*)
{
    for (int i = 0; i < int(ProtocolJumpers.size()); ++i) {
        if (ProtocolJumpers[i])
            continue;
        TThreeJumper* jumper = MakeProtocolJumper(i, ComProtPanel);
        jumper->OnClick = [this](QObject* sender) { JumperClick(sender); };
        jumper->show();
        ProtocolJumpers[i] = jumper;
    }
    COMBox->SetItemIndex(ProtocolIndex());
}

void TMainForm::RTSPanelEnter(QObject*)
{
    AutoBox->SetItemIndex(AutoIndex());
}
void TMainForm::EchoPanelEnter(QObject*)
{
    EchoBox->SetItemIndex(EchoIndex());
}
void TMainForm::BiasPanelEnter(QObject*)
{
    BiasBox->SetItemIndex(BiasIndex());
}
void TMainForm::ClockPanelEnter(QObject*)
{
    ClockBox->SetItemIndex(ClockIndex());
}
void TMainForm::TermPanelEnter(QObject*)
{
    TermBox->SetItemIndex(TermIndex());
}

// What a jumper plan reads: the selector item each group's jumpers show, the
// same answer the panels' enter handlers give, and the protocol jumpers that
// the first entry of their panel makes.

void TMainForm::BindPlanReading()
{
    ComProtPanel->ShownSetting = [this] { return ProtocolIndex(); };
    RTSPanel->ShownSetting = [this] { return AutoIndex(); };
    EchoPanel->ShownSetting = [this] { return EchoIndex(); };
    BiasPanel->ShownSetting = [this] { return BiasIndex(); };
    ClockPanel->ShownSetting = [this] { return ClockIndex(); };
    TermPanel->ShownSetting = [this] { return TermIndex(); };
    ComProtPanel->FirstEntryJumpers = [this](QWidget* Holder) {
        QList<TCustomJumper*> jumpers;
        for (int i = 0; i < int(ProtocolJumpers.size()); ++i)
            jumpers << MakeProtocolJumper(i, Holder);
        return jumpers;
    };
}
