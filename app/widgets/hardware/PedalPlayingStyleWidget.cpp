/*
 * Paints a rounded tile with a picture above its title, centred together. Selection is set from
 * outside and affects the border and the picture requested; a click does not change it here.
 */
#include "PedalPlayingStyleWidget.h"

#include "models/classes/PedalPlayingStyleContent.h"
#include "utils/images/AssetPath.h"
#include "utils/painters/BoxShadow.h"
#include "utils/styles/Theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {
// Free on each side for the shadow, so the hinted height is 100 + 2 × 4 = 108.
constexpr int tileShadowRoom = 4;
constexpr double radius = 20;
} // namespace

PedalPlayingStyleWidget::PedalPlayingStyleWidget(PedalPlayingStyle style, QWidget* parent) : QAbstractButton(parent), tileStyle(style)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Set on the widget because a QPainter starts with the widget's font, so the title is measured
    // and drawn alike.
    setFont(Theme::text(Theme::TextRole::bodyMedium).font());
}

void PedalPlayingStyleWidget::setSelected(bool isSelected)
{
    if (isSelected == selected)
        return;
    selected = isSelected;
    update();
}

QString PedalPlayingStyleWidget::imagePath() const { return PedalPlayingStyleContent::tileImage(tileStyle, selected); }

QSize PedalPlayingStyleWidget::sizeHint() const { return QSize(100, tileHeight + 2 * tileShadowRoom); }

void PedalPlayingStyleWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(rect()).adjusted(tileShadowRoom, tileShadowRoom, -tileShadowRoom, -tileShadowRoom);
    QPainterPath shape;
    shape.addRoundedRect(tile, radius, radius);
    // The cast cuts 40.8 down to an alpha of 40.
    BoxShadow { QColor(0, 0, 0, int(0.16 * 255)), QPointF(0, 3), 5 }.paint(painter, shape);
    painter.fillPath(shape, QColor::fromRgba(0xFFF8F8F8));
    painter.setPen(QPen(selected ? QColor::fromRgba(selectedBorder) : QColor(Qt::white), 1));
    painter.setBrush(Qt::NoBrush);
    // Inset by half the pen's width, so the whole outline lies inside the tile instead of
    // straddling its edge.
    painter.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    const QPixmap image = AssetPath::pixmap(imagePath(), devicePixelRatioF());
    // In points, not pixels: 96 pixels at a ratio of 2 count as 48.
    const QSizeF imageSize = image.deviceIndependentSize();
    const QFontMetricsF metrics(font());
    // A picture of 48 and a text line of 17 make 73, so the block starts 13.5 below the top of a
    // tile 100 high.
    const double contentHeight = imageSize.height() + 8 + metrics.height();
    const double top = tile.center().y() - contentHeight / 2;
    // The target is in points, but the source rectangle is in the pixmap's own pixels.
    painter.drawPixmap(QRectF(QPointF(tile.center().x() - imageSize.width() / 2, top), imageSize), image,
        QRectF(QPointF(0, 0), image.size()));
    painter.setPen(Theme::text(Theme::TextRole::bodyMedium).color);
    painter.drawText(QRectF(tile.left(), top + imageSize.height() + 8, tile.width(), metrics.height()), Qt::AlignCenter, text());
}
