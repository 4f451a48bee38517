/*
 * Implements a clickable card that paints itself completely: frame, picture and label. The click
 * action is fixed at construction, the label arrives later through setLabel(), and the picture's
 * size is worked out from the window's width at each paint.
 */
#include "DeviceSelectionItem.h"

#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QPainter>

DeviceSelectionItem::DeviceSelectionItem(std::function<void()> action, const QString& assetPath, QWidget* parent)
    : QAbstractButton(parent), picture(AssetPath::resource(assetPath))
{
    setCursor(Qt::PointingHandCursor);
    setFont(Theme::text(Theme::TextRole::titleSmall).font());
    connect(this, &QAbstractButton::clicked, this, [action] {
        // Calling an empty std::function throws, so a card may be made without an action.
        if (action)
            action();
    });
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Together with heightForWidth(), which returns the width, this asks a layout to keep the card
    // square.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void DeviceSelectionItem::setLabel(const QString& label)
{
    setText(label);
    update();
}

int DeviceSelectionItem::imageSide() const
{
    const QWidget* shown = window();
    // A window 320 wide gives 64 and one 321 wide gives 80.
    return shown != nullptr && shown->width() <= 320 ? 64 : 80;
}

QSize DeviceSelectionItem::sizeHint() const { return QSize(158, 158); }

void DeviceSelectionItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards, so the one-pixel border lies fully inside the widget and falls on
    // whole pixels.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Theme::paleGrey, 1));
    painter.setBrush(isDown() ? Theme::background : QColor(Qt::white));
    painter.drawRoundedRect(body, 16, 16);

    const int side = imageSide();
    const QFontMetrics metrics(font());
    const int labelHeight = metrics.height();
    // Centres picture, gap and label as one block. With a height of 158, an 80 picture and a label
    // 20 high, the top is (158 - 80 - 12 - 20) / 2 = 23.
    const int top = (height() - side - 12 - labelHeight) / 2;
    const QRect imageBox((width() - side) / 2, top, side, side);
    if (!picture.isNull())
    {
        // Scaled to 80 % in the small window.
        const qreal scale = side == 64 ? 0.8 : 1.0;
        QSizeF drawn = picture.deviceIndependentSize();
        // The picture keeps its proportions within 80 by 80, or 64 by 64 at the smaller scale,
        // which matches imageSide().
        drawn.scale(QSizeF(80, 80) * scale, Qt::KeepAspectRatio);
        const QRectF target(imageBox.center().x() - drawn.width() / 2 + 0.5, imageBox.center().y() - drawn.height() / 2 + 0.5,
                            drawn.width(), drawn.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target.toRect(), picture);
    }
    painter.setPen(Theme::text(Theme::TextRole::titleSmall).color);
    painter.drawText(QRect(4, imageBox.bottom() + 12, width() - 8, labelHeight), Qt::AlignCenter, text());
}
