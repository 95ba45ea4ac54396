#pragma once

#include "Colors.h"
#include "NotifyEvent.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class QMenu;
class QMenuBar;
class TBoardImage;
class TPopupForm;
class TRadioPanel;

// The kind of a highlight circle: its colour, the strengths of its looks and
// the top-level menu its group is listed in.
enum THighlightType : quint8 { htOptions = 0, htSettings = 1, htCalibration = 2 };

// A soft-edged coloured ring over a jumper block of the board photograph.
// Circles on one board image with the same Title and HighlightType form a
// group: they light up together, share one popup window (which shows the
// group's explanation panel) and one entry in the main window's menu.
//
// The circle paints one of three looks, built once at its first paint from
// what the board image shows beneath it: normal, lit (pointer entered or
// popup active) and hot (both). The looks hold the screen's device pixels,
// so on a dense screen they are as sharp as the photograph beneath.
class TBoardHighlight : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool CreatePopup READ CreatePopup WRITE SetCreatePopup)
    Q_PROPERTY(THighlightType HighlightType READ HighlightType WRITE SetHighlightType)
    Q_PROPERTY(TRadioPanel* RadioPanel READ RadioPanel WRITE SetRadioPanel)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QString Port READ Port WRITE SetPort)
    Q_PROPERTY(QString Marking READ Marking WRITE SetMarking)
    Q_MOC_INCLUDE("TRadioPanel.h")

