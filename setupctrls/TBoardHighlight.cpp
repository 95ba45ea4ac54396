#include "TBoardHighlight.h"

#include "ClassName.h"
#include "Clicks.h"
#include "FocusFrame.h"
#include "PointerPlace.h"
#include "Rounding.h"
#include "TBoardImage.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"
#include <QAccessible>

#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

// Circles made so far: a circle's number among them orders its group as it
// was defined.
quint64 CirclesMade = 0;

// Ring colour and look strengths of each kind.
struct KindLooks {
    TColor ring;
    float normal;
    float lit;
    float hot;
};

KindLooks LooksOf(THighlightType kind)
{
    switch (kind) {
    case htOptions: return {MakeColor(0x00, 0x00, 0xFF), 0.25f, 0.5f, 1.0f};
    case htCalibration: return {MakeColor(0xFF, 0x00, 0x00), 0.5f, 0.75f, 1.0f};
    case htSettings: break;
    }
    return {MakeColor(0xFF, 0xFF, 0x00), 0.5f, 0.75f, 1.0f};
}

bool IsIdentifierStart(QChar c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsIdentifierPart(QChar c)
{
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

// `title` made into an identifier: leading characters dropped up to the first
// letter or "_", then every character that cannot stand in an identifier.
QString IdentifierOf(const QString& title)
{
    qsizetype start = 0;
    while (start < title.size() && !IsIdentifierStart(title[start]))
        ++start;
    QString identifier;
    for (qsizetype i = start; i < title.size(); ++i) {
        if (i == start || IsIdentifierPart(title[i]))
            identifier += title[i];
    }
    return identifier;
}

// One channel blended towards the ring colour by `t`.
int BlendChannel(int old, int ring, float t)
{
    return RoundHalfEven(float(old) * (1.0f - t) + float(ring) * t);
}

} // namespace

TBoardHighlight::TBoardHighlight(QWidget* parent)
    : QWidget(parent)
    , FMade(++CirclesMade)
{
    resize(65, 65);
    SetHighlightType(htSettings);
    WatchClicks(this, [this] { Click(); });
}

TBoardHighlight::~TBoardHighlight()
{
    // The window reports its deactivation and closing by its signals; they
    // must not reach the circle while it is half destroyed.
    if (FPopup) {
        FPopup->disconnect(this);
        delete FPopup;
    }
}

void TBoardHighlight::SetHighlightType(THighlightType Value)
{
    if (Value == FHighlightType)
        return;
    FHighlightType = Value;
    const KindLooks looks = LooksOf(Value);
    FRingColor = looks.ring;
    FNormalStrength = looks.normal;
    FHotStrength = looks.hot;
    FLitStrength = looks.lit;
    update();
}

void TBoardHighlight::SetTitle(const QString& Value)
{
    if (Value == FTitle)
        return;
    FTitle = Value;
    FCaptionText = QString(Value).remove('&');
    FIdentifierText = IdentifierOf(Value);
}

TRadioPanel* TBoardHighlight::RadioPanel() const
{
    return FRadioPanel;
}

TPopupForm* TBoardHighlight::Popup() const
{
    return FPopup;
}

bool TBoardHighlight::Pinned() const
{
    return FPopup && FPopup->Pinned();
}

void TBoardHighlight::SetRadioPanel(TRadioPanel* Value)
{
    if (Value == FRadioPanel)
        return;
    if (Value && parentWidget()) {
        // A panel belongs to one group: a circle of another group that uses
        // it already keeps it.
        for (QObject* child : parentWidget()->children()) {
            if (child == this || !IsClass<TBoardHighlight>(child))
                continue;
            const auto* other = static_cast<TBoardHighlight*>(child);
            if (other->FRadioPanel == Value && !SameGroup(other))
                return;
        }
    }
    FRadioPanel = Value;
}

const QImage& TBoardHighlight::CurrentLook() const
{
    // The keyboard's focus lights the group as the pointer would.
    const bool entered = FEntered || FFocusMarked;
    if (FActive && entered)
        return FHotLook;
    return FActive || entered ? FLitLook : FNormalLook;
}

// ---- Looks and painting ----------------------------------------------------

void TBoardHighlight::TintEllipse(QImage& picture, TColor Ring, float Strength, bool WhiteCore)
{
    const int width = picture.width();
    const int height = picture.height();
    if (width < 2 || height < 2)
        return; // no ellipse fits: the picture stays as it is
    if (picture.format() != QImage::Format_RGB32)
        picture.convertTo(QImage::Format_RGB32);
    const QRgb ring = ColorToRgb(Ring);
    const float sx = 2.0f / float(width - 1);
    const float sy = 2.0f / float(height - 1);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const float v = float(y) * sy - 1.0f;
        for (int x = 0; x < width; ++x) {
            const float u = float(x) * sx - 1.0f;
            const float d = u * u + v * v;
            if (d >= 1.0f)
                continue;
            QRgb pixel = line[x];
            float h = 0.16f;
            if (d >= 0.5929f) {
                h = 1.0f - 8.0f * std::fabs(std::sqrt(d) - 0.875f);
                if (WhiteCore) {
                    h = 2.0f * h;
                    if (h > 1.0f) {
                        pixel = qRgb(0xFF, 0xFF, 0xFF);
                        h = 2.0f - h;
                    }
                }
            }
            const float t = h * Strength;
            line[x] = qRgb(BlendChannel(qRed(pixel), qRed(ring), t), BlendChannel(qGreen(pixel), qGreen(ring), t),
                           BlendChannel(qBlue(pixel), qBlue(ring), t));
        }
    }
}

