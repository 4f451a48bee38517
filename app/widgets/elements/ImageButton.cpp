#include "ImageButton.h"

#include "utils/images/AssetPath.h"

#include <QPainter>

ImageButton::ImageButton(const QString& assetPath, QSize size, QWidget* parent)
    : QAbstractButton(parent), path(assetPath), imageSize(size)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(size);
    image = QPixmap(AssetPath::resource(assetPath)); // kept in the pixmap cache by path
}

void ImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (isDown())
        painter.setOpacity(0.5);
    painter.drawPixmap(rect(), image);
}
