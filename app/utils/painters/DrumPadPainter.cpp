/*
 * Paints a pad in one of two ways. Without a drum type it fills and outlines a flat shape, writes
 * the label and returns early. With one it stacks shadow, radial glow, white border, picture and
 * label, and animation both brightens the glow and thins the shadow. The picture is drawn as it
 * stands, so the caller has to tint it with whitePicture beforehand.
 */
#include "DrumPadPainter.h"

#include "BoxShadow.h"
#include "models/classes/ColoredDrumKitItemContent.h"
#include "utils/styles/Theme.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

QColor DrumPadPainter::lighterColour(const QColor& colour, qreal value)
{
    const QColor hsl = colour.toHsl();
    // A lightness of 0.4 at value 0.5 becomes 0.4 + 0.05 + 0.15 = 0.6; a colour already above 0.8
    // is brought down to it.
    const qreal lightness = std::min(hsl.lightnessF() + 0.05 + 0.3 * value, 0.8);
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness, hsl.alphaF());
}

QColor DrumPadPainter::darkerColour(const QColor& colour)
{
    const QColor hsl = colour.toHsl();
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), std::max(0.0, hsl.lightnessF() - 0.05), hsl.alphaF());
}

QImage DrumPadPainter::whitePicture(const QImage& picture)
{
    QImage white(picture.size(), QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::transparent);
    QPainter tint(&white);
    tint.drawImage(0, 0, picture);
    // SourceIn keeps the alpha already drawn and takes the colour from the white fill.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(white.rect(), Qt::white);
    tint.end();
    return white;
}

qreal DrumPadPainter::pictureSize(std::optional<int> size)
{
    if (!size)
        return 33;
    return *size > 69 ? 40 : 20;
}

void DrumPadPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(QPointF(0, 0), size);
    QPainterPath shape;
    // Half a point in on each side keeps the 1 point border, which straddles the path, inside the
    // box.
    shape.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);

    if (!type)
    {
        // Opaque within the span, transparent at its ends.
        const auto faded = [this](const QColor& colour) -> QBrush {
            // Falls back to the flat colour when the two ramps would meet or have no width, so
            // ramp below stays between 0 and 0.5 and the stops stay in order.
            if (!fade || fade->right - fade->left <= 2 * fade->fadeWidth || fade->fadeWidth <= 0)
                return colour;
            QLinearGradient gradient(QPointF(fade->left, 0), QPointF(fade->right, 0));
            // A span from -10 to 90 with a fadeWidth of 20 gives 0.2: solid from 0.2 to 0.8.
            const qreal ramp = fade->fadeWidth / (fade->right - fade->left);
            QColor clear = colour;
            clear.setAlpha(0);
            gradient.setColorAt(0, clear);
            gradient.setColorAt(ramp, colour);
            gradient.setColorAt(1 - ramp, colour);
            gradient.setColorAt(1, clear);
            return gradient;
        };
        painter.fillPath(shape, faded(emptyFill));
        painter.setPen(QPen(faded(emptyBorder), 1));
        painter.drawPath(shape);
        if (label)
        {
            painter.setPen(emptyLabel);
            painter.setFont(Theme::text(Theme::TextRole::labelLarge).font());
            painter.drawText(box, Qt::AlignCenter, *label);
        }
        painter.restore();
        return;
    }

    // The shadow fades out as the pad lights up.
    const qreal shadowOpacity = 0.16 * (1 - std::clamp(animation, 0.0, 1.0));
    // At rest the alpha is 255 * 0.16, rounded to 41; fully lit, the shadow is skipped.
    if (shadowOpacity > 0)
        BoxShadow { QColor(0, 0, 0, qRound(255 * shadowOpacity)), QPointF(0, 2), 5 }.paint(painter, shape);

    const QColor colour = ColoredDrumKitItemContent::color(*type);
    const QPointF focus = pressPosition.value_or(box.center());
    QRadialGradient glow(focus, std::max(size.width(), size.height()), focus);
    glow.setColorAt(0, lighterColour(colour, animation));
    glow.setColorAt(1, darkerColour(colour));
    painter.fillPath(shape, glow);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPath(shape);

    // The picture, tinted white: scaled by 0.9 and centred on larger pads, by 0.8 at the bottom on small ones.
    const qreal side = pictureSize(padSize);
    // This limit differs from the one in pictureSize: a 65 point pad centres a picture of 20 * 0.9
    // = 18, a 50 point pad puts one of 16 at the bottom.
    const bool large = !padSize || *padSize > 59;
    const qreal shown = side * (large ? 0.9 : 0.8);
    const QFont labelFont = Theme::text(Theme::TextRole::labelLarge).font();
    // Without a label the height is 0, so on a large pad the picture alone is centred.
    const qreal labelHeight = label ? QFontMetricsF(labelFont).height() : 0;
    const qreal contentHeight = shown + labelHeight;
    const qreal top = large ? (size.height() - contentHeight) / 2 : size.height() - contentHeight - 4;
    const QRectF pictureBox((size.width() - shown) / 2, top, shown, shown);
    if (!picture.isNull())
        painter.drawImage(pictureBox, picture);
    if (label)
    {
        painter.setPen(Qt::white);
        painter.setFont(labelFont);
        painter.drawText(QRectF(0, pictureBox.bottom(), size.width(), labelHeight), Qt::AlignHCenter | Qt::AlignTop, *label);
    }
    painter.restore();
}
