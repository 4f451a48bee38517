/*
 * Draws an audio set-up's picture on a rounded tile, with an optional outline and badge, and works
 * as a button when given a callback. Whether it is tappable is settled at construction and also
 * decides the shadow, the cursor and the keyboard focus. Selection and badge text can change
 * later, and each setter schedules a repaint.
 */
#include "AudioSettingImage.h"

#include "utils/images/AssetPath.h"
#include "utils/navigation/HeroController.h"
#include "utils/styles/Theme.h"

#include <QPainter>
#include <QPainterPath>

AudioSettingImage::AudioSettingImage(const QString& imageKey, std::function<void()> onTap, bool selected,
                                     bool recommended, QWidget* parent)
    : QAbstractButton(parent), key(imageKey), tappable(bool(onTap)), selectedTile(selected), recommendedTile(recommended)
{
    setObjectName(QStringLiteral("audioSettingImage-") + imageKey);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(tileHeight);
    // The same set-up's tile on the next page: it flies there with the page change.
    HeroController::setTag(this, imageKey);
    if (tappable)
    {
        setCursor(Qt::PointingHandCursor);
        // No check for an empty callback is needed, since this branch is taken only when one was
        // given.
        connect(this, &QAbstractButton::clicked, this, [action = std::move(onTap)] { action(); });
    }
    else
        setFocusPolicy(Qt::NoFocus);
}

QString AudioSettingImage::assetPath(const QString& imageKey)
{
    return QStringLiteral("assets/images/info/") + imageKey + QStringLiteral("-desktop.png");
}

void AudioSettingImage::setSelected(bool selected)
{
    if (selected == selectedTile)
        return;
    selectedTile = selected;
    update();
}

// The badge is drawn only on a recommended tile, and there only once this text is not empty.
void AudioSettingImage::setBadgeText(const QString& text)
{
    badge = text;
    update();
}

QSize AudioSettingImage::sizeHint() const { return { 343, tileHeight }; }

void AudioSettingImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal shadowRoom = tappable ? 4 : 0;
    // A tappable tile gives up 4 points left and right, 2 above and 6 below. That is what the
    // shadow needs: its widest ring reaches 4 beyond the tile and lies 2 lower, so 2 above and 6
    // below. Without a callback the tile fills the widget.
    const QRectF tile = QRectF(rect()).adjusted(shadowRoom, shadowRoom / 2, -shadowRoom, -shadowRoom * 1.5);
    if (tappable)
    {
        // A soft shadow: a few widening, fading outlines under the tile.
        for (int ring = 4; ring >= 1; --ring)
        {
            // The rings overlap, so the shade is four layers deep close to the tile and one layer
            // at the outer edge.
            QPainterPath shade;
            shade.addRoundedRect(tile.translated(0, 2).adjusted(-ring, -ring, ring, ring), cornerRadius + ring, cornerRadius + ring);
            painter.fillPath(shade, QColor(0, 0, 0, 6));
        }
    }
    QPainterPath face;
    face.addRoundedRect(tile, cornerRadius, cornerRadius);
    painter.fillPath(face, isDown() ? tileColour.darker(103) : tileColour);

    const QPixmap picture = AssetPath::pixmap(assetPath(key), devicePixelRatioF());
    if (!picture.isNull())
    {
        const QSizeF room = tile.adjusted(16, 16, -16, -16).size();
        // Dividing by the pixel ratio gives the logical size: 800 by 400 pixels at ratio 2 count
        // as 400 by 200. In a room of 300 by 100 that becomes 200 by 100, centred; a smaller
        // picture is enlarged.
        QSizeF drawn = QSizeF(picture.size()) / picture.devicePixelRatio();
        drawn.scale(room, Qt::KeepAspectRatio);
        QRectF target(QPointF(), drawn);
        target.moveCenter(tile.center());
        // The source rectangle is in the picture's own pixels, unlike the target.
        painter.drawPixmap(target, picture, QRectF(picture.rect()));
    }
    if (selectedTile)
    {
        painter.setPen(QPen(blue, 1));
        painter.setBrush(Qt::NoBrush);
        // Half a point inwards, the 1 point line lies wholly inside the tile.
        painter.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    }
    if (recommendedTile && !badge.isEmpty())
    {
        const TextStyle& style = Theme::text(Theme::TextRole::bodySmall);
        painter.setFont(style.font());
        const QFontMetricsF metrics(style.font());
        // Leaves 10 points beside the text and 4 above and below; the radius of half the height
        // rounds the ends fully.
        const QSizeF badgeSize(metrics.horizontalAdvance(badge) + 20, metrics.height() + 8);
        const QRectF box(QPointF(tile.right() - badgeSize.width() - 12, tile.top() + 12), badgeSize);
        QPainterPath pill;
        pill.addRoundedRect(box, badgeSize.height() / 2, badgeSize.height() / 2);
        painter.fillPath(pill, blue);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, badge);
    }
}
