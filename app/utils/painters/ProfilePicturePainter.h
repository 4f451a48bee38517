#pragma once

#include "models/enums/ProfilePictureOverlay.h"

#include <QImage>
#include <QPainter>
#include <QSizeF>

#include <optional>

// One round profile picture: the placeholder, the network picture fitted inside the square at an opacity
// (its fade), and the block or mute sign over a half-transparent dark square, all clipped to the circle.
class ProfilePicturePainter
{
public:
    // The overlay sign is drawn at its full 50 points only for pictures larger than a radius of 50.
    static constexpr qreal overlayIconFullSide = 50;
    static qreal overlayIconSide(qreal radius) { return radius > 50 ? overlayIconFullSide : overlayIconFullSide / 2; }
    static inline const QString placeholderAsset = QStringLiteral("assets/images/account/profile-picture-placeholder.png");
    static inline const QColor overlayShade { 0x46, 0x46, 0x46, 0x80 };

    std::optional<QImage> picture;
    qreal pictureOpacity = 1;
    std::optional<ProfilePictureOverlay> overlay;
    qreal devicePixelRatio = 1;

    void paint(QPainter& painter, QSizeF size) const;
};
