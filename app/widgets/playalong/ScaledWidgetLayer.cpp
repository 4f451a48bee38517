#include "ScaledWidgetLayer.h"

#include <QPaintEvent>
#include <QPainter>

ScaledWidgetLayer::ScaledWidgetLayer(QWidget* content, QWidget* parent) : QWidget(parent), inner(content)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    content->setParent(this);
    content->hide(); // painted through the scale, never shown directly
}

void ScaledWidgetLayer::place(QPointF topCentre, double scale)
{
    anchor = topCentre;
    factor = scale > 0 ? scale : 1;
    update();
}

QRectF ScaledWidgetLayer::contentRect() const
{
    if (!inner)
        return {};
    const QSizeF size = QSizeF(inner->size()) * factor;
    return QRectF(QPointF(anchor.x() - size.width() / 2, anchor.y()), size);
}

void ScaledWidgetLayer::paintEvent(QPaintEvent* event)
{
    if (!inner)
        return;
    // A sibling's repaint (the highway's frame) reaches this layer too, often over a thin strip of the content
    // or none of it: only the content under the exposed pixels is rendered.
    const QRectF target = contentRect();
    const QRegion exposed = event->region() & target.toAlignedRect();
    if (exposed.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(target.topLeft());
    painter.scale(factor, factor);
    const QRect source = painter.transform().inverted().mapRect(QRectF(exposed.boundingRect())).toAlignedRect().adjusted(-1, -1, 1, 1)
        & inner->rect();
    // The region's corner is rendered at the offset given: the content keeps its place.
    inner->render(&painter, source.topLeft(), QRegion(source), QWidget::DrawChildren);
}
