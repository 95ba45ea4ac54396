#include "TBoardImage.h"

#include "AccessibleControls.h"
#include "BeforeWindowPaint.h"
#include "ClassName.h"
#include "TBoardHighlight.h"
#include "WindowFrame.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QWindow>

TBoardImage::TBoardImage(QWidget* parent)
    : QWidget(parent)
    , picture_(new TPicture(this))
    , densePicture_(new TPicture(this))
{
    picture_->OnChange = [this](QObject* Sender) { PictureChanged(Sender); };
    densePicture_->OnChange = [this](QObject*) {
        ApplyTransparency();
        if (!drawing_)
            update();
    };
    resize(105, 105);
    // Only sizes given from now on follow the picture.
    autoSize_ = true;
    // Tab reaches the image; a click leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
    // The image takes its centred place before its window paints: a move
    // while painting would leave part of the picture unpainted.
    PrepareBeforeWindowPaints(this, [this](WindowChange Change) {
        if (Change == WindowChange::Geometry)
            FWindowFrame = WindowFrame(window());
        PlaceForPaint();
    });
}

void TBoardImage::SetScale(bool value)
{
    if (value == scale_)
        return;
    scale_ = value;
    PictureChanged(this);
}

void TBoardImage::SetAutoSize(bool value)
{
    if (value == autoSize_)
        return;
    autoSize_ = value;
    if (autoSize_)
        resize(PictureSize());
}

void TBoardImage::SetCenter(bool value)
{
    if (value == center_)
        return;
    center_ = value;
    PictureChanged(this);
}

void TBoardImage::SetPicture(TPicture* value)
{
    picture_->Assign(value);
}

void TBoardImage::SetDensePicture(TPicture* value)
{
    densePicture_->Assign(value);
}

void TBoardImage::SetStretch(bool value)
{
    if (value == stretch_)
        return;
    stretch_ = value;
    PictureChanged(this);
}

void TBoardImage::SetTransparent(bool value)
{
    if (value == transparent_)
        return;
    transparent_ = value;
    PictureChanged(this);
}

QSize TBoardImage::PictureSize() const
{
    return QSize(picture_->Width(), picture_->Height());
}

QRect TBoardImage::PictureRect() const
{
    if (stretch_)
        return rect();
    const int pw = picture_->Width();
    const int ph = picture_->Height();
    if (center_)
        return QRect((width() - pw) / 2, (height() - ph) / 2, pw, ph);
    return QRect(0, 0, pw, ph);
}

void TBoardImage::PictureChanged(QObject*)
{
    const int pw = picture_->Width();
    const int ph = picture_->Height();
    if (pw > 0 && ph > 0) {
        aspectRatio_ = static_cast<double>(static_cast<long double>(ph) / pw);
        if (autoSize_)
            setGeometry(x(), y(), pw, ph);
    }

    ApplyTransparency();
    UpdateOpaqueMark();

    if (!drawing_)
        update();
}

void TBoardImage::ApplyTransparency()
{
    for (TPicture* picture : {picture_, densePicture_}) {
        if (TJpegGraphic* graphic = picture->Graphic())
            graphic->SetTransparent(transparent_);
    }
}

TJpegGraphic* TBoardImage::GraphicFor(qreal ratio) const
{
    if (ratio > 1 && densePicture_->Graphic())
        return densePicture_->Graphic();
    return picture_->Graphic();
}

void TBoardImage::DecodeAhead()
{
    if (TJpegGraphic* graphic = GraphicFor(devicePixelRatioF()))
        graphic->DecodeAhead();
}

void TBoardImage::UpdateOpaqueMark()
{
    // Qt need not paint what lies beneath only when the picture covers the control.
    const TJpegGraphic* graphic = picture_->Graphic();
    const bool covers = graphic && (stretch_ || (graphic->Width() >= width() && graphic->Height() >= height()));
    setAttribute(Qt::WA_OpaquePaintEvent, covers && !graphic->Transparent());
}

void TBoardImage::BoardStart()
{
    if (!first_)
        return;
    first_->MouseEnter(false);
    first_->Click();
    first_->MouseLeave(false);
}

QPoint TBoardImage::CentredPosition() const
{
    // The window's outer size counts (frame, caption and menu bar included),
    // even though the parent may be the window's central widget.
    const QSize outer = window()->size().grownBy(FWindowFrame);
    return QPoint((outer.width() - width()) / 2, (outer.height() - height()) / 2);
}

bool TBoardImage::PlaceForPaint()
{
    if (!homeRecorded_) {
        homeLeft_ = x();
        homeTop_ = y();
        homeRecorded_ = true;
    }
    if (!centerOnForm_ || !parentWidget() || pos() == CentredPosition())
        return false;
    move(CentredPosition());
    return true;
}

