/*
 * Loads its image at paint time and keeps the pixmap until the path or the screen's pixel ratio
 * changes, drawing it at half opacity while the button is held down.
 */
#include "ImageButton.h"

#include "utils/images/AssetPath.h"

#include <QPainter>

ImageButton::ImageButton(const QString& assetPath, QSize size, QWidget* parent)
    : QAbstractButton(parent), path(assetPath), imageSize(size)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(size);
}

void ImageButton::setAssetPath(const QString& assetPath)
{
    if (assetPath == path)
        return;
    path = assetPath;
    // The null pixmap makes the next paint load the new path; the ratio check alone would keep the
    // old image.
    image = QPixmap();
    update();
}

void ImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (isDown())
        painter.setOpacity(0.5);
    // The variant for the density painted on, so the image stays sharp on a dense screen.
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (image.isNull() || imageRatio != ratio)
    {
        image = AssetPath::pixmap(path, ratio);
        imageRatio = ratio;
    }
    painter.drawPixmap(rect(), image);
}
