/*
 * Composes the drum head in layers, each over the one before: shadow, greyed drum, full-colour
 * drum clipped to the filled share, masked art or skin, lock, note and rods. One transform set up
 * in paint lets them all use frame coordinates. colourRow picks the grey weights and
 * applyColourRow bakes them into the drum picture, which is kept in mutable members between
 * paints. throughMask renders art and skin off screen, so that the mask cuts nothing else.
 */
#include "DrumHeadPainter.h"

#include "utils/clippers/DrumHeadClipper.h"
#include "utils/images/AssetPath.h"
#include "widgets/courses/TensionRodAnimation.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const QString coursesFolder = QStringLiteral("assets/images/courses/");
const QPointF maskedBoxOrigin(0, 91);
const QRectF coverArtSquare(96, 34, 182, 182);
constexpr double coverArtRadius = 10;
const QRgb lockedSkin = 0xFF757575;
const QRgb openSkin = 0xFFC9C9C9;

QPixmap picture(const QString& name, int scale)
{
    return AssetPath::pixmap(coursesFolder + name, scale);
}

} // namespace

std::array<double, 3> DrumHeadPainter::colourRow(bool lockedOrUnlocking, double u)
{
    // The weights add up to 0.3 at u = 0 and 0.78 at u = 1, so the drum brightens during an
    // unlock; the open row adds up to 0.9.
    if (lockedOrUnlocking)
        return { 0.1126 * u * 0.8 + 0.1, 0.5152 * u * 0.8 + 0.1, -0.0278 * u * 0.8 + 0.1 };
    return { 0.2126, 0.6152, 0.0722 };
}

QImage DrumHeadPainter::applyColourRow(const QImage& image, const std::array<double, 3>& row)
{
    // The cast to QRgb below needs a 32-bit format. scanLine detaches the shared data, so the
    // caller's image stays unchanged.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
        {
            const QRgb pixel = line[x];
            // qRgba keeps only the low eight bits of a channel, so a value outside 0 to 255 would
            // wrap round without the clamp.
            const int grey = std::clamp(int(std::lround(row[0] * qRed(pixel) + row[1] * qGreen(pixel) + row[2] * qBlue(pixel))), 0, 255);
            line[x] = qRgba(grey, grey, grey, qAlpha(pixel));
        }
    }
    return result;
}

// Needs a mask: it is dereferenced unchecked, and paint returns early without one. fillBox draws
// in design points; the transform is then reset so the mask covers the pixel area, and
// DestinationIn keeps the fill only as far as the mask is opaque.
QImage DrumHeadPainter::throughMask(const std::function<void(QPainter&)>& fillBox) const
{
    const int f = std::max(1, scaleFactor);
    QImage area(QSize(int(frameWidth) * f, int(frameHeight) * f), QImage::Format_ARGB32_Premultiplied);
    area.fill(Qt::transparent);
    QPainter painter(&area);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(f, f);
    fillBox(painter);
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(area.rect(), *mask);
    painter.end();
    return area;
}

