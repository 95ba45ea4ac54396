#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class TRadioPanel;

// The popup window of a highlight group: a small stay-on-top tool window with
// the group's explanation panel, its text, the buttons "Previous", "Next" and
// "Done" and a status strip. Built once by the circle that owns it, hidden
// when closed and shown again on request. It knows nothing of its owner: it
// tells what happened by its signals, which the owner connects to.
class TPopupForm : public QWidget
{
    Q_OBJECT

public:
    // Smallest outer size of a popup window, and the outer size of one
    // without a panel.
    static constexpr QSize MinimumOuterSize{194, 122};
    static constexpr QSize BareOuterSize{194, 141};
    // Client height below the panel besides the text box: gap, buttons,
    // gaps and status strip.
    static constexpr int BelowPanel = 51;

    // `Owner` (the circle) owns the window; the window takes its window's font.
    explicit TPopupForm(QWidget* Owner);

    // The group's window, found by its caption and tag among the
    // application's windows; null when there is none.
    static TPopupForm* Find(const QString& Caption, int Tag);
    // Learns, ahead of the first popup, what every first show would
    // otherwise wait for: the window manager's hints and the frame it gives
    // a window of this kind, and starts following the pointer's place.
    // Nothing is shown. `Owner` is a circle, as for
    // every popup: Qt makes the siblings of a window's native window native
    // too, and a circle has no siblings but popup windows.
    static void Prepare(QWidget* Owner);

    // Builds the window's contents around `Panel` (may be null), which it
    // takes over for good, and places its frame at `Place` on the main
    // window's screen.
    void Build(TRadioPanel* Panel, const QString& Caption, int Tag, QPoint Place);
    // Shows the window the first time, the panel (or "Done") getting the focus.
    void ShowFirst();
    // Shows the hidden window again where it was left, or brings it to the front.
    void ShowAgain();
    // Activates the window so that it takes the keyboard input.
    void Focus();

    int Tag() const { return FTag; }
    // Set by the owner while it keeps the window on screen until it is closed
    // (a click, the menu entry, the keyboard); cleared when it opens the
    // window anew from hiding.
    bool Pinned() const { return FPinned; }
    void SetPinned(bool Value) { FPinned = Value; }
    // While set, the window closes as soon as the pointer leaves its outer rectangle.
    bool AutoClose() const { return FAutoClose; }
    void SetAutoClose(bool Value);
    // The window's rectangle on the screen with the window manager's frame.
    QRect OuterRect();
    // The smallest outer size the user can give the window.
    QSize MinimumOuter() const { return FMinimumOuter; }

    QStatusBar* PopupStatus = nullptr;
    QPushButton* PreviousButton = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* DoneButton = nullptr;
    QPlainTextEdit* StatusMemo = nullptr;

signals:
    // The buttons "Previous", "Next" and "Done" were clicked.
    void PreviousClicked();
    void NextClicked();
    void DoneClicked();
    // Escape, which nothing in the window took, asks to put the window away:
    // closed as "Done" closes it, the keyboard focus back where it came from.
    void PutAwayRequested();
    // The window is closing, before it hides.
    void Closing();
    // The window gained (true) or lost the focus to another window. The
    // panel's activation handlers (its OnActivate and OnDeactivate) are
    // connected here when the window takes the panel, with the window as
    // their sender.
    void ActiveChanged(bool Active);
    // The window was shown or hidden.
    void VisibleChanged(bool Visible);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tab walks the selector and the enabled jumpers, the text, then
    // "Previous", "Next" and "Done", and comes round again.
    bool focusNextPrevChild(bool next) override;

private:
    void TakePanel(TRadioPanel* Panel);
    void BuildControls(int MemoHeight);
    QPushButton* AddButton(const char* Name, const QString& Caption, int Left, void (TPopupForm::*Clicked)());
    // `Outer` moved onto the main window's screen where it lies partly off it.
    QRect KeptOnScreen(QRect Outer) const;
    void WatchPointer();
    // Shows the hidden window, raised, and activates it once it has drawn itself.
    void ShowHidden();
    // Activates the window, once it has drawn itself when it is on its way
    // to the screen.
    void Activate();
    void ActivateIfDrawn();
    // Closes a window set to close on leaving when `Pointer` (on the
    // screen) is outside it.
    void PointerLeft(QPoint Pointer);
    QList<QWidget*> TabChain() const;
    // While a dialog of the program is up, a stay-on-top popup would stand
    // over it with buttons that do nothing: the window steps aside until the
    // dialog has gone, and comes back as it was.
    void StepAside();
    void ComeBack();
    void NoteRaised();
    QPointer<TRadioPanel> FPanel;
    bool FAutoClose = false;
    bool FPinned = false;
    // Set while the window is to be activated once it has drawn itself
    // (FDrawn: since it was last shown).
    bool FActivateWhenDrawn = false;
    bool FDrawn = false;
    // Hidden while a dialog is up, to be shown again when it has gone.
    bool FSteppedAside = false;
    // When the window was last shown or activated, among all popups: the
    // order in which they stand over each other.
    quint64 FRaisedAt = 0;
    int FTag = 0;
    // Client size asked for by the panel; invalid for a window without one.
    QSize FBaseClient;
    QSize FMinimumOuter;
};
