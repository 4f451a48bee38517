/*
 * Keeps rendered pictures in maps and hands them out by reference: a lookup that misses calls the
 * builder or paints the picture, stores it and returns the stored one. The references belong to
 * the cache, and a later call may empty or overwrite what they point to, so a picture is best
 * drawn before the next is asked for. Whatever changes a picture's look has to be in its key,
 * because a hit never compares the other arguments.
 */
#include "NoteHighwayCache.h"

#include "BoxShadow.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A whole number compares reliably as a map key: 1.25 becomes 125, and ratios that round to the
// same hundredth share pictures.
int ratioKey(qreal ratio) { return static_cast<int>(std::lround(ratio * 100)); }

} // namespace

// A large enough layer is reused as it is, so the result may exceed the request and only its
// top-left part is meant. The single image is cleared on each call, which ends the use of the
// previous layer.
QImage& NoteHighwayCache::layer(QSize pixels, qreal ratio)
{
    if (layerImage.width() < pixels.width() || layerImage.height() < pixels.height()
        || layerImage.devicePixelRatio() != ratio)
    {
        layerImage = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        layerImage.setDevicePixelRatio(ratio);
    }
    layerImage.fill(Qt::transparent);
    return layerImage;
}

// Neither the shape nor the elevation is part of the slot, so the key must tell them apart.
const NoteHighwayCache::Sprite& NoteHighwayCache::shadow(long long key, qreal ratio,
    const std::function<QPainterPath()>& shape, qreal elevation)
{
    const auto slot = std::make_pair(key, ratioKey(ratio));
    if (const auto found = shadows.find(slot); found != shadows.end())
        return found->second;

    // A shadow by elevation: soft, a quarter black, cast away from the light above the canvas.
    const QPainterPath path = shape();
    const BoxShadow look { QColor(0, 0, 0, 64), QPointF(0, elevation / 2), elevation };
    // Room for the blur around the shape: an elevation of 4 leaves 10 on each side.
    const int spread = static_cast<int>(std::ceil(elevation * 2)) + 2;
    const QRectF bounds = path.boundingRect().translated(look.offset).adjusted(-spread, -spread, spread, spread);
    const QRect area = bounds.toAlignedRect();
    Sprite sprite;
    sprite.origin = area.topLeft();
    sprite.size = area.size();
    sprite.image = QImage(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    sprite.image.setDevicePixelRatio(ratio);
    sprite.image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is moved into the map.
        QPainter painter(&sprite.image);
        painter.translate(-sprite.origin);
        look.paint(painter, path);
    }
    return shadows.emplace(slot, std::move(sprite)).first->second;
}

