/*
 * Paints the picture of a CoverArtSource in a rounded rectangle, or a plain colour while there is
 * none, and repaints whenever the source reports a change.
 */
#include "CoverArtImage.h"

#include "CoverArtSource.h"

#include <QPainter>
#include <QPainterPath>

CoverArtImage::CoverArtImage(const QUrl& address, qreal cornerRadius, QWidget* parent)
    : QWidget(parent), source(new CoverArtSource(this)), radius(cornerRadius)
{
    // Connected first, because setAddress() can emit changed before it returns.
    connect(source, &CoverArtSource::changed, this, qOverload<>(&QWidget::update));
    source->setAddress(address);
}

void CoverArtImage::setAddress(const QUrl& address)
{
    source->setAddress(address);
}

void CoverArtImage::setLoadingColour(const QColor& colour)
{
    loadingColour = colour;
    update();
}

bool CoverArtImage::showsPicture() const
{
    return source->image().has_value();
}

void CoverArtImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(rect()), radius, radius);
    // The clip rounds the picture and the loading colour alike.
    painter.setClipPath(rounded);
    if (const auto& image = source->image())
        painter.drawImage(QRectF(rect()), *image);
    else
        painter.fillRect(rect(), loadingColour);
}
