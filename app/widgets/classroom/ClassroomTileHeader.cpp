#include "ClassroomTileHeader.h"

#include "utils/images/AssetPath.h"
#include "widgets/activity/ActivityText.h"

#include <QHBoxLayout>
#include <QPainter>

ClassroomTileHeader::ClassroomTileHeader(const QString& title, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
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
    const QSizeF size = image.deviceIndependentSize().scaled(QSizeF(14, 14), Qt::KeepAspectRatio);
    painter.translate(width() - 8, height() / 2.0);
    painter.rotate(90);
    painter.drawPixmap(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size).toRect(), image);
}
