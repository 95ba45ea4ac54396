#include "TPopupForm.h"

#include "Anchors.h"
#include "FrameLeave.h"
#include "PointerPlace.h"
#include "TRadioPanel.h"
#include "WindowFrame.h"
#include "WindowHints.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

#include <algorithm>

namespace {

// Moves [start, start + length) into [low, high): first so that it does not
// start before `low`, otherwise so that it does not end after `high`.
int KeepWithin(int start, int length, int low, int high)
{
    if (start < low)
        return low;
    if (start + length > high)
        return high - length;
    return start;
}

bool TakesTabFocus(const QWidget* control)
{
    return control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus);
}

// The controls inside `container` that Tab stops at, in child order.
void AddTabStops(const QWidget* container, QList<QWidget*>& chain)
{
    for (QObject* child : container->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow())
            continue;
        if (TakesTabFocus(control))
            chain << control;
        else if (control->isVisible() && control->isEnabled())
            AddTabStops(control, chain);
    }
}

} // namespace

TPopupForm::TPopupForm(QWidget* Owner)
    : QWidget(Owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint)
{
    // The window takes the main window's font, as its controls expect, but
    // not its white client area: the window is one grey surface with its panel.
    setFont(Owner->window()->font());
    setBackgroundRole(QPalette::Button);
    setAttribute(Qt::WA_QuitOnClose, false);
    KeepOutOfTaskbar(this);
    AllowNeitherMinimiseNorMaximise(this);
}

TPopupForm* TPopupForm::Find(const QString& Caption, int Tag)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        auto* popup = qobject_cast<TPopupForm*>(window);
        if (popup && popup->windowTitle() == Caption && popup->FTag == Tag)
            return popup;
    }
    return nullptr;
}

void TPopupForm::Prepare(QWidget* Owner)
{
    // A window of the kind, made but never shown: the window manager is
    // asked about it and it is gone again.
    TPopupForm probe(Owner);
    WindowFrame(&probe, Owner->window());
    // Where the pointer goes when it leaves a circle or a popup is then
    // known from the events already.
    FollowPointerEvents();
}

void TPopupForm::Build(TRadioPanel* Panel, const QString& Caption, int Tag, QPoint Place)
{
    // The frame the window manager will give the window, known before it is
    // shown: the window appears once, at its place and with its size. A
    // window manager that tells frames only of windows on the screen frames
    // the popup as it framed the main window.
    const QMargins frame = WindowFrame(this, parentWidget()->window());
    int memoHeight = 58;
    if (Panel) {
        memoHeight = Panel->MemoHeight();
        connect(this, &TPopupForm::ActiveChanged, this,
                [this, activate = Panel->OnActivate, deactivate = Panel->OnDeactivate](bool Active) {
                    if (const TNotifyEvent& handler = Active ? activate : deactivate)
                        handler(this);
                });
        FBaseClient = QSize(Panel->width(), Panel->height() + memoHeight + BelowPanel);
        resize(FBaseClient);
        TakePanel(Panel);
    }
    setWindowTitle(Caption);
    FTag = Tag;
    // A window without a panel has a fixed outer size; one with a panel is
    // sized on its client area. Either way it is at least the minimum outer
    // size, and the user can enlarge it but not make it smaller.
    const QSize outer = FBaseClient.isValid() ? FBaseClient.grownBy(frame) : BareOuterSize;
    FMinimumOuter = outer.expandedTo(MinimumOuterSize);
    setMinimumSize(FMinimumOuter.shrunkBy(frame));
    PlaceByFrame(this, KeptOnScreen(QRect(Place, FMinimumOuter)), frame);
    BuildControls(memoHeight);
    if (FPanel)
        StatusMemo->setPlainText(FPanel->Lines().join('\n'));
}

void TPopupForm::TakePanel(TRadioPanel* Panel)
{
    FPanel = Panel;
    Panel->setParent(this);
    Panel->move(0, 0);
    Panel->show();
    SetAnchors(Panel, Panel->FinalAnchors());
    Panel->SetInPopup(true);
}

