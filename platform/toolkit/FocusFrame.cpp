#include "FocusFrame.h"

#include <QPainter>
#include <QPen>

void DrawFocusFrame(QPainter& painter, const QRect& area)
{
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(Qt::NoBrush);
    const QRectF outline = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    // White underneath, black dashes over it: half the frame is black, half white.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(outline);
    QPen dashes(Qt::black, 1, Qt::CustomDashLine);
    dashes.setDashPattern({2, 2});
    painter.setPen(dashes);
    painter.drawRect(outline);
    painter.restore();
}
