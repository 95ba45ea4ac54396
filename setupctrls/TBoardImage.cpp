#include "TBoardImage.h"

#include "TBoardHighlight.h"

#include <QPainter>
#include <QWindow>
#include <QScopeGuard>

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
    const QSize outer = window()->frameGeometry().size();
    return QPoint((outer.width() - width()) / 2, (outer.height() - height()) / 2);
}

void TBoardImage::CenterInWindow()
{
    move(CentredPosition());
}

void TBoardImage::PlaceForPaint()
{
    if (!homeRecorded_) {
        homeLeft_ = x();
        homeTop_ = y();
        homeRecorded_ = true;
    }
    if (centerOnForm_ && parentWidget() && pos() != CentredPosition())
        CenterInWindow();
}

void TBoardImage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt drops the repaint that a move in the middle of painting the window
    // asks for, so the image takes its place just before its window paints.
    QWidget* top = window();
    if (top == this)
        return;
    top->installEventFilter(this);
    if (QWindow* handle = top->windowHandle())
        handle->installEventFilter(this);
}

bool TBoardImage::eventFilter(QObject* watched, QEvent* event)
{
    const bool ours = watched == window() || watched == window()->windowHandle();
    if (ours && isVisible() && (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose))
        PlaceForPaint();
    return QWidget::eventFilter(watched, event);
}

void TBoardImage::paintEvent(QPaintEvent*)
{
    // Painting without its window (grab(), render()) gets here unplaced.
    PlaceForPaint();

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