void TPopupForm::BuildControls(int MemoHeight)
{
    const int cw = width();
    const int ch = height();

    PopupStatus = new QStatusBar(this);
    PopupStatus->setObjectName("PopupStatus");
    PopupStatus->setGeometry(0, ch - 19, cw, 19);
    PopupStatus->addWidget(new QLabel(PopupStatus), 1);
    SetAnchors(PopupStatus, akLeft | akRight | akBottom);

    //: Button of a jumper group's popup: opens the previous group's popup, in the Settings menu's order.
    PreviousButton = AddButton("PreviousButton", tr("Previous"), 6, &TPopupForm::PreviousClicked);
    SetAnchors(PreviousButton, akLeft | akBottom);
    //: Button of a jumper group's popup: opens the next group's popup, in the Settings menu's order.
    NextButton = AddButton("NextButton", tr("Next"), (cw - 58) / 2, &TPopupForm::NextClicked);
    SetAnchors(NextButton, akBottom);
    //: Button of a jumper group's popup: closes it, the jumpers set as shown (nothing is undone or applied).
    DoneButton = AddButton("DoneButton", tr("Done"), cw - 64, &TPopupForm::DoneClicked);
    SetAnchors(DoneButton, akRight | akBottom);

    StatusMemo = new QPlainTextEdit(this);
    StatusMemo->setObjectName("StatusMemo");
    StatusMemo->setGeometry(6, ch - 50 - MemoHeight, cw - 12, MemoHeight);
    StatusMemo->setReadOnly(true);
    StatusMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StatusMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StatusMemo->clear();
    SetAnchors(StatusMemo, akLeft | akTop | akRight | akBottom);
}

QPushButton* TPopupForm::AddButton(const char* Name, const QString& Caption, int Left, void (TPopupForm::*Clicked)())
{
    auto* button = new QPushButton(Caption, this);
    button->setObjectName(Name);
    button->setGeometry(Left, height() - 44, 58, 25);
    connect(button, &QPushButton::clicked, this, Clicked);
    return button;
}

QRect TPopupForm::KeptOnScreen(QRect Outer) const
{
    // The screen of the main window, whose circles open the popups.
    const QRect screen = parentWidget()->window()->screen()->geometry();
    Outer.moveTo(KeepWithin(Outer.x(), Outer.width(), screen.left(), screen.left() + screen.width()),
                 KeepWithin(Outer.y(), Outer.height(), screen.top(), screen.top() + screen.height()));
    return Outer;
}

QRect TPopupForm::OuterRect()
{
    return OuterGeometry(this);
}

void TPopupForm::SetAutoClose(bool Value)
{
    FAutoClose = Value;
    if (Value)
        WatchPointer();
}

void TPopupForm::WatchPointer()
{
    // The pointer may go on through the frame; the frame tells when it
    // leaves. Whatever happened before the watch began is caught by looking
    // at where the pointer is now.
    WatchFrameLeave(this, [this](QPoint Pointer) { PointerLeft(Pointer); });
    PointerLeft(PointerPlace());
}

void TPopupForm::ShowFirst()
{
    ShowHidden();
    QWidget* target = FPanel ? static_cast<QWidget*>(FPanel.data()) : DoneButton;
    target->setFocus(Qt::OtherFocusReason);
}

void TPopupForm::ShowAgain()
{
    if (isHidden())
        ShowHidden();
    else
        Focus();
}

void TPopupForm::ShowHidden()
{
    // Qt raises a tool window as it shows it; a second raise would only
    // give the window manager a request more while it maps the window.
    show();
    Activate();
}

void TPopupForm::Focus()
{
    raise();
    Activate();
}

void TPopupForm::Activate()
{
    // A window on its way to the screen is activated once it has drawn
    // itself: Qt activates a window when the server has mapped it, waiting
    // for the server then, and the window manager moves the focus and
    // redraws both windows' frames, all before the window's first picture.
    if (!testAttribute(Qt::WA_Mapped)) {
        FActivateWhenDrawn = true;
        windowHandle()->installEventFilter(this);
        return;
    }
    FActivateWhenDrawn = false;
    activateWindow();
}

void TPopupForm::ActivateIfDrawn()
{
    if (!FActivateWhenDrawn || !FDrawn || !isVisible())
        return;
    FActivateWhenDrawn = false;
    activateWindow();
}