// The font and colour are not in the slot; a caller that changes them needs another context or
// value, or gets the earlier picture.
const NoteHighwayCache::Sprite& NoteHighwayCache::text(TextKind kind, long long value, const QString& context,
    qreal ratio, const QFont& font, QColor color, const std::function<QString()>& builder)
{
    auto slot = std::make_tuple(static_cast<int>(kind), value, context, ratioKey(ratio));
    if (const auto found = texts.find(slot); found != texts.end())
        return found->second;
    if (texts.size() > 64)
        texts.clear(); // texts change rarely; a long run keeps only the recent ones

    const QString content = builder();
    const QFontMetricsF metrics(font);
    Sprite sprite;
    sprite.size = QSizeF(std::ceil(metrics.horizontalAdvance(content)), std::ceil(metrics.height()));
    // An empty text has no width, and a painter cannot work on a null image, so at least one pixel
    // is kept.
    sprite.image = QImage((sprite.size * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    sprite.image.setDevicePixelRatio(ratio);
    sprite.image.fill(Qt::transparent);
    {
        QPainter painter(&sprite.image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(QRectF(QPointF(0, 0), sprite.size), Qt::AlignLeft | Qt::AlignTop, content);
    }
    return texts.emplace(std::move(slot), std::move(sprite)).first->second;
}

// Each slot and variant holds one picture. A changed key replaces it in place, so an earlier
// reference then shows the new picture. Keys are compared exactly, with no tolerance for tiny
// differences.
const NoteHighwayCache::Sprite& NoteHighwayCache::viewSprite(int slot, const Key& key,
    const std::function<Sprite()>& builder, long long variant, int partRows)
{
    const auto place = std::make_pair(slot, variant);
    auto found = viewSprites.find(place);
    if (found != viewSprites.end() && found->second.key == key)
        return found->second.sprite;
    KeyedSprite entry { key, builder() };
    entry.sprite.inked = inkedParts(entry.sprite.image, partRows);
    // Only a new place makes the map grow; a replacement needs no room. After the clearing, found
    // is no longer valid, so the place is looked up afresh below.
    if (found == viewSprites.end() && viewSprites.size() > 256)
        viewSprites.clear(); // a long run of new variants; the next frames make theirs again
    auto& stored = viewSprites[place];
    stored = std::move(entry);
    return stored.sprite;
}

const NoteHighwayCache::Sprite& NoteHighwayCache::noteSprite(const NoteKey& key, const std::function<Sprite()>& builder)
{
    if (const auto found = notes.find(key); found != notes.end())
        return found->second;
    if (notes.size() > 4000)
        notes.clear(); // a change of colours or size; the heads of the next frames are made again
    return notes.emplace(key, builder()).first->second;
}

const NoteHighwayCache::Sprite& NoteHighwayCache::movingSprite(const Key& view, Moving kind, const NoteKey& key,
    const std::function<Sprite()>& builder)
{
    if (view != movingView)
    {
        // Pictures of another view would lie in the wrong coordinates, so none survive a change.
        moving.clear();
        movingView = view;
    }
    // The kind comes first, so a head and a flash with the same six numbers stay apart.
    MovingKey place { static_cast<long long>(kind) };
    std::copy(key.begin(), key.end(), place.begin() + 1);
    if (const auto found = moving.find(place); found != moving.end())
        return found->second;
    if (moving.size() > 6000)
        moving.clear(); // a change of colours; the pictures of the next frames are made again
    return moving.emplace(place, builder()).first->second;
}

std::vector<QRect> NoteHighwayCache::inkedParts(const QImage& image, int bandRows)
{
    bandRows = std::max(1, bandRows);
    const int joinedGap = bandRows;
    std::vector<QRect> parts;
    // Only this format is read, as the scan takes 32-bit pixels. The empty list given here is also
    // what a fully clear picture gives.
    if (image.format() != QImage::Format_ARGB32_Premultiplied || image.isNull())
        return parts;
    std::vector<bool> used(static_cast<size_t>(image.width()));
    for (int top = 0; top < image.height(); top += bandRows)
    {
        // The last band may be shorter: 70 rows in bands of 32 give 32, 32 and 6.
        const int rows = std::min(bandRows, image.height() - top);
        std::fill(used.begin(), used.end(), false);
        for (int y = top; y < top + rows; ++y)
        {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            // Premultiplied, a clear pixel is zero in all its channels, so any other value counts
            // as ink.
            for (int x = 0; x < image.width(); ++x)
                if (line[x] != 0)
                    used[static_cast<size_t>(x)] = true;
        }
        int x = 0;
        while (x < image.width())
        {
            while (x < image.width() && !used[static_cast<size_t>(x)])
                ++x;
            if (x == image.width())
                break;
            const int start = x;
            int end = x; // one past the last inked column
            // With a band of 4 and ink in columns 2, 3 and 6, the two clear columns are bridged
            // and the part is 2 to 6. It closes after four clear columns, so ink in column 10
            // would still join and in column 11 would start a new part.
            while (x < image.width() && x - end < joinedGap)
            {
                if (used[static_cast<size_t>(x)])
                    end = x + 1;
                ++x;
            }
            parts.emplace_back(start, top, end - start, rows);
            // Back to the end of the ink; the clear columns after it are skipped by the next
            // round.
            x = end;
        }
    }
    return parts;
}
