#include "TBoardImage.h"

#include "BeforeWindowPaint.h"
#include "TPopupForm.h"
#include "WindowFrame.h"

#include <QPainter>
#include <QScopeGuard>
#include <QTimer>

TBoardImage::TBoardImage(QWidget* parent)
    : QWidget(parent)
    , FPicture(new TPicture(this))
    , FDensePicture(new TPicture(this))
{
    FPicture->OnChange = [this](QObject* Sender) { PictureChanged(Sender); };
    FDensePicture->OnChange = [this](QObject*) {
        ApplyTransparency();
        if (!FDrawing)
            update();
    };
    resize(105, 105);
    // Only sizes given from now on follow the picture.
    FAutoSize = true;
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

void TBoardImage::SetScale(bool Value)
{
    if (Value == FScale)
        return;
    FScale = Value;
    PictureChanged(this);
}

void TBoardImage::SetAutoSize(bool Value)
{
    if (Value == FAutoSize)
        return;
    FAutoSize = Value;
    if (FAutoSize)
        resize(PictureSize());
}

void TBoardImage::SetCenter(bool Value)
{
    if (Value == FCenter)
        return;
    FCenter = Value;
    PictureChanged(this);
}

void TBoardImage::SetPicture(TPicture* Value)
{
    FPicture->Assign(Value);
}

void TBoardImage::SetDensePicture(TPicture* Value)
{
    FDensePicture->Assign(Value);
}

void TBoardImage::SetStretch(bool Value)
{
    if (Value == FStretch)
        return;
    FStretch = Value;
    PictureChanged(this);
}

void TBoardImage::SetTransparent(bool Value)
{
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    PictureChanged(this);
}

QSize TBoardImage::PictureSize() const
{
    return QSize(FPicture->Width(), FPicture->Height());
}

QRect TBoardImage::PictureRect() const
{
    if (FStretch)
        return rect();
    const int pw = FPicture->Width();
    const int ph = FPicture->Height();
    if (FCenter)
        return QRect((width() - pw) / 2, (height() - ph) / 2, pw, ph);
    return QRect(0, 0, pw, ph);
}

void TBoardImage::PictureChanged(QObject*)
{
    const int pw = FPicture->Width();
    const int ph = FPicture->Height();
    if (pw > 0 && ph > 0) {
        FAspectRatio = static_cast<double>(static_cast<long double>(ph) / pw);
        if (FAutoSize)
            setGeometry(x(), y(), pw, ph);
    }

    ApplyTransparency();
    UpdateOpaqueMark();

    if (!FDrawing)
        update();
}

void TBoardImage::ApplyTransparency()
{
    for (TPicture* picture : {FPicture, FDensePicture}) {
        if (TJpegGraphic* graphic = picture->Graphic())
            graphic->SetTransparent(FTransparent);
    }
}

TJpegGraphic* TBoardImage::GraphicFor(qreal ratio) const
{
    if (ratio > 1 && FDensePicture->Graphic())
        return FDensePicture->Graphic();
    return FPicture->Graphic();
}

void TBoardImage::DecodeAhead()
{
    if (TJpegGraphic* graphic = GraphicFor(devicePixelRatioF()))
        graphic->DecodeAhead();
}

void TBoardImage::UpdateOpaqueMark()
{
    // Qt need not paint what lies beneath only when the picture covers the control.
    const TJpegGraphic* graphic = FPicture->Graphic();
    const bool covers = graphic && (FStretch || (graphic->Width() >= width() && graphic->Height() >= height()));
    setAttribute(Qt::WA_OpaquePaintEvent, covers && !graphic->Transparent());
}

void TBoardImage::BoardStart()
{
    if (!FFirst)
        return;
    FFirst->MouseEnter(false);
    FFirst->Click();
    FFirst->MouseLeave(false);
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
    if (!FHomeRecorded) {
        FHomeLeft = x();
        FHomeTop = y();
        FHomeRecorded = true;
    }
    if (!FCenterOnForm || !parentWidget() || pos() == CentredPosition())
        return false;
    move(CentredPosition());
    return true;
}

void TBoardImage::paintEvent(QPaintEvent*)
{
    if (!FPopupsPrepared) {
        // Once the board is on the screen, and before the pointer can reach
        // a circle, the circles' popups are prepared for.
        FPopupsPrepared = true;
        QTimer::singleShot(0, this, [this] {
            if (auto* circle = findChild<TBoardHighlight*>(QString(), Qt::FindDirectChildrenOnly))
                TPopupForm::Prepare(circle);
        });
    }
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
    const bool wasDrawing = FDrawing;
    FDrawing = true;
    const auto restoreDrawing = qScopeGuard([&] { FDrawing = wasDrawing; });
    graphic->Draw(painter, target);
}

void TBoardImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (FAutoSize && size() != PictureSize())
        resize(PictureSize());
    else
        UpdateOpaqueMark();
}