QImage TBoardHighlight::PaintedBeneath() const
{
    // Device pixels: on a dense screen the looks are built from what the
    // screen really shows beneath the circle, and painted back one to one.
    const qreal ratio = devicePixelRatioF();
    QImage picture(size() * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    QWidget* parent = parentWidget();
    if (!parent) {
        picture.fill(palette().color(QPalette::Window));
        return picture;
    }
    // The parent's own surface, then the siblings painted before this circle.
    picture.fill(parent->palette().color(parent->backgroundRole()));
    const QRect area = geometry();
    parent->render(&picture, QPoint(), QRegion(area), QWidget::DrawWindowBackground);
    for (QObject* child : parent->children()) {
        if (child == this)
            break;
        auto* sibling = qobject_cast<QWidget*>(child);
        if (!sibling || sibling->isWindow() || !sibling->isVisibleTo(parent))
            continue;
        const QRect overlap = sibling->geometry() & area;
        if (!overlap.isEmpty())
            sibling->render(&picture, overlap.topLeft() - area.topLeft(), QRegion(overlap.translated(-sibling->pos())));
    }
    return picture;
}

void TBoardHighlight::BuildLooks()
{
    const QImage beneath = PaintedBeneath();
    FNormalLook = beneath;
    TintEllipse(FNormalLook, FRingColor, FNormalStrength, false);
    FHotLook = beneath;
    TintEllipse(FHotLook, FRingColor, FHotStrength, true);
    FLitLook = beneath;
    TintEllipse(FLitLook, FRingColor, FLitStrength, false);
}

void TBoardHighlight::paintEvent(QPaintEvent*)
{
    if (!FPrepared) {
        BuildLooks();
        TBoardImage* board = Board();
        FMenu = board ? board->Menu() : nullptr;
        if (board)
            AddMenuEntry();
        FPrepared = true;
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, CurrentLook());
    if (FFocusMarked)
        DrawFocusFrame(painter, rect());
}

// ---- The group -------------------------------------------------------------

TBoardImage* TBoardHighlight::Board() const
{
    QWidget* parent = parentWidget();
    return IsClass<TBoardImage>(parent) ? static_cast<TBoardImage*>(parent) : nullptr;
}

bool TBoardHighlight::SameGroup(const TBoardHighlight* Other) const
{
    return Other->FTitle == FTitle && Other->FHighlightType == FHighlightType;
}

QList<TBoardHighlight*> TBoardHighlight::Group() const
{
    QList<TBoardHighlight*> members;
    if (!Board())
        return members;
    for (QObject* child : parentWidget()->children()) {
        if (IsClass<TBoardHighlight>(child) && SameGroup(static_cast<TBoardHighlight*>(child)))
            members << static_cast<TBoardHighlight*>(child);
    }
    return members;
}

QList<TBoardHighlight*> TBoardHighlight::GroupInCardOrder() const
{
    QList<TBoardHighlight*> members = Group();
    std::sort(members.begin(), members.end(),
              [](const TBoardHighlight* a, const TBoardHighlight* b) { return a->FMade < b->FMade; });
    return members;
}

QString TBoardHighlight::PlaceInGroup() const
{
    const QList<TBoardHighlight*> members = GroupInCardOrder();
    if (members.size() < 2)
        return {};
    const bool portPair = members.size() == 2 && !members[0]->FPort.isEmpty() && !members[1]->FPort.isEmpty()
                          && members[0]->FPort != members[1]->FPort;
    if (portPair)
        //: Where a circle is, among the circles of its group: %1 is the card's port, A or B.
        return tr("port %1").arg(FPort);
    //: Where a circle is, among the circles of its group: number %1 of %2.
    return tr("%1 of %2").arg(members.indexOf(const_cast<TBoardHighlight*>(this)) + 1).arg(members.size());
}

void TBoardHighlight::TintRing(QImage& picture) const
{
    TintEllipse(picture, FRingColor, FHotStrength, false);
}

// ---- Pointer, click and pinning --------------------------------------------

void TBoardHighlight::MouseEnter(bool Relayed)
{
    if (FEntered)
        return;
    FEntered = true;
    update();
    if (FCreatePopup)
        ShowPopup();
    if (Relayed)
        return;
    // Showing a window may reorder the children; the list taken first still
    // reaches every member once, and members already entered ignore the call.
    for (TBoardHighlight* member : Group())
        member->MouseEnter(true);
}

void TBoardHighlight::MouseLeave(bool Relayed)
{
    if (!FEntered)
        return;
    if (FPopup && !FPopup->Pinned()) {
        if (FPopup->OuterRect().contains(PointerPlace())) {
            // The pointer went onto the window: it stays until the pointer leaves it.
            FPopup->SetAutoClose(true);
            PinPopup();
        } else {
            FPopup->close();
        }
    }
    if (Relayed)
        return;
    for (TBoardHighlight* member : Group())
        member->MouseLeave(true);
}

void TBoardHighlight::Click()
{
    if (OnClick)
        OnClick(this);
    PinPopup();
}

void TBoardHighlight::PinPopup()
{
    if (FPopup && FPopup->isVisible()) {
        FPopup->SetPinned(true);
        CheckMenuEntry(true);
    }
    for (TBoardHighlight* member : Group()) {
        // A hidden window cannot be pinned: its entry would carry a check
        // mark while nothing is shown.
        if (!member->FPopup || !member->FPopup->isVisible())
            continue;
        member->FPopup->SetPinned(true);
        member->CheckMenuEntry(true);
        member->FPopup->Focus();
    }
    ReportPopupState();
}

void TBoardHighlight::ReportPopupState() const
{
    QAccessible::State changed;
    changed.expanded = true;
    changed.checked = true;
    QList<TBoardHighlight*> members = Group();
    if (members.isEmpty())
        members << const_cast<TBoardHighlight*>(this);
    for (TBoardHighlight* member : members) {
        if (!member->isVisible())
            continue;
        QAccessibleStateChangeEvent event(member, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void TBoardHighlight::SetActiveLook(bool Value, bool Relay)
{
    FActive = Value;
    raise();
    update();
    if (!Relay || !Board())
        return;
    // Each member handled moves to the end of the children, so the walk
    // stays on index i and lowers its bound n instead.
    QWidget* parent = parentWidget();
    qsizetype i = 0;
    qsizetype n = parent->children().size();
    while (i < n && i < parent->children().size()) {
        QObject* child = parent->children().at(i);
        if (child != this && IsClass<TBoardHighlight>(child) && SameGroup(static_cast<TBoardHighlight*>(child))) {
            static_cast<TBoardHighlight*>(child)->SetActiveLook(Value, false);
            --n;
        } else {
            ++i;
        }
    }
}

void TBoardHighlight::ClearEntered()
{
    FEntered = false;
    update();
}

void TBoardHighlight::SetFocusMark(bool Value)
{
    if (Value == FFocusMarked)
        return;
    FFocusMarked = Value;
    update();
}

void TBoardHighlight::enterEvent(QEnterEvent*)
{
    MouseEnter(false);
}

void TBoardHighlight::leaveEvent(QEvent*)
{
    MouseLeave(false);
}

// ---- The popup window ------------------------------------------------------

void TBoardHighlight::ShowPopup()
{
    if (FPopup) {
        if (FPopup->isHidden())
            FPopup->SetPinned(false);
        FPopup->ShowAgain();
        return;
    }
    if (TPopupForm::Find(FCaptionText, FHighlightType))
        return; // the group's window belongs to another member, which shows it
    // A panel that already sits in another window stays there.
    TRadioPanel* panel = FRadioPanel && !FRadioPanel->InPopup() ? FRadioPanel.data() : nullptr;
    const QPoint place = PopupPlace(panel != nullptr);
    FPopup = new TPopupForm(this);
    ListenToPopup(FPopup);
    FPopup->Build(panel, FCaptionText, FHighlightType, place);
    FPopup->ShowFirst();
}

void TBoardHighlight::ListenToPopup(TPopupForm* Popup)
{
    // The buttons' handlers get the button as their sender, the close
    // handler the window.
    connect(Popup, &TPopupForm::PreviousClicked, this, [this, Popup] { PreviousButtonClick(Popup->PreviousButton); });
    connect(Popup, &TPopupForm::NextClicked, this, [this, Popup] { NextButtonClick(Popup->NextButton); });
    connect(Popup, &TPopupForm::DoneClicked, this, [this, Popup] { DoneButtonClick(Popup->DoneButton); });
    connect(Popup, &TPopupForm::PutAwayRequested, this, [this, Popup] { PutPopupAway(Popup); });
    connect(Popup, &TPopupForm::Closing, this, [this, Popup] { PopupClose(Popup); });
    connect(Popup, &TPopupForm::ActiveChanged, this, [this](bool Active) { SetActiveLook(Active, true); });
    connect(Popup, &TPopupForm::VisibleChanged, this, [this] { ReportPopupState(); });
}

QPoint TBoardHighlight::PopupPlace(bool HasPanel) const
{
    // The places count from the corner of the screen that shows the main
    // window: on a second monitor the popups open beside their circles.
    return window()->screen()->geometry().topLeft() + PlaceOnScreen(HasPanel);
}

QPoint TBoardHighlight::PlaceOnScreen(bool HasPanel) const
{
    const QWidget* parent = parentWidget();
    const QRect around = parent ? parent->geometry() : QRect();
    if (!HasPanel)
        return {around.left(), around.top() + around.height() + 38};
    if (const TBoardImage* board = Board()) {
        // The panel's place in the definition, moved as far as the board
        // image has moved since its first paint.
        return FRadioPanel->pos() + QPoint(board->x() - board->HomeLeft(), board->y() - board->HomeTop());
    }
    return around.topLeft();
}

void TBoardHighlight::PopupClose(QObject* Sender)
{
    CheckMenuEntry(false);
    if (auto* popup = qobject_cast<TPopupForm*>(Sender))
        popup->SetAutoClose(false);
    ClearEntered();
    for (TBoardHighlight* member : Group())
        member->ClearEntered();
}

void TBoardHighlight::DoneButtonClick(QObject*)
{
    if (FPopup)
        FPopup->close();
}

void TBoardHighlight::PutPopupAway(TPopupForm* Popup)
{
    DoneButtonClick(Popup->DoneButton);
    if (TBoardImage* board = Board())
        board->FocusGroup(this);
}
