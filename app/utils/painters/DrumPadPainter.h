#pragma once

#include "models/enums/ColoredDrumKitItemType.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

// One finger pad: a rounded square lit by a radial glow from where it was pressed, the drum's picture tinted
// white and the key below it. A pad without a drum is plain light grey.
class DrumPadPainter
{
public:
    static inline const QColor emptyFill { 0xFFEBEBEB };
    static inline const QColor emptyBorder { 0xFFF8F8F8 };
    static inline const QColor emptyLabel { 0xFF464646 };
    static constexpr qreal cornerRadius = 5;

    std::optional<ColoredDrumKitItemType> type;
    std::optional<QString> label;
    // In whole points; none lets the picture take its default size.
    std::optional<int> padSize;
    // 0 at rest, 1 fully lit.
    qreal animation = 0;
    // Where the pad was pressed, in the pad's own coordinates; none glows from the centre.
    std::optional<QPointF> pressPosition;
    // The drum's picture already tinted white (whitePicture), made once per pad rather than per paint.
    QImage picture;
    // A blank filler runs on under its row's edges: the row's span in the pad's own coordinates, over whose
    // last `fadeWidth` points at either end the filler fades out, so the surface ends softly, not cut.
    struct FadeSpan
    {
        qreal left = 0;
        qreal right = 0;
        qreal fadeWidth = 0;
    };
    std::optional<FadeSpan> fade;

    void paint(QPainter& painter, QSizeF size) const;

    // The fill at the glow's centre and at its edge: the drum's colour made lighter (by 0.05 + 0.3 × the
    // animation, at most 0.8 lightness) and darker (by 0.05), in HSL.
    static QColor lighterColour(const QColor& colour, qreal animation);
    static QColor darkerColour(const QColor& colour);
    // 40 above 69 points, else 20; 33 without a pad size.
    static qreal pictureSize(std::optional<int> padSize);
    // The picture's shape in white, keeping its alpha.
    static QImage whitePicture(const QImage& picture);
};
