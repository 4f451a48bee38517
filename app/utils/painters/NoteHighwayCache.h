#pragma once

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

// What the highway keeps from one frame to the next so that a frame only draws: the offscreen layer of the
// beat blocks, blurred shadow sprites and the texts rendered once. Owned by the view; holds no run state.
class NoteHighwayCache
{
public:
    // A picture and where its top-left corner lies in the coordinates it was made for.
    struct Sprite
    {
        QImage image;
        QPointF origin;
        QSizeF size; // in those coordinates
        // The parts of the image, in its own pixels, outside which every pixel is clear; empty when not
        // looked for. A large picture with little on it is copied by these parts only.
        std::vector<QRect> inked;
    };

    // The layer, cleared, at least the given pixel size.
    QImage& layer(QSize pixels, qreal ratio);

    // A blurred shadow of the shape, made once per key.
    const Sprite& shadow(long long key, qreal ratio, const std::function<QPainterPath()>& shape, qreal elevation);

    // A text rendered in the font and colour, made once per key; the builder makes the text on a miss only.
    enum class TextKind
    {
        streakLabel,
        streakNumber,
        bpm,
        percent,
    };
    const Sprite& text(TextKind kind, long long value, const QString& context, qreal ratio, const QFont& font,
        QColor color, const std::function<QString()>& builder);

    // A picture already in view coordinates, made again only when its key (the view transform, the size and
    // whatever else it is drawn from) changes. Slots keep one picture for each variant (a colour, say) drawn
    // in turn; its inked parts are found in bands of the given rows.
    using Key = std::array<double, 14>;
    const Sprite& viewSprite(int slot, const Key& key, const std::function<Sprite()>& builder, long long variant = 0,
        int partRows = 32);

    // A drum head drawn once per look (lane, depth step, colours, shadow) in its own coordinates.
    using NoteKey = std::array<long long, 6>;
    const Sprite& noteSprite(const NoteKey& key, const std::function<Sprite()>& builder);

    // What moves along the band or fades at the pads, as the view shows it at one step of depth or fading,
    // in view coordinates; the key tells the step and the look. All of them are made again when the view
    // changes.
    enum class Moving : long long
    {
        head,
        chordLine,
        flash,
    };
    const Sprite& movingSprite(const Key& view, Moving kind, const NoteKey& key, const std::function<Sprite()>& builder);

    // The rectangles of bands of rows that hold every pixel of the image that is not clear. Runs of columns
    // closer than a band's height are joined: a copy of a few clear pixels costs less than one more copy.
    // Pictures laid over the window in a costly mode (per pixel) take thin bands.
    static std::vector<QRect> inkedParts(const QImage& image, int bandRows = 32);

    size_t spriteCount() const { return shadows.size() + texts.size() + viewSprites.size() + notes.size() + moving.size(); }

private:
    struct KeyedSprite
    {
        Key key {};
        Sprite sprite;
    };
    std::map<std::pair<int, long long>, KeyedSprite> viewSprites;
    std::map<NoteKey, Sprite> notes;
    // The kind, then its key.
    using MovingKey = std::array<long long, 7>;
    struct MovingKeyHash
    {
        size_t operator()(const MovingKey& key) const noexcept
        {
            size_t hash = 0;
            for (const long long part : key)
                hash = (hash ^ std::hash<long long> {}(part)) * 0x100000001B3ull;
            return hash;
        }
    };
    Key movingView {};
    // Looked up for every head and line of every frame: hashed, not ordered.
    std::unordered_map<MovingKey, Sprite, MovingKeyHash> moving;
    QImage layerImage;
    std::map<std::pair<long long, int>, Sprite> shadows;
    std::map<std::tuple<int, long long, QString, int>, Sprite> texts;
};
