/*
 * Paints the picture in layers within the largest centred square, so a size that is not square
 * leaves its margins empty. The placeholder comes first, then the picture, then the overlay, and
 * the circular clip set at the start holds for all of them.
 */
#include "ProfilePicturePainter.h"

#include "utils/images/AssetPath.h"
#include "utils/images/TintedImage.h"

#include <QPainterPath>

void ProfilePicturePainter::paint(QPainter& painter, QSizeF size) const
{
    const qreal side = std::min(size.width(), size.height());
    const QRectF square((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(square);
    painter.setClipPath(circle);

    // The placeholder stands in while the picture loads and gives way as it fades in.
    const bool pictureShown = picture && !picture->isNull();
    // The two opacities add up to 1 during the fade, 0.7 against 0.3 for example. setOpacity
    // replaces the painter's value, and the final restore brings the caller's back.
    painter.setOpacity(pictureShown ? 1 - pictureOpacity : 1);
    const QPixmap placeholder = AssetPath::pixmap(placeholderAsset, devicePixelRatio);
    if (!placeholder.isNull())
        painter.drawPixmap(square, placeholder, QRectF(placeholder.rect()));
    else
        painter.fillPath(circle, QColor(0xFFC9C9C9));
    painter.setOpacity(1);

    if (pictureShown && pictureOpacity > 0)
    {
        // Fitted inside the square without cropping, centred.
        QSizeF fitted = QSizeF(picture->size()).scaled(square.size(), Qt::KeepAspectRatio);
        // A 200 × 100 picture in an 80-point square becomes 80 × 40 and starts 20 points down.
        const QRectF target(square.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
        painter.setOpacity(pictureOpacity);
        painter.drawImage(target, *picture);
        painter.setOpacity(1);
    }

    if (overlay)
    {
        painter.fillRect(square, overlayShade);
        // The radius is passed, not the side; a side of 100 is radius 50 and still gets the
        // half-size icon.
        const qreal iconSide = overlayIconSide(side / 2);
        const QRectF iconBox(square.center() - QPointF(iconSide / 2, iconSide / 2), QSizeF(iconSide, iconSide));
        const QPixmap icon = AssetPath::pixmap(profilePictureOverlayIcon(*overlay), devicePixelRatio);
        if (!icon.isNull())
            painter.drawImage(iconBox, TintedImage::tinted(icon.toImage(), Qt::white));
    }
    painter.restore();
}
