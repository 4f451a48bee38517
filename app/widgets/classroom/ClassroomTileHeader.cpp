/*
 * Lays out the title with a layout but paints the chevron by hand at the right edge, tinted and
 * turned.
 */
#include "ClassroomTileHeader.h"

#include "utils/images/AssetPath.h"
#include "widgets/activity/ActivityText.h"

#include <QHBoxLayout>
#include <QPainter>

ClassroomTileHeader::ClassroomTileHeader(const QString& title, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    // The right margin keeps the title clear of the chevron, which is centred 8 from the edge and
    // at most 14 wide.
    row->setContentsMargins(0, 0, 24, 0);
    row->addWidget(activityLabel(title, Theme::text(Theme::TextRole::titleMedium), this));
    row->addStretch();
}

void ClassroomTileHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap image = AssetPath::pixmap(chevron, painter.device()->devicePixelRatioF());
    if (image.isNull())
        return;
    // The longer side becomes 14: an image of 10 by 20 is drawn as 7 by 14.
    const QSizeF size = image.deviceIndependentSize().scaled(QSizeF(14, 14), Qt::KeepAspectRatio);
    // The asset's own shape, drawn in the tile's grey so it shows on a white tile.
    QImage tinted(image.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.setDevicePixelRatio(image.devicePixelRatio());
    tinted.fill(Qt::transparent);
    {
        QPainter tint(&tinted);
        tint.drawPixmap(0, 0, image);
        // SourceIn keeps the image's alpha and replaces its colour. The enclosing block ends this
        // painter before the tinted image is drawn.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(tinted.rect(), Theme::grey);
    }
    painter.translate(width() - 8, height() / 2.0);
    painter.rotate(90);
    painter.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), tinted);
}