void DrumHeadPainter::paint(QPainter& painter, QSizeF box) const
{
    if (!mask || mask->isNull())
        return;
    const double u = unlockValue.value_or(0);
    // Rises to 0.5 at u = 0.5 and falls back: u = 0.75 gives 0.25 and a swelling of 1.125.
    const double e = u > 0.5 ? 1 - u : u;
    const bool unlocking = unlockValue.has_value();
    const bool dimmed = locked || unlocking;
    const int f = std::max(1, scaleFactor);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The frame scaled to the box's width, swollen by e / 2, centred in the box and not clipped.
    const double scale = box.width() / frameWidth * (1 + e / 2);
    // Points pass through these calls in reverse: the frame's centre moves to the origin, is
    // scaled, then moves to the box's centre, so swelling spreads evenly from the middle.
    painter.translate(box.width() / 2, box.height() / 2);
    painter.scale(scale, scale);
    painter.translate(-frameWidth / 2, -frameHeight / 2);

    const QRectF frame(0, 0, frameWidth, frameHeight);
    painter.setOpacity(0.4);
    const QPixmap shadow = picture(QStringLiteral("drum-head-big-shadow.png"), f);
    painter.drawPixmap(frame, shadow, QRectF(QPointF(0, 0), shadow.size()));
    painter.setOpacity(1);

    const QPixmap drum = picture(QStringLiteral("drum-head-big.png"), f);
    const std::array<double, 3> row = colourRow(dimmed, u);
    // A resting drum reuses its grey picture; during an unlock the row changes with u and the
    // picture is made again.
    if (row != greyedRow || greyedScale != f || greyed.isNull())
    {
        greyed = applyColourRow(drum.toImage(), row);
        greyedRow = row;
        greyedScale = f;
    }
    painter.drawImage(frame, greyed);

    painter.save();
    painter.setClipPath(DrumHeadClipper(fill).getClip(frame.size()));
    painter.drawPixmap(frame, drum, QRectF(QPointF(0, 0), drum.size()));
    painter.restore();

    // Shapes passed to throughMask are relative to this box, so the art square at (96, 34) lands
    // at (96, 125) in the frame.
    const QRectF maskedBox(maskedBoxOrigin, frame.size());
    if (showCoverArt)
    {
        if (coverArt && !coverArt->isNull())
        {
            const QImage art = *coverArt;
            const QImage masked = throughMask([&art](QPainter& p) {
                QPainterPath rounded;
                rounded.addRoundedRect(coverArtSquare, coverArtRadius, coverArtRadius);
                // The clip is still set when throughMask applies the mask, but the area outside it
                // is already transparent.
                p.setClipPath(rounded);
                p.drawImage(coverArtSquare, art);
            });
            painter.drawImage(maskedBox, masked);
        }
        else
        {
            // While the art loads or after it failed: the grey of the album-art placeholder.
            const QImage masked = throughMask([](QPainter& p) {
                QPainterPath rounded;
                rounded.addRoundedRect(coverArtSquare, coverArtRadius, coverArtRadius);
                p.fillPath(rounded, QColor(0xFFEBEBEB));
            });
            painter.drawImage(maskedBox, masked);
        }
    }
    else
    {
        const QColor skin = QColor::fromRgba(dimmed ? lockedSkin : openSkin);
        const QImage masked = throughMask([&skin](QPainter& p) { p.fillRect(QRectF(0, 0, frameWidth, frameHeight), skin); });
        // u is 0 without an unlock, so the skin is then opaque.
        painter.setOpacity(1 - u);
        painter.drawImage(maskedBox, masked);
        painter.setOpacity(1);
    }

    if (dimmed)
    {
        const QPixmap lock = picture(QStringLiteral("course-lock.png"), f);
        painter.setOpacity(1 - u);
        // The target is in points, the source in pixels: 90 pixels at a ratio of 3 become 30
        // points, shown at 25.5.
        painter.drawPixmap(QRectF(QPointF(172, 200), QSizeF(lock.size()) / lock.devicePixelRatio() * 0.85), lock,
            QRectF(QPointF(0, 0), lock.size()));
        painter.setOpacity(1);
    }

    // Over cover art the note appears only during an unlock, fading in as the lock fades out.
    const bool showNote = showCoverArt ? unlocking : (!locked || unlocking);
    if (showNote)
    {
        const QPixmap note = picture(QStringLiteral("music-note.png"), f);
        painter.setOpacity(unlocking ? u : 1);
        painter.drawPixmap(QRectF(QPointF(160, 197), QSizeF(note.size()) / note.devicePixelRatio()), note,
            QRectF(QPointF(0, 0), note.size()));
        painter.setOpacity(1);
    }

    for (size_t k = 0; k < rods.size(); ++k)
    {
        // The box list runs parallel to rods, while the rod number passed on counts from 1.
        const QRectF rodBox = TensionRodAnimation::boxes()[k];
        TensionRodAnimation(rodBox.topLeft(), rodBox.size(), int(k) + 1, rods[k].value, rods[k].isNew).paint(painter, f);
    }
    painter.restore();
}
