/*
 * Paints the mark in two steps, the box picture and then the dashed line, whose geometry
 * connectorRect works out from the widget's current height, so a taller row gets a longer line
 * without further calls.
 */
#include "GuidedPathMark.h"

#include "utils/images/AssetPath.h"
#include "utils/painters/DashedLinePainter.h"

#include <QPainter>

GuidedPathMark::GuidedPathMark(bool ticked, bool joinsNext, QWidget* parent) : QWidget(parent), tick(ticked), join(joinsNext)
{
    setObjectName(QStringLiteral("guidedPathMark"));
    setFixedWidth(boxSide);
    setMinimumHeight(boxTop + boxSide);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

QRectF GuidedPathMark::connectorRect() const
{
    if (!join)
        return {};
    const double top = boxTop + boxSide;
    // A widget 50 high gives a line from y 32 that is 18 long; at 32 or less the clamp makes the
    // height 0, which paintEvent takes as no line.
    return { 0, top, double(width()), std::max(0.0, height() - top) };
}

void GuidedPathMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap box = AssetPath::pixmap(tick ? tickedBox : emptyBox, devicePixelRatioF());
    if (!box.isNull())
        painter.drawPixmap(QRectF(0, boxTop, boxSide, boxSide), box, box.rect());
    const QRectF line = connectorRect();
    if (line.isEmpty())
        return;
    painter.save();
    painter.translate(line.topLeft());
    DashedLinePainter(QColor(0xFFACACAC), 1, 4, 3).paint(painter, line.size());
    painter.restore();
}
