#pragma once

#include "Anchors.h"
#include "Colors.h"
#include "NotifyEvent.h"

#include <QFrame>
#include <QStringList>

class TCustomJumper;
class TTwoJumper;

// Fired by RadioClick with the clicked jumper as Sender.
using TRadioPanelChangeEvent = std::function<void(QObject* Sender)>;

// The panel's outer bevel.
enum TBevelCut { bvNone, bvLowered, bvRaised };

// The explanation panel of one jumper group: a flat panel holding the group's
// jumpers, labels and selector box, with the explanation text in Lines. It is
// hidden where it is defined; a popup window takes it over and shows it. It can
// make its two-pin jumpers act as a radio group.
class TRadioPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool RadioEnabled READ RadioEnabled WRITE SetRadioEnabled)
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
    Q_PROPERTY(int MemoHeight READ MemoHeight WRITE SetMemoHeight)
    Q_PROPERTY(TAnchors FinalAnchors READ FinalAnchors WRITE SetFinalAnchors)
    Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)

public:
    explicit TRadioPanel(QWidget* parent = nullptr);

    bool RadioEnabled() const { return FRadioEnabled; }
    void SetRadioEnabled(bool Value) { FRadioEnabled = Value; }
    const QStringList& Lines() const { return FLines; }
    void SetLines(const QStringList& Value) { FLines = Value; }
    // Height of the text box in which the popup window shows Lines.
    // The height of the text box below the panel in its popup window.
    static constexpr int DefaultMemoHeight = 58;
    int MemoHeight() const { return FMemoHeight; }
    void SetMemoHeight(int Value) { FMemoHeight = Value; }
    // The anchors the panel takes inside its popup window; applied at once
    // only when the panel is already there.
    TAnchors FinalAnchors() const { return FFinalAnchors; }
    void SetFinalAnchors(TAnchors Value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    // Background of the panel and of the jumpers on it.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    // Set by the popup window once it has taken the panel over.
    bool InPopup() const { return FInPopup; }
    void SetInPopup(bool Value) { FInPopup = Value; }

    // The focus moved into the panel from outside it: fires OnEnter.
    void Enter();
    // Whether the panel has been entered at all: until then the group shows
    // what the definition gives it.
    bool EnteredOnce() const { return FEnteredOnce; }

    // Closes `Jumper` and opens every other two-pin jumper directly on the
    // panel; fires OnRadioChange when that changed any of them.
    void RadioClick(TTwoJumper* Jumper);

    TRadioPanelChangeEvent OnRadioChange;
    // Handed to the popup window as its activation and deactivation handlers.
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    // Fired when the focus moves into the panel from a control outside it; not
    // when its window is merely activated again.
    TNotifyEvent OnEnter;

    // What a jumper plan reads of the group, assigned by the panel's owner:
    // the item of the panel's selector that its jumpers show now, and, for a
    // panel whose first entry makes jumpers, those jumpers made in `Holder`
    // (a widget never shown) as that entry would make them.
    std::function<int()> ShownSetting;
    std::function<QList<TCustomJumper*>(QWidget* Holder)> FirstEntryJumpers;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool FRadioEnabled = false;
    QStringList FLines;
    int FMemoHeight = DefaultMemoHeight;
    TAnchors FFinalAnchors = DefaultAnchors;
    TBevelCut FBevelOuter = bvNone;
    TColor FColor = clBtnFace;
    bool FInPopup = false;
    bool FEnteredOnce = false;
};