public:
    explicit TBoardHighlight(QWidget* parent = nullptr);
    ~TBoardHighlight() override;

    // True: entering the circle opens the group's popup window. False: it only
    // lights the group; another member has to open the window.
    bool CreatePopup() const { return FCreatePopup; }
    void SetCreatePopup(bool Value) { FCreatePopup = Value; }
    // Changing the kind after the first paint keeps the colour on screen but
    // changes the group and the menu the circle belongs to.
    THighlightType HighlightType() const { return FHighlightType; }
    void SetHighlightType(THighlightType Value);
    // The explanation panel shown in the popup window. A panel already used by
    // a circle of another group is refused silently.
    TRadioPanel* RadioPanel() const;
    void SetRadioPanel(TRadioPanel* Value);
    // Menu caption, "&" marking the accelerator.
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value);

    // The port of the card whose block the circle marks ("A", "B"); empty
    // for a block that serves no one port.
    const QString& Port() const { return FPort; }
    void SetPort(const QString& Value) { FPort = Value; }

    // The card's silkscreen name of the place the circle marks ("JP1",
    // "AUTO A/RTS A"); empty where the card prints none.
    const QString& Marking() const { return FMarking; }
    void SetMarking(const QString& Value) { FMarking = Value; }

    // Title without its "&" signs: the popup window's caption.
    const QString& CaptionText() const { return FCaptionText; }
    // Title made into an identifier: the base of the menu entry's name.
    const QString& IdentifierText() const { return FIdentifierText; }

    // Fired by a click, before the popup is pinned.
    TNotifyEvent OnClick;

    // The pointer entered or left the circle; `Relayed` when a member of the
    // group passes the notification on.
    void MouseEnter(bool Relayed);
    void MouseLeave(bool Relayed);
    // A left-button click on the circle: OnClick, then PinPopup.
    void Click();
    // Pins the group's popup window and gives it the focus.
    void PinPopup();
    // The group's popup window became active (Value True) or stopped being so.
    void SetActiveLook(bool Value, bool Relay);
    // The group's popup window closed: the circle goes dark.
    void ClearEntered();
    // The keyboard focus of the board image is on the circle's group: the
    // circle shows the look the pointer would give it, and a focus frame.
    void SetFocusMark(bool Value);
    bool FocusMarked() const { return FFocusMarked; }

    // Tells a screen reader that the group's popup window opened, closed or
    // was pinned: every visible circle of the group changed its state.
    void ReportPopupState() const;

    // Creates the popup window, or shows it again.
    void ShowPopup();
    // Close handler of the popup window, run before it hides.
    void PopupClose(QObject* Sender);
    void DoneButtonClick(QObject* Sender);

    // Lists the circle's group in the menu of its kind.
    void AddMenuEntry();
    // Sets or clears the check mark of the group's menu entry.
    void CheckMenuEntry(bool Value);
    // Click handler of the group's menu entry: opens and pins the popup, or
    // closes it when the entry carries its check mark.
    void MenuEntryClick(QObject* Sender);
    // Walk to the previous or next group in menu order, with wrap-around.
    void PreviousButtonClick(QObject* Sender);
    void NextButtonClick(QObject* Sender);
    // The circle that made a group's menu entry; null for other menu items.
    static TBoardHighlight* EntryMaker(const QAction* Entry);

    // Tints the ellipse inscribed in `picture`: a disc inside 0.77 of the
    // radius, a ring peaking at 0.875, pixels on or outside the rim unchanged;
    // `WhiteCore` adds a white line at the ring's peak.
    static void TintEllipse(QImage& picture, TColor Ring, float Strength, bool WhiteCore);
    // The menu caption of a kind ("&Settings", ...).
    static QString KindCaption(THighlightType Kind);

    TPopupForm* Popup() const;
    bool Entered() const { return FEntered; }
    bool Active() const { return FActive; }
    // The circle's own popup window is pinned: it stays until it is closed.
    bool Pinned() const;
    // The look currently shown (valid after the first paint).
    const QImage& CurrentLook() const;
    // The members of the group in child order, this circle included; empty
    // when the parent is not a board image.
    QList<TBoardHighlight*> Group() const;
    // The members in the order they were made, which is the card's where
    // the definition lists them so (port A before B, BIAS1 before BIAS4):
    // the pointer raises the circles it enters, which reorders the children.
    QList<TBoardHighlight*> GroupInCardOrder() const;
    // Which of its group's blocks on the card the circle marks: "port A" or
    // "port B" for a pair of circles of the two ports, "2 of 4" in larger
    // groups; empty for a circle alone.
    QString PlaceInGroup() const;
    // Rings the ellipse inscribed in `picture` in the circle's colour, at the
    // strength of its hot look.
    void TintRing(QImage& picture) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void BuildLooks();
    QImage PaintedBeneath() const;
    // The parent when it is exactly a board image, otherwise null.
    TBoardImage* Board() const;
    bool SameGroup(const TBoardHighlight* Other) const;
    QPoint PopupPlace(bool HasPanel) const;
    // Runs the circle's handlers on what the popup window tells.
    void ListenToPopup(TPopupForm* Popup);
    // Escape in the popup window: it closes as "Done" closes it, and the
    // keyboard focus goes back to the group on the board.
    void PutPopupAway(TPopupForm* Popup);
    // The popup's place counted from the corner of the main window's screen.
    QPoint PlaceOnScreen(bool HasPanel) const;
    // The menu bar's item of the circle's kind, and the menu it opens.
    QAction* KindMenuItem() const;
    QMenu* KindMenu() const;
    QAction* GroupEntry() const;
    void WalkMenu(int Step);

    QImage FNormalLook;
    QImage FHotLook;
    QImage FLitLook;
    float FNormalStrength = 0.5f;
    float FHotStrength = 1.0f;
    float FLitStrength = 0.75f;
    TColor FRingColor = 0;
    THighlightType FHighlightType = htOptions;
    bool FEntered = false;
    QPointer<TPopupForm> FPopup;
    QString FTitle;
    QString FPort;
    QString FMarking;
    QString FCaptionText;
    QString FIdentifierText;
    QPointer<QMenuBar> FMenu;
    bool FPrepared = false;
    bool FCreatePopup = true;
    QPointer<TRadioPanel> FRadioPanel;
    bool FActive = false;
    bool FFocusMarked = false;
    // The circle's number among all circles made.
    quint64 FMade;
};
