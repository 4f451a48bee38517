/*
 * Lays out and paints a text button with a picture to the right of its text, measuring the text
 * the same way for the size hint and for drawing.
 */
#include "DeviceInfoButton.h"

#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
const QString picture = QStringLiteral("assets/images/hardware/device-info.png");
constexpr int padding = 8;
constexpr int iconSide = 20;
constexpr int textIconGap = 4;
} // namespace

DeviceInfoButton::DeviceInfoButton(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFont(Theme::text(Theme::TextRole::titleSmall).font());
}

QSize DeviceInfoButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Must add up the same parts that paintEvent places: a text 100 wide gives 8 + 100 + 4 + 20 +
    // 8 = 140, with the picture starting at 112. The height is at least 36.
    return QSize(2 * padding + metrics.horizontalAdvance(text()) + textIconGap + iconSide, 2 * padding + std::max(iconSide, metrics.height()));
}

void DeviceInfoButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Set before anything is drawn, so text and picture dim together while the button is held
    // down.
    painter.setOpacity(isDown() ? 0.6 : 1.0);
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(text());
    painter.setPen(Theme::text(Theme::TextRole::titleSmall).color);
    painter.drawText(QRect(padding, 0, textWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    const QPixmap icon = AssetPath::pixmap(picture, devicePixelRatioF());
    painter.drawPixmap(QRectF(padding + textWidth + textIconGap, (height() - iconSide) / 2.0, iconSide, iconSide), icon,
        QRectF(QPointF(0, 0), icon.size()));
}
