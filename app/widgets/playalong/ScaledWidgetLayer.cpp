#include "ScaledWidgetLayer.h"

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

void ScaledWidgetLayer::paintEvent(QPaintEvent*)
{
    if (!inner)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF target = contentRect();
    painter.translate(target.topLeft());
    painter.scale(factor, factor);
    inner->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}