bool TPopupForm::eventFilter(QObject* watched, QEvent* event)
{
    // Qt draws an exposed window before it takes the next event.
    if (watched == windowHandle() && event->type() == QEvent::Expose && FActivateWhenDrawn)
        QMetaObject::invokeMethod(this, &TPopupForm::ActivateIfDrawn, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void TPopupForm::paintEvent(QPaintEvent*)
{
    FDrawn = true;
}

void TPopupForm::PointerLeft(QPoint Pointer)
{
    if (!FAutoClose || !isVisible())
        return;
    if (!OuterRect().contains(Pointer))
        close();
}

bool TPopupForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate: {
        const bool active = event->type() == QEvent::WindowActivate;
        if (active)
            NoteRaised();
        // Activated by other means meanwhile, or another window was: the
        // activation asked for is done or overtaken.
        FActivateWhenDrawn = false;
        emit ActiveChanged(active);
        break;
    }
    case QEvent::Leave:
        // Out of the client area, perhaps only into the window's own frame.
        if (FAutoClose)
            WatchPointer();
        break;
    case QEvent::WindowBlocked: StepAside(); break;
    case QEvent::WindowUnblocked: ComeBack(); break;
    case QEvent::UpdateRequest: {
        const bool handled = QWidget::event(event);
        ActivateIfDrawn();
        return handled;
    }
    case QEvent::Show:
    case QEvent::Hide:
        if (event->type() == QEvent::Show)
            NoteRaised();
        FDrawn = false;
        FActivateWhenDrawn = FActivateWhenDrawn && event->type() == QEvent::Show;
        emit VisibleChanged(event->type() == QEvent::Show);
        break;
    default: break;
    }
    return QWidget::event(event);
}

void TPopupForm::NoteRaised()
{
    // Shown or activated, a popup stands over the others.
    static quint64 raises = 0;
    FRaisedAt = ++raises;
}

void TPopupForm::StepAside()
{
    // A dialog about something done in this window (an error report) is
    // kept above it by the window manager; the window stays.
    const QWindow* dialog = QGuiApplication::modalWindow();
    if (isHidden() || (dialog && windowHandle()->isAncestorOf(dialog, QWindow::IncludeTransients)))
        return;
    FSteppedAside = true;
    hide();
}

void TPopupForm::ComeBack()
{
    // The popups that stepped aside together come back together, the one
    // last raised last, so that they stand over each other as they did.
    QList<TPopupForm*> back;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* popup = qobject_cast<TPopupForm*>(window);
        if (popup && popup->FSteppedAside)
            back << popup;
    }
    std::sort(back.begin(), back.end(),
              [](const TPopupForm* a, const TPopupForm* b) { return a->FRaisedAt < b->FRaisedAt; });
    for (TPopupForm* popup : back) {
        popup->FSteppedAside = false;
        // Where it was, and without taking the focus from the window the
        // dialog hands it back to.
        popup->setAttribute(Qt::WA_ShowWithoutActivating);
        popup->show();
        popup->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

void TPopupForm::keyPressEvent(QKeyEvent* event)
{
    // Escape comes here only when nothing in the window took it: an open
    // list or menu closes first, as in a dialog, and only the next Escape
    // puts the window away.
    if (event->matches(QKeySequence::Cancel)) {
        emit PutAwayRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TPopupForm::closeEvent(QCloseEvent* event)
{
    emit Closing();
    // Put away, not closed for good: Qt destroys the native window of a
    // window whose close it accepts, and the next show would make a new one,
    // with its hints given again and its frame asked for again. Hidden, the
    // window is shown again as it was.
    event->ignore();
    hide();
}

QList<QWidget*> TPopupForm::TabChain() const
{
    QList<QWidget*> chain;
    if (FPanel)
        AddTabStops(FPanel, chain);
    const QList<QWidget*> below = {StatusMemo, PreviousButton, NextButton, DoneButton};
    for (QWidget* control : below) {
        if (control && TakesTabFocus(control))
            chain << control;
    }
    return chain;
}

bool TPopupForm::focusNextPrevChild(bool next)
{
    const QList<QWidget*> chain = TabChain();
    if (chain.isEmpty())
        return QWidget::focusNextPrevChild(next);
    // The control that has the focus, or holds it (the selector's edit field).
    const QWidget* focus = focusWidget();
    qsizetype at = -1;
    for (qsizetype i = 0; i < chain.size() && focus; ++i) {
        if (chain[i] == focus || chain[i]->isAncestorOf(focus))
            at = i;
    }
    const qsizetype count = chain.size();
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : ((at + (next ? 1 : -1)) % count + count) % count;
    chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
