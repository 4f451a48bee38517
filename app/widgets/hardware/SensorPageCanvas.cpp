/*
 * Shows content painted in fixed box coordinates at a scale that follows the window's height.
 * Painting and mouse handling both go through transform(), so a press is reported at the box point
 * drawn under it.
 */
#include "SensorPageCanvas.h"

#include "utils/styles/Theme.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

SensorPageCanvas::SensorPageCanvas(Paint paint, QWidget* parent) : QWidget(parent), paintContent(std::move(paint))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// A window 600 high gives 281.25.
double SensorPageCanvas::scaledWidth(double windowHeight) { return windowHeight >= 800 ? 375.0 : windowHeight * 375.0 / 800.0; }

double SensorPageCanvas::scale() const
{
    const double byWindow = scaledWidth(window()->height()) / canvasWidth;
    // With a window of 800 and a widget 363 high, 363 / 726 = 0.5 wins over 375 / 412, about 0.91.
    return fitsHeight ? std::min(byWindow, height() / canvasHeight) : byWindow;
}

QSizeF SensorPageCanvas::cutSize() const { return QSizeF(std::min<double>(canvasWidth, width()), std::min<double>(canvasHeight, height())); }

QTransform SensorPageCanvas::transform() const
{
    const double cutWidth = cutSize().width();
    const double left = (width() - cutWidth) / 2;
    // The calls apply to a point in reverse order: shift the cut's middle to 0, scale, then move
    // to the widget's middle. In a widget 500 wide the left margin is 44, and box point 206 lands
    // at 250 at any scale.
    QTransform transform;
    transform.translate(left + cutWidth / 2, 0);
    transform.scale(scale(), scale());
    transform.translate(-cutWidth / 2, 0);
    return transform;
}

// At scale 0 there is no inverse; inverted() then gives the identity and the point comes back
// unchanged.
QPointF SensorPageCanvas::toCanvas(QPointF widgetPoint) const { return transform().inverted().map(widgetPoint); }

void SensorPageCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform());
    if (paintContent)
        paintContent(painter);
    if (fitsHeight)
    {
        // Pictures that leave through the box's bottom edge fade out there instead of ending on a straight cut.
        painter.resetTransform();
        const QColor page = Theme::background; // the sensor pages' own background
        QColor clear = page;
        clear.setAlpha(0);
        // Measured in the widget's points after the reset, so the band is 40 high whatever the
        // scale.
        const QRectF band(0, height() - fadeHeight, width(), fadeHeight);
        QLinearGradient fade(band.topLeft(), band.bottomLeft());
        fade.setColorAt(0, clear);
        fade.setColorAt(1, page);
        painter.fillRect(band, fade);
    }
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
    // Cleared wherever the release happens, so a press dragged off the widget ends without a tap.
    pressInside = false;
    if (rect().contains(event->position().toPoint()))
        emit tapped(toCanvas(event->position()));
}