void TBoardImage::paintEvent(QPaintEvent*)
{
    // Painting without its window (grab(), render()) may find the image
    // unplaced; the window then paints it whole at its new place next.
    if (PlaceForPaint())
        update();

    const qreal ratio = devicePixelRatioF();
    const TJpegGraphic* graphic = GraphicFor(ratio);
    if (!graphic)
        return;
    // A graphic that fills the rectangle's device pixels exactly is copied
    // pixel for pixel; any other size is scaled smoothly.
    const QRect target = PictureRect();
    const bool exact = QSizeF(graphic->Width(), graphic->Height()) == QSizeF(target.size()) * ratio;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !exact);
    const bool wasDrawing = drawing_;
    drawing_ = true;
    const auto restoreDrawing = qScopeGuard([&] { drawing_ = wasDrawing; });
    graphic->Draw(painter, target);
}

void TBoardImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (autoSize_ && size() != PictureSize())
        resize(PictureSize());
    else
        UpdateOpaqueMark();
}

// ---- The keyboard ----------------------------------------------------------

QList<TBoardHighlight*> TBoardImage::Groups() const
{
    QList<TBoardHighlight*> groups;
    const auto add = [&](TBoardHighlight* circle) {
        if (!circle || circle->parentWidget() != this || circle->isHidden())
            return;
        for (const TBoardHighlight* known : groups) {
            if (known->Group().contains(circle))
                return;
        }
        groups << circle;
    };
    if (menu_) {
        for (const QAction* item : menu_->actions()) {
            for (const QAction* entry : item->menu() ? item->menu()->actions() : QList<QAction*>())
                add(TBoardHighlight::EntryMaker(entry));
        }
    }
    for (QObject* child : children()) {
        if (IsClass(child, "TBoardHighlight"))
            add(static_cast<TBoardHighlight*>(child));
    }
    return groups;
}

TBoardHighlight* TBoardImage::GroupAfter(int Step) const
{
    const QList<TBoardHighlight*> groups = Groups();
    if (groups.isEmpty())
        return nullptr;
    const qsizetype at = groups.indexOf(FFocusedGroup.data());
    if (at < 0)
        return groups.first();
    const qsizetype count = groups.size();
    return groups[((at + Step) % count + count) % count];
}

void TBoardImage::SetFocusedGroup(TBoardHighlight* Circle)
{
    FFocusedGroup = Circle;
    FFocusVisible = true;
    UpdateFocusMark();
    if (Circle && hasFocus())
        ReportFocus(Circle);
}

void TBoardImage::UpdateFocusMark()
{
    const bool shown = FFocusVisible && hasFocus() && FFocusedGroup;
    const QList<TBoardHighlight*> marked = shown ? FFocusedGroup->Group() : QList<TBoardHighlight*>();
    for (QObject* child : children()) {
        if (IsClass(child, "TBoardHighlight")) {
            auto* circle = static_cast<TBoardHighlight*>(child);
            circle->SetFocusMark(marked.contains(circle));
        }
    }
}

void TBoardImage::FocusGroup(TBoardHighlight* Circle)
{
    TBoardHighlight* standing = Circle;
    for (TBoardHighlight* group : Groups()) {
        if (group->Group().contains(Circle))
            standing = group;
    }
    // Asked of the window itself: activateWindow() holds a window active
    // while a window standing over it (a popup just put away) has the focus.
    if (QWindow* handle = window()->windowHandle())
        handle->requestActivate();
    setFocus(Qt::OtherFocusReason);
    SetFocusedGroup(standing);
}

void TBoardImage::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QList<TBoardHighlight*> groups = Groups();
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: focusNextPrevChild(true); return;
    case Qt::Key_Left:
    case Qt::Key_Up: focusNextPrevChild(false); return;
    case Qt::Key_Home:
        if (!groups.isEmpty())
            SetFocusedGroup(groups.first());
        return;
    case Qt::Key_End:
        if (!groups.isEmpty())
            SetFocusedGroup(groups.last());
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The first key only shows where the focus is.
        if (!FFocusVisible || !FFocusedGroup)
            SetFocusedGroup(GroupAfter(0));
        else if (!event->isAutoRepeat())
            FFocusedGroup->MenuEntryClick(this); // the path of the group's menu entry
        return;
    default: QWidget::keyPressEvent(event);
    }
}

bool TBoardImage::focusNextPrevChild(bool next)
{
    if (!hasFocus() || Groups().isEmpty())
        return QWidget::focusNextPrevChild(next);
    // The first key only shows where the focus is.
    SetFocusedGroup(FFocusVisible ? GroupAfter(next ? 1 : -1) : GroupAfter(0));
    return true;
}

void TBoardImage::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        FFocusVisible = true;
    if (FFocusVisible && !FFocusedGroup)
        FFocusedGroup = GroupAfter(0);
    UpdateFocusMark();
}

void TBoardImage::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    UpdateFocusMark();
}
