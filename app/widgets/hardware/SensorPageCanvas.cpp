#include "SensorPageCanvas.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

SensorPageCanvas::SensorPageCanvas(Paint paint, QWidget* parent) : QWidget(parent), paintContent(std::move(paint))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

double SensorPageCanvas::scaledWidth(double windowHeight) { return windowHeight >= 800 ? 375.0 : windowHeight * 375.0 / 800.0; }

double SensorPageCanvas::scale() const { return scaledWidth(window()->height()) / canvasWidth; }

QSizeF SensorPageCanvas::cutSize() const { return QSizeF(std::min<double>(canvasWidth, width()), std::min<double>(canvasHeight, height())); }

QTransform SensorPageCanvas::transform() const
{
    const double cutWidth = cutSize().width();
    const double left = (width() - cutWidth) / 2;
    QTransform transform;
    transform.translate(left + cutWidth / 2, 0);
    transform.scale(scale(), scale());
    transform.translate(-cutWidth / 2, 0);
    return transform;
}

QPointF SensorPageCanvas::toCanvas(QPointF widgetPoint) const { return transform().inverted().map(widgetPoint); }

void SensorPageCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform());
    if (paintContent)
        paintContent(painter);
}

void SensorPageCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    pressInside = true;
    emit pressed(toCanvas(event->position()));
}

void SensorPageCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressInside)
        return QWidget::mouseReleaseEvent(event);
    pressInside = false;
    if (rect().contains(event->position().toPoint()))
        emit tapped(toCanvas(event->position()));
}
