#include "NoteHighwayPainter.h"

#include "ArcToPoint.h"
#include "BoxShadow.h"
#include "NoteHighwayCache.h"
#include "NoteHighwayColors.h"
#include "utils/LocaleFormats.h"
#include "utils/styles/Theme.h"

#include <QLinearGradient>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// A picture made in device pixels, drawn one to one: with the smoothing hint the raster engine filters every
// pixel of it, without it the same pixels are copied.
void drawUnscaled(QPainter& painter, const QRectF& target, const QImage& image, const QRectF& source = QRectF())
{
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (source.isNull())
        painter.drawImage(target, image);
    else
        painter.drawImage(target, image, source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

// A picture of the cache drawn one to one where it was made for, copied by its inked parts when it has them;
// the clear pixels between them would leave the window as it is. Only its rows from `fromRow` (a whole row of
// the view) down are drawn.
void drawSprite(QPainter& painter, const NoteHighwayCache::Sprite& sprite, qreal ratio,
    double fromRow = -std::numeric_limits<double>::infinity())
{
    const QRect all(QPoint(0, 0), sprite.image.size());
    const int firstRow = std::isfinite(fromRow)
        ? static_cast<int>(std::clamp(std::ceil((fromRow - sprite.origin.y()) * ratio), 0.0, double(all.height())))
        : 0;
    const QRect shown = all.adjusted(0, firstRow, 0, 0);
    if (shown.isEmpty())
        return;
    const auto targetOf = [&](const QRect& part) {
        return QRectF(sprite.origin + QPointF(part.topLeft()) / ratio, QSizeF(part.size()) / ratio);
    };
    if (sprite.inked.empty() || ratio != std::round(ratio))
    {
        drawUnscaled(painter, targetOf(shown), sprite.image, QRectF(shown));
        return;
    }
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& inked : sprite.inked)
    {
        const QRect part = inked & shown;
        if (!part.isEmpty())
            painter.drawImage(targetOf(part), sprite.image, QRectF(part));
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

namespace R = NoteHighwayRules;

constexpr int laneCount = 8;
constexpr double quarterLane = NoteHighwayGeometry::laneWidth / 4; // 11.09375
constexpr double textOffset = 100;
constexpr double mirrorBase = 900;

const QColor floorColour { 0xFFF6F6F6 };
const QColor oddBlock = QColor::fromRgba(0xCCE9E9E9);
const QColor evenBlock = QColor::fromRgba(0xCCFFFFFF);
const QColor barLine = QColor::fromRgba(0xCC8F8F8F);
const QColor laneString { 0xFFFCFCFC };
const QColor padFill { 0xFFEFEFEF };
const QColor padGlow { 0xFF2F8400 };
const QColor crossColour { 0xFFF8F8F8 };

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(std::clamp(alpha, 0, 255));
    return colour;
}

bool isSoft(const Midi& note) { return note.velocity <= 79; }
bool isHard(const Midi& note) { return note.velocity >= 111; }

double laneParameter(int lane) { return lane / 8.0 * 2 - 1; }

QFont overlayFont(Theme::TextRole role)
{
    const TextStyle& style = Theme::text(role);
    return style.withSize(style.size + 44).font();
}

const QColor overlayTextColour = QColor::fromRgba(0x40696969);

// The matrix that mirrors y about the text's base and moves it to X, so that a text lies upright for the
// player once the projection has turned the highway over.
QTransform mirrored(double x, double base) { return QTransform(1, 0, 0, -1, x, base); }

// The view-space rectangle a flat stroke occupies: a line along x or y of the given width.
QRectF strokeRect(QPointF a, QPointF b, double width)
{
    if (a.x() == b.x())
        return QRectF(QPointF(a.x() - width / 2, std::min(a.y(), b.y())), QPointF(a.x() + width / 2, std::max(a.y(), b.y())));
    return QRectF(QPointF(std::min(a.x(), b.x()), a.y() - width / 2), QPointF(std::max(a.x(), b.x()), a.y() + width / 2));
}

// The part of a convex outline between two rows: the same pixels as the outline under a clip of those rows,
// without rasterising the whole outline to fill a few of them.
QPolygonF withinRows(const QPolygonF& outline, double top, double bottom)
{
    const auto cut = [](const QPolygonF& shape, double row, bool keepBelow) {
        QPolygonF kept;
        const auto inside = [&](QPointF p) { return keepBelow ? p.y() >= row : p.y() <= row; };
        for (qsizetype i = 0; i < shape.size(); ++i)
        {
            const QPointF a = shape[i];
            const QPointF b = shape[(i + 1) % shape.size()];
            if (inside(a))
                kept << a;
            if (inside(a) != inside(b))
            {
                const double t = (row - a.y()) / (b.y() - a.y());
                kept << QPointF(a.x() + t * (b.x() - a.x()), row);
            }
        }
        return kept;
    };
    return cut(cut(outline, top, true), bottom, false);
}

// A cleared sprite of the device pixels given, shown at the origin and size in points.
NoteHighwayCache::Sprite clearedSprite(QPointF origin, QSizeF size, QSize pixels, qreal ratio)
{
    NoteHighwayCache::Sprite sprite;
    sprite.origin = origin;
    sprite.size = size;
    sprite.image = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    sprite.image.setDevicePixelRatio(ratio);
    sprite.image.fill(Qt::transparent);
    return sprite;
}

// A cleared sprite covering the view pixels, at the frame's pixel ratio.
NoteHighwayCache::Sprite blankViewSprite(const QRect& pixels, qreal ratio)
{
    return clearedSprite(pixels.topLeft(), pixels.size(), (QSizeF(pixels.size()) * ratio).toSize(), ratio);
}

// A cleared sprite over the area, its corner on a whole pixel of a device of the ratio.
NoteHighwayCache::Sprite blankSpriteAt(const QRectF& area, qreal ratio)
{
    const QRect pixels = QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect();
    return clearedSprite(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio, pixels.size(), ratio);
}

// The alpha a fading picture is made with: the nearest step of 8, too small a step to see, so that what fades
// out at the far end does not need new pictures in every frame.
int pictureAlphaOf(int alpha) { return alpha >= 252 ? 255 : (alpha + 4) / 8 * 8; }

// What moves along the band (heads, chord lines) is made once for each of these steps of depth as the view
// shows it, then copied pixel for pixel: a filtered or rasterised copy of each of them in every frame costs
// most of a frame. Between two steps a shape grows by well under a pixel.
constexpr int viewSteps = 80;

// Bands of rows for the inked parts of pictures of thin slanting lines: narrow bands leave few clear pixels.
constexpr int thinRows = 8;

} // namespace

// Facts of one frame shared by its steps.
struct NoteHighwayPainter::Frame
{
    NoteHighwayGeometry g;
    double countInOffset = 0; // C
    qreal ratio = 1;
    NoteHighwayCache* cache = nullptr;
    std::vector<double> completedTimes;            // matched note times of completed hits, sorted
    std::array<const HighwayHit*, laneCount> newestRunning {}; // per lane
    // The view transform the painter was given (the projection, or a plain one when painted flat). Small
    // shapes are drawn through its local affine approximation and long ones as projected outlines, so that
    // no pixel pays for a perspective lookup.
    QTransform base;
    bool projective = false;
    QRectF viewBounds; // the device's area in view coordinates

    QPointF toView(QPointF p) const { return base.map(p); }
    // The affine map that agrees with the view transform at p and its slopes there.
    QTransform affineAt(QPointF p) const
    {
        if (!projective)
            return base;
        constexpr double h = 0.25;
        const QPointF q = base.map(p);
        const QPointF jx = (base.map(p + QPointF(h, 0)) - base.map(p - QPointF(h, 0))) / (2 * h);
        const QPointF jy = (base.map(p + QPointF(0, h)) - base.map(p - QPointF(0, h))) / (2 * h);
        return QTransform(jx.x(), jx.y(), jy.x(), jy.y(), q.x() - jx.x() * p.x() - jy.x() * p.y(),
            q.y() - jx.y() * p.x() - jy.y() * p.y());
    }
    // A flat rectangle as its outline in view coordinates (straight edges stay straight in a projection).
    QPolygonF toView(const QRectF& r) const
    {
        return QPolygonF({ toView(r.topLeft()), toView(r.topRight()), toView(r.bottomRight()), toView(r.bottomLeft()) });
    }
    // A flat linear gradient from a to b, laid between their images.
    QLinearGradient gradient(QPointF a, QPointF b) const { return QLinearGradient(toView(a), toView(b)); }

    // The view a picture made through it was made for.
    NoteHighwayCache::Key viewKey() const
    {
        return { base.m11(), base.m12(), base.m13(), base.m21(), base.m22(), base.m23(), base.m31(), base.m32(),
            base.m33(), ratio, g.width, g.height, 0, 0 };
    }
    long long viewStepOf(double y) const { return std::llround(y / g.height * viewSteps); }
    double yOfViewStep(long long step) const { return static_cast<double>(step) * g.height / viewSteps; }
    // A picture made at a step of depth, where its anchor lay at `anchorAtStep`, moved to the whole pixel
    // nearest to where the anchor lies now.
    void drawMoved(QPainter& painter, const NoteHighwayCache::Sprite& shown, QPointF anchorAtStep, QPointF anchor) const
    {
        const QPointF moved = toView(anchor) - toView(anchorAtStep);
        const QPointF whole(std::round(moved.x() * ratio) / ratio, std::round(moved.y() * ratio) / ratio);
        painter.setTransform(QTransform());
        drawUnscaled(painter, QRectF(shown.origin + whole, shown.size), shown.image);
        painter.setTransform(base);
    }

    bool isPlayed(double timestamp) const
    {
        return std::binary_search(completedTimes.begin(), completedTimes.end(), timestamp);
    }

    // A cleared sprite over the whole view pixels the area covers, kept within the view; `pixels` is set to them.
    NoteHighwayCache::Sprite blankSpriteOver(QRectF area, QRect& pixels) const
    {
        if (!viewBounds.isEmpty())
            area = area.intersected(viewBounds);
        pixels = area.toAlignedRect();
        return blankViewSprite(pixels, ratio);
    }
};

NoteHighwayPainter::NoteHighwayPainter(NoteHighwayInputs inputs) : in(std::move(inputs)) {}

double NoteHighwayPainter::beatsOf(double seconds) const { return in.secondsToBeats ? in.secondsToBeats(seconds) : 0; }

double NoteHighwayPainter::bpmAt(double seconds) const
{
    const double bpm = in.getCurrentSongBpm ? in.getCurrentSongBpm(seconds) : 120;
    return bpm > 0 && std::isfinite(bpm) ? bpm : 120;
}

bool NoteHighwayPainter::shouldRepaint(const NoteHighwayPainter& old) const
{
    if (old.in.seconds != in.seconds)
        return true;
    // While the display time stands (pause, song end, a stop at a note) flashes and ghosts still fade.
    for (const HighwayHit& hit : in.noteHits)
        if (hit.animationRunning)
            return true;
    // The old frame's lists may be gone by now: only their identity and length are compared. Another list
    // object counts as changed.
    return in.noteHitsIdentity == nullptr || in.noteHitsIdentity != old.in.noteHitsIdentity
        || in.noteHits.size() != old.in.noteHits.size();
}

NoteHighwayPainter::Frame NoteHighwayPainter::stillFrame(const QTransform& view, QSizeF viewSize, qreal ratio, QSizeF size) const
{
    Frame frame;
    frame.g = NoteHighwayGeometry::of(size, beatsOf(in.seconds));
    frame.ratio = ratio;
    frame.base = view;
    frame.projective = view.type() == QTransform::TxProject;
    frame.viewBounds = QRectF(QPointF(0, 0), viewSize);
    return frame;
}

void NoteHighwayPainter::paint(QPainter& painter, QSizeF size) const
{
    const QPaintDevice* device = painter.device();
    const qreal ratio = device != nullptr ? device->devicePixelRatioF() : 1.0;
    const QSizeF viewSize = device != nullptr ? QSizeF(device->width() / ratio, device->height() / ratio) : QSizeF(0, 0);
    Frame frame = stillFrame(painter.transform(), viewSize, ratio, size);
    if (in.countdownIndex)
        frame.countInOffset = (beatsOf(in.songTime) - beatsOf(in.seconds)) * frame.g.pixelsPerBeat;
    NoteHighwayCache ownCache;
    frame.cache = in.cache != nullptr ? in.cache : &ownCache;

    for (const HighwayHit& hit : in.noteHits)
    {
        if (hit.animationCompleted && hit.midi)
            frame.completedTimes.push_back(hit.midi->timestamp);
        if (hit.animationRunning && hit.position >= 0 && hit.position < laneCount)
            frame.newestRunning[static_cast<size_t>(hit.position)] = &hit; // later entries are newer
    }
    std::sort(frame.completedTimes.begin(), frame.completedTimes.end());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintBackdrop(painter, frame);
    paintLayer(painter, frame);
    paintLanes(painter, frame);
    paintStreak(painter, frame);
    paintTempo(painter, frame);
    paintCountIn(painter, frame);
    paintOpenHiHatLines(painter, frame);
    paintPads(painter, frame);
    paintNotesAndChords(painter, frame);
    painter.restore();
}

qint64 NoteHighwayPainter::paintBackdrop(QPainter& painter, const QTransform& view, QSizeF viewSize, qreal ratio, QSizeF size) const
{
    Frame frame = stillFrame(view, viewSize, ratio, size);
    NoteHighwayCache ownCache;
    frame.cache = in.cache != nullptr ? in.cache : &ownCache;
    const NoteHighwayCache::Sprite& picture = backdrop(frame);
    drawSprite(painter, picture, ratio);
    return picture.image.cacheKey();
}

const NoteHighwayCache::Sprite& NoteHighwayPainter::backdrop(const Frame& frame) const
{
    // The band's shadow and the floor below the hit line stand still while the highway plays: drawn once
    // through the view transform, then copied.
    const NoteHighwayGeometry& g = frame.g;
    const double nearest = std::max(-g.height, in.nearClipY.value_or(-g.height));
    const QTransform& t = frame.base;
    const NoteHighwayCache::Key key { t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33(),
        g.width, g.height, nearest, frame.ratio, frame.viewBounds.width() * 1e5 + frame.viewBounds.height() };
    return frame.cache->viewSprite(0, key, [&] {
        const QRectF band(g.left, std::max(0.0, nearest), NoteHighwayGeometry::bandWidth, g.height - 50 + g.hitLine - std::max(0.0, nearest));
        const QRectF floor(QPointF(g.left, nearest), QPointF(g.left + NoteHighwayGeometry::bandWidth, g.hitLine));
        QRectF area = frame.toView(band.adjusted(-30, -30, 30, 30).united(floor)).boundingRect();
        QRect pixels;
        NoteHighwayCache::Sprite sprite = frame.blankSpriteOver(area, pixels);
        QPainter p(&sprite.image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setTransform(t * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        // A black shadow of elevation 10 under the band.
        QPainterPath shape;
        shape.addRect(band);
        BoxShadow { QColor(0, 0, 0, 64), QPointF(0, 5), 10 }.paint(p, shape);
        if (nearest < g.hitLine)
            p.fillRect(floor, floorColour);
        return sprite;
    });
}

void NoteHighwayPainter::paintBackdrop(QPainter& painter, const Frame& frame) const
{
    const NoteHighwayCache::Sprite& picture = backdrop(frame);
    if (in.backdropBeneath != 0 && picture.image.cacheKey() == in.backdropBeneath)
        return;
    painter.setTransform(QTransform());
    drawSprite(painter, picture, frame.ratio);
    painter.setTransform(frame.base);
}

void NoteHighwayPainter::paintLayer(QPainter& painter, const Frame& frame) const
{
    const NoteHighwayGeometry& g = frame.g;
    if (g.height <= 0)
        return;
    const QRectF band(QPointF(g.left, g.hitLine), QPointF(g.left + NoteHighwayGeometry::bandWidth, g.farEnd()));
    // The layer covers the band as the view shows it.
    QRectF area = frame.toView(band).boundingRect().adjusted(-2, -2, 2, 2);
    if (!frame.viewBounds.isEmpty())
        area = area.intersected(frame.viewBounds);
    if (area.toAlignedRect().isEmpty())
        return;

    const auto paintBlocksAndBars = [&](QPainter& p) {
        // Beat blocks of one time-signature denominator each, counted from the song's beat 0.
        const int unit = in.beatUnit > 0 ? in.beatUnit : 4;
        const double block = g.pixelsPerBeat * 4 / unit;
        if (block > 0 && std::isfinite(g.scroll))
        {
            for (int p0 = unit + 4; p0 >= 0; --p0)
            {
                const long long k = R::blockIndex(g.scroll, block, p0);
                const double top = k * block - g.scroll + g.hitLine;
                const double bottom = g.clampY(top + block);
                if (!(bottom > g.hitLine))
                    continue;
                p.fillRect(QRectF(QPointF(g.left, g.clampY(top)), QPointF(g.left + band.width(), bottom)),
                    R::isOddBlock(k) ? oddBlock : evenBlock);
            }
        }

        // Bar lines, found by the first bar at or beyond the hit line.
        const auto yOf = [&](double t) { return g.yOfBeats(beatsOf(t)); };
        auto bar = std::partition_point(in.barTimestamps.begin(), in.barTimestamps.end(),
            [&](double t) { return yOf(t) < g.hitLine; });
        for (; bar != in.barTimestamps.end(); ++bar)
        {
            const double y = yOf(*bar);
            if (!std::isfinite(y))
                continue;
            if (y >= g.farEnd())
                break;
            if (y >= g.hitLine)
                p.fillRect(strokeRect(QPointF(g.left, y), QPointF(g.left + band.width(), y), 3), barLine);
        }
    };

    // The far end erases the blocks and bars over the last quarter of the fade. Only the rows that reach into
    // it need the offscreen layer; the nearer rows take the blocks straight, which draws the same without a
    // band-sized layer to clear and copy in every frame. The split runs along whole pixel rows, so it is made
    // only where whole points are whole pixels.
    const double fadeTop = g.farEnd() - g.fadeLength / 4;
    const double fadeRow = frame.toView(QPointF(g.bandCentre(), fadeTop)).y();
    const double farRow = frame.toView(QPointF(g.bandCentre(), g.farEnd())).y();
    double split = area.bottom(); // everything through the layer unless the far end lies above the fade's start
    if (farRow < fadeRow && std::isfinite(fadeRow) && frame.ratio == std::round(frame.ratio))
        split = std::clamp(std::ceil(fadeRow), std::floor(area.top()), std::ceil(area.bottom()));

    if (split < area.bottom())
    {
        const QRect nearPixels = QRectF(QPointF(area.left(), split), area.bottomRight()).toAlignedRect();
        painter.save();
        painter.setTransform(QTransform());
        painter.setClipRect(nearPixels, Qt::IntersectClip);
        painter.setTransform(frame.base);
        paintBlocksAndBars(painter);
        painter.restore();
    }

    if (!(split > area.top()))
        return;
    const QRect pixels = QRectF(area.topLeft(), QPointF(area.right(), split)).toAlignedRect();
    QImage& layer = frame.cache->layer((QSizeF(pixels.size()) * frame.ratio).toSize(), frame.ratio);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(frame.base * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        paintBlocksAndBars(p);
        QLinearGradient erase(0, fadeTop, 0, g.farEnd());
        const QColor tone = in.appearanceType == AppearanceType::dark ? QColor(Qt::black) : QColor(0xFFEFEFEF);
        erase.setColorAt(0, withAlpha(tone, 0));
        erase.setColorAt(1, tone);
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.fillRect(QRectF(QPointF(g.left, fadeTop), QPointF(g.left + band.width(), g.farEnd())), erase);
    }
    painter.setTransform(QTransform());
    drawUnscaled(painter, QRectF(pixels), layer, QRectF(QPointF(0, 0), QSizeF(pixels.size()) * frame.ratio));
    painter.setTransform(frame.base);
}

void NoteHighwayPainter::paintLanes(QPainter& painter, const Frame& frame) const
{
    const NoteHighwayGeometry& g = frame.g;
    // The near-white strings of the lanes, fading out towards the far end, stand still: drawn once.
    const QTransform& t = frame.base;
    const NoteHighwayCache::Key key { t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33(),
        g.width, g.height, frame.ratio, 0, 0 };
    const auto& strings = frame.cache->viewSprite(9, key, [&] {
        const QRectF band(QPointF(g.left, g.hitLine), QPointF(g.left + NoteHighwayGeometry::bandWidth, g.farEnd()));
        QRectF area = frame.toView(band).boundingRect().adjusted(-2, -2, 2, 2);
        QRect pixels;
        NoteHighwayCache::Sprite sprite = frame.blankSpriteOver(area, pixels);
        QPainter p(&sprite.image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-pixels.topLeft());
        p.setPen(Qt::NoPen);
        for (int lane = 0; lane < laneCount; ++lane)
        {
            const double x = g.laneCentre(lane);
            QLinearGradient gradient = frame.gradient(QPointF(x, g.farEnd()), QPointF(x, g.farEnd() - g.fadeLength));
            gradient.setColorAt(0, QColor::fromRgba(0x00FFFFFF));
            gradient.setColorAt(1, laneString);
            p.setBrush(gradient);
            p.drawPolygon(frame.toView(strokeRect(QPointF(x, g.hitLine), QPointF(x, g.farEnd()), 2)));
        }
        return sprite;
    }, 0, thinRows);
    painter.setTransform(QTransform());
    drawSprite(painter, strings, frame.ratio);
    painter.setPen(Qt::NoPen);
    for (int lane = 0; lane < laneCount; ++lane)
    {
        const double x = g.laneCentre(lane);

        const HighwayHit* hit = frame.newestRunning[static_cast<size_t>(lane)];
        if (hit == nullptr)
            continue;
        const double reach = hit->timingAccuracy == TimingAccuracy::perfect ? 0.5
            : hit->timingAccuracy == TimingAccuracy::early || hit->timingAccuracy == TimingAccuracy::late ? 0.1
                                                                                                            : 0;
        const QColor colour = reach > 0 ? hit->color : NoteHighwayColors::missRed;
        const double length = g.height * reach * (1 - hit->animationValue);
        if (length <= 0 || colour.alpha() == 0)
            continue;
        painter.setBrush(colour);
        const QPolygonF flash = frame.toView(strokeRect(QPointF(x, g.hitLine), QPointF(x, g.hitLine + length), 1.5));
        const double hitRow = frame.toView(QPointF(x, g.hitLine)).y();
        const double tipRow = frame.toView(QPointF(x, g.hitLine + length)).y();
        if (!(tipRow < hitRow) || frame.ratio != std::round(frame.ratio))
        {
            painter.drawPolygon(flash);
            continue;
        }
        // A long flash is copied from a picture of its whole reach, cut at the first pixel row it covers to its
        // end; only that row, where the flash ends, is filled in the frame.
        const double longest = g.height * 0.5;
        const NoteHighwayCache::Key key { t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(),
            t.m33(), g.width, g.height, frame.ratio, static_cast<double>(colour.rgba()), 0 };
        const auto& line = frame.cache->viewSprite(12 + lane, key, [&] {
            const QPolygonF whole = frame.toView(strokeRect(QPointF(x, g.hitLine), QPointF(x, g.hitLine + longest), 1.5));
            const QRect pixels = whole.boundingRect().toAlignedRect();
            NoteHighwayCache::Sprite sprite = blankViewSprite(pixels, frame.ratio);
            QPainter p(&sprite.image);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(-pixels.topLeft());
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawPolygon(whole);
            return sprite;
        }, colour.rgba(), thinRows); // a lane's hits alternate between the colours of its drums
        const double covered = std::ceil(tipRow);
        drawSprite(painter, line, frame.ratio, covered);
        if (covered > tipRow)
            painter.drawPolygon(withinRows(flash, std::floor(tipRow), covered));
    }
    painter.setTransform(frame.base);
}

void NoteHighwayPainter::paintStreak(QPainter& painter, const Frame& frame) const
{
    if (in.streak <= 5 || in.guidedTempoFactor || in.tempoChangeBpm)
        return;
    const NoteHighwayGeometry& g = frame.g;
    const auto& label = frame.cache->text(NoteHighwayCache::TextKind::streakLabel, 0, in.streakLabel, frame.ratio,
        overlayFont(Theme::TextRole::headlineMedium), overlayTextColour, [&] { return in.streakLabel; });
    const auto& number = frame.cache->text(NoteHighwayCache::TextKind::streakNumber, in.streak, {}, frame.ratio,
        overlayFont(Theme::TextRole::displaySmall), overlayTextColour, [&] { return QString::number(in.streak); });

    // Each text lies on the band as the view shows it: projected once into a picture of its own, then copied
    // in every frame until the streak changes.
    const QTransform& t = frame.base;
    const auto projected = [&](int slot, const NoteHighwayCache::Sprite& text, double base, long long value) -> const NoteHighwayCache::Sprite& {
        const QTransform placed = mirrored(g.bandCentre() - text.size.width() / 2, base) * t;
        const NoteHighwayCache::Key key { t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33(),
            g.width, frame.ratio, text.size.width() * 1e4 + text.size.height(),
            frame.viewBounds.width() * 1e5 + frame.viewBounds.height(), static_cast<double>(value) };
        return frame.cache->viewSprite(slot, key, [&] {
            const QRectF target(QPointF(0, textOffset), text.size);
            QRect pixels;
            NoteHighwayCache::Sprite sprite = frame.blankSpriteOver(placed.mapRect(target).adjusted(-1, -1, 1, 1), pixels);
            QPainter p(&sprite.image);
            p.setRenderHints(painter.renderHints());
            p.setTransform(placed * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
            p.drawImage(target, text.image);
            return sprite;
        });
    };
    const auto& shownLabel = projected(20, label, mirrorBase, static_cast<long long>(qHash(in.streakLabel) % 1000003));
    const auto& shownNumber = projected(21, number, mirrorBase - label.size.height(), in.streak);
    painter.setTransform(QTransform());
    drawSprite(painter, shownLabel, frame.ratio);
    drawSprite(painter, shownNumber, frame.ratio);
    painter.setTransform(t);
}

void NoteHighwayPainter::paintTempo(QPainter& painter, const Frame& frame) const
{
    if (!in.tempoChangeBpm && !in.guidedTempoFactor)
        return;
    const NoteHighwayGeometry& g = frame.g;
    const QFont font = overlayFont(Theme::TextRole::headlineMedium);
    const NoteHighwayCache::Sprite* text = nullptr;
    if (in.tempoChangeBpm)
    {
        const long long bpm = std::llround(*in.tempoChangeBpm);
        text = &frame.cache->text(NoteHighwayCache::TextKind::bpm, bpm, {}, frame.ratio, font, overlayTextColour,
            [&] { return QString::number(bpm) + QStringLiteral(" BPM"); });
    }
    else
    {
        const double factor = *in.guidedTempoFactor;
        text = &frame.cache->text(NoteHighwayCache::TextKind::percent, std::llround(factor * 1e6), in.languageCode,
            frame.ratio, font, overlayTextColour, [&] { return LocaleFormats::percent(factor, QLocale(in.languageCode)); });
    }
    const double x = g.bandCentre() - text->size.width() / 2;
    const QTransform base = painter.transform();
    if (in.tempoChangeImage != nullptr && !in.tempoChangeImage->isNull())
    {
        painter.setTransform(mirrored(x - 42, mirrorBase) * base);
        painter.drawImage(QRectF(0, textOffset, 64, 64), *in.tempoChangeImage);
    }
    painter.setTransform(mirrored(x + 32, mirrorBase) * base);
    painter.drawImage(QRectF(QPointF(0, textOffset), text->size), text->image);
    painter.setTransform(base);
}

void NoteHighwayPainter::paintCountIn(QPainter& painter, const Frame& frame) const
{
    if (in.countdownImages.size() != 4 || !in.countdownIndex || *in.countdownIndex < 0 || *in.countdownIndex > 3)
        return;
    const QImage& image = in.countdownImages[static_cast<size_t>(*in.countdownIndex)];
    if (image.isNull())
        return;
    const NoteHighwayGeometry& g = frame.g;
    const int alpha = R::countInAlpha(in.songTime, in.seconds, bpmAt(in.songTime), in.beatUnit);
    const QSizeF size = image.deviceIndependentSize();
    painter.save();
    painter.setOpacity(alpha / 255.0);
    painter.drawImage(QRectF(QPointF(g.bandCentre() - size.width() / 2, g.hitLine + 150), size), image);
    painter.restore();
}

void NoteHighwayPainter::paintOpenHiHatLines(QPainter& painter, const Frame& frame) const
{
    const NoteHighwayGeometry& g = frame.g;
    const double infinity = std::numeric_limits<double>::infinity();
    const double sectionStart = in.section ? in.section->timestamp : -infinity;
    const double sectionEnd = in.section ? in.section->timestamp + in.section->duration : infinity;
    const double x = g.laneCentre(1);
    const int passes = in.section ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
    {
        const double shift = pass * (in.section ? in.section->duration : 0);
        // From the latest note back: the closing pedal of an open hi-hat is the earliest pedal after it.
        double nearestPedal = infinity;
        double nextPedal = infinity;
        for (auto note = in.notes.rbegin(); note != in.notes.rend(); ++note)
        {
            if (note->note <= 29)
                continue;
            if (note->note == 44)
            {
                if (note->timestamp != nearestPedal)
                {
                    nextPedal = nearestPedal;
                    nearestPedal = note->timestamp;
                }
                continue;
            }
            if (note->note != 46)
                continue;
            if (in.section && !(note->timestamp >= sectionStart - 0.000001 && note->timestamp < sectionEnd + 0.000001))
                continue;
            const double start = note->timestamp;
            if (!(g.yOfBeats(beatsOf(start + shift)) < g.farEnd()))
                continue;
            const double pedal = nearestPedal > start ? nearestPedal : nextPedal;
            if (!std::isfinite(pedal))
                continue;
            if (in.section && ((start < sectionStart && pedal < sectionStart) || (start > sectionEnd && pedal > sectionEnd)))
                continue;
            const auto times = R::lineTimes(start, pedal, shift, sectionStart, sectionEnd);
            if (!times)
                continue;
            const auto span = R::clampedLineSpan(g, frame.countInOffset, g.yOfBeats(beatsOf(times->from)),
                g.yOfBeats(beatsOf(times->to)));
            if (!span)
                continue;
            QLinearGradient fade = frame.gradient(QPointF(x, span->nearY), QPointF(x, span->farY));
            fade.setColorAt(0, NoteHighwayColors::openHiHat);
            fade.setColorAt(1, withAlpha(NoteHighwayColors::openHiHat, span->farAlpha));
            painter.setTransform(QTransform());
            painter.setPen(Qt::NoPen);
            painter.setBrush(fade);
            painter.drawPolygon(frame.toView(strokeRect(QPointF(x, span->nearY), QPointF(x, span->farY), 4)));
            painter.setTransform(frame.base);
        }
    }
}

void NoteHighwayPainter::paintPads(QPainter& painter, const Frame& frame) const
{
    const NoteHighwayGeometry& g = frame.g;
    constexpr double padWidth = NoteHighwayGeometry::noteWidth - 0.3;
    constexpr double padHeight = NoteHighwayGeometry::noteHeight - 3;
    const auto padOf = [&](int lane) {
        const double x = g.laneCentre(lane);
        return QRectF(x - padWidth / 2, g.hitLine + 1 - padHeight / 2, padWidth, padHeight);
    };
    if (in.stopAtNote)
    {
        for (int lane = 0; lane < laneCount; ++lane)
        {
            const QRectF pad = padOf(lane);
            // Twenty rings of fading green and the green pad under a pale cover: made once per pad and view.
            const QTransform t = frame.affineAt(pad.center());
            const NoteHighwayCache::Key key { t.m11(), t.m12(), t.m21(), t.m22(), t.m31(), t.m32(), frame.ratio,
                pad.x(), pad.y(), 0, 0, 0, 0, 0 };
            const auto& glow = frame.cache->viewSprite(1 + lane, key, [&] {
                const QRect pixels = t.mapRect(pad.adjusted(-4, -4, 4, 4)).toAlignedRect();
                NoteHighwayCache::Sprite sprite = blankViewSprite(pixels, frame.ratio);
                QPainter p(&sprite.image);
                p.setRenderHint(QPainter::Antialiasing);
                p.setTransform(t * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
                for (int n = 0; n < 20; ++n)
                {
                    const double grow = n / 7.0;
                    p.setPen(QPen(withAlpha(padGlow, 255 - n * 255 / 20), 0));
                    p.drawEllipse(pad.adjusted(-grow, -grow, grow, grow));
                }
                p.setPen(Qt::NoPen);
                p.setBrush(padGlow);
                p.drawEllipse(pad);
                p.setBrush(withAlpha(padFill, 200));
                p.drawEllipse(pad);
                return sprite;
            });
            painter.setTransform(QTransform());
            drawSprite(painter, glow, frame.ratio);
        }
    }
    else
    {
        // The pale pads and their rings stand still: each is drawn once per view into a picture of all eight.
        // The rings are laid over what lies under them in every frame, as the blocks move below.
        const QTransform& t = frame.base;
        const auto padsPicture = [&](bool rings) {
            QRectF area;
            for (int lane = 0; lane < laneCount; ++lane)
                area |= frame.affineAt(padOf(lane).center()).mapRect(padOf(lane).adjusted(-3, -3, 3, 3));
            QRect pixels;
            NoteHighwayCache::Sprite sprite = frame.blankSpriteOver(area, pixels);
            QPainter p(&sprite.image);
            p.setRenderHint(QPainter::Antialiasing);
            for (int lane = 0; lane < laneCount; ++lane)
            {
                const QRectF pad = padOf(lane);
                p.setTransform(frame.affineAt(pad.center()) * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
                if (rings)
                {
                    p.setBrush(Qt::NoBrush);
                    p.setPen(QPen(laneString, 2));
                    p.drawEllipse(pad.adjusted(-0.9, -0.9, 0.9, 0.9));
                }
                else
                {
                    p.setPen(Qt::NoPen);
                    p.setBrush(padFill);
                    p.drawEllipse(pad);
                }
            }
            return sprite;
        };
        const NoteHighwayCache::Key key { t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33(),
            g.width, g.height, frame.ratio, frame.viewBounds.width() * 1e5 + frame.viewBounds.height(), 0 };
        const auto& pads = frame.cache->viewSprite(10, key, [&] { return padsPicture(false); });
        // Laid over in a mode the raster engine works out pixel by pixel: copied by thin bands of the rings only.
        const auto& rings = frame.cache->viewSprite(11, key, [&] { return padsPicture(true); }, 0, 4);
        painter.setTransform(QTransform());
        drawSprite(painter, pads, frame.ratio);
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Overlay);
        drawSprite(painter, rings, frame.ratio);
        painter.restore();
    }

    // The flashes of the lanes' newest hits, over the pads. Each stands in its lane's place and is made once
    // for each of 40 steps of its fading, for its colours.
    constexpr int flashSteps = 40;
    for (int lane = 0; lane < laneCount; ++lane)
    {
        const double x = g.laneCentre(lane);
        const HighwayHit* hit = frame.newestRunning[static_cast<size_t>(lane)];
        if (hit == nullptr)
            continue;
        const long long step = std::llround(std::clamp(hit->animationValue, 0.0, 1.0) * flashSteps);
        const double v = static_cast<double>(step) / flashSteps;
        const TimingAccuracy accuracy = hit->timingAccuracy;
        const bool judgedOnTime = accuracy == TimingAccuracy::early || accuracy == TimingAccuracy::perfect
            || accuracy == TimingAccuracy::late;
        const QColor colour = judgedOnTime ? hit->color : NoteHighwayColors::missRed;
        const int fading = static_cast<int>(255 * (1 - v));
        double shift = 0;
        if (accuracy == TimingAccuracy::early)
            shift = quarterLane;
        else if (accuracy == TimingAccuracy::late && !hit->playedWhileStopped)
            shift = -quarterLane;
        QSizeF size(NoteHighwayGeometry::noteWidth, NoteHighwayGeometry::noteHeight);
        if (accuracy == TimingAccuracy::perfect)
            size += QSizeF(5 * (1 - v), 5 * (1 - v));
        const int alpha = v < 0.25 ? 255 : static_cast<int>(255 * (1 - (v - 0.25) / 0.75));
        const std::optional<QColor> given = judgedOnTime ? std::nullopt : std::optional<QColor>(withAlpha(colour, fading));
        const auto [inner, outer] = notePaintColours(hit->midi, given, alpha, false, hit->color);

        const NoteHighwayCache::NoteKey key { lane, step * 64 + static_cast<int>(accuracy) * 2 + (shift != 0 ? 1 : 0),
            inner.rgba(), outer.rgba(), 0, std::llround(frame.ratio * 100) };
        const auto& flash = frame.cache->movingSprite(frame.viewKey(), NoteHighwayCache::Moving::flash, key, [&] {
            const QTransform placed = QTransform(0.95, 0, 0, 1, x, g.hitLine + shift) * frame.affineAt(QPointF(x, g.hitLine + shift));
            const QPainterPath outline = createNotePath(size.width(), size.height(), (g.hitLine + shift) / g.height,
                laneParameter(lane));
            NoteHighwayCache::Sprite sprite = blankSpriteAt(placed.mapRect(outline.boundingRect().adjusted(-8, -8, 8, 8)), frame.ratio);
            QPainter p(&sprite.image);
            p.setRenderHints(painter.renderHints());
            p.setTransform(placed * QTransform::fromTranslate(-sprite.origin.x(), -sprite.origin.y()));
            p.setPen(Qt::NoPen);
            p.setBrush(createNotePaint(hit->midi, given, alpha, size, false, hit->color));
            p.drawPath(outline);
            if (accuracy == TimingAccuracy::missed)
            {
                p.setPen(QPen(withAlpha(crossColour, fading), 1.5));
                p.drawLine(QPointF(-4.4375, -2.4375), QPointF(4.4375, 6.4375));
                p.drawLine(QPointF(4.4375, -2.4375), QPointF(-4.4375, 6.4375));
            }
            return sprite;
        });
        painter.setTransform(QTransform());
        drawUnscaled(painter, QRectF(flash.origin, flash.size), flash.image);
    }
    painter.setTransform(frame.base);
}

void NoteHighwayPainter::paintNotesAndChords(QPainter& painter, const Frame& frame) const
{
    const NoteHighwayGeometry& g = frame.g;
    std::optional<R::Section> section;
    if (in.section)
        section = R::Section { in.section->timestamp, in.section->duration };
    const R::TimeWindow window = R::visibleWindow(section, in.rewinding, in.songTime, bpmAt(in.songTime));
    const double loopBpmRatio = section ? bpmAt(section->start) / bpmAt(section->end()) : 1;

    auto first = in.notes.begin();
    if (!window.everything)
        first = std::partition_point(in.notes.begin(), in.notes.end(),
            [&](const Midi& note) { return note.timestamp < window.from; });
    auto last = first;
    while (last != in.notes.end() && (window.everything || last->timestamp <= window.to))
        ++last;

    // Notes of one drawing time, for the chord lines; notes of a time are neighbours in song order.
    struct Member
    {
        int lane;
        int note;
    };
    struct Chord
    {
        double time;      // where it is drawn
        double noteTime;  // its notes' own time
        int order;
        size_t pass;
        size_t first;
        size_t count;
    };
    std::array<std::vector<Member>, 2> members;
    std::array<std::vector<Chord>, 2> chords;
    int order = 0;
    const double lowest = g.hitLine + frame.countInOffset - 0.01;

    for (auto it = first; it != last; ++it)
    {
        const Midi& note = *it;
        if (note.note <= 29 || !window.contains(note.timestamp))
            continue;
        if (note.note == 44)
        {
            // A pedal under a closed hi-hat of the same moment is drawn by the hi-hat alone.
            bool covered = false;
            for (auto other = it; !covered && other != first && (other - 1)->timestamp == note.timestamp; --other)
                covered = (other - 1)->note == 42;
            for (auto other = it + 1; !covered && other != last && other->timestamp == note.timestamp; ++other)
                covered = other->note == 42;
            if (covered)
                continue;
        }
        const int lane = NoteHighwayColors::lane(note.note);
        const int passes = section ? 2 : 1;
        for (int pass = 0; pass < passes; ++pass)
        {
            const double time = pass == 0 ? note.timestamp : section->end() + (note.timestamp - section->start) * loopBpmRatio;
            auto& passChords = chords[static_cast<size_t>(pass)];
            auto& passMembers = members[static_cast<size_t>(pass)];
            if (passChords.empty() || passChords.back().time != time)
                passChords.push_back({ time, note.timestamp, order++, static_cast<size_t>(pass), passMembers.size(), 0 });
            passMembers.push_back({ lane, note.note });
            ++passChords.back().count;

            const double y = g.yOfBeats(beatsOf(time));
            if (!std::isfinite(y) || y < lowest || y >= g.farEnd())
                continue;
            const double c = g.clampY(y);
            int alpha = g.fadeAlpha(c);
            if (isSoft(note))
                alpha /= 2;
            const bool completed = in.greyPlayedNotes && frame.isPlayed(note.timestamp);
            drawNote(painter, frame, note, lane, c, alpha, y, completed);
        }
    }

    // Chord lines, in the order their times were first added.
    std::vector<const Chord*> ordered;
    for (auto& passChords : chords)
        for (const Chord& chord : passChords)
            if (chord.count >= 2)
                ordered.push_back(&chord);
    std::sort(ordered.begin(), ordered.end(), [](const Chord* a, const Chord* b) { return a->order < b->order; });
    for (const Chord* chord : ordered)
    {
        const size_t pass = chord->pass;
        const double y = g.yOfBeats(beatsOf(chord->time));
        if (!std::isfinite(y) || y < lowest || y >= g.farEnd())
            continue;
        const double c = g.clampY(y);
        const int alpha = pictureAlphaOf(g.fadeAlpha(c));
        const long long viewStep = frame.viewStepOf(c);
        const double stepY = frame.yOfViewStep(viewStep);
        auto begin = members[pass].begin() + static_cast<std::ptrdiff_t>(chord->first);
        auto end = begin + static_cast<std::ptrdiff_t>(chord->count);
        std::stable_sort(begin, end, [](const Member& a, const Member& b) { return a.lane < b.lane; });
        const bool completed = in.greyPlayedChords && frame.isPlayed(chord->noteTime);
        for (auto a = begin; a + 1 < end; ++a)
        {
            const auto b = a + 1;
            if (a->lane == b->lane)
                continue; // two heads of one lane overlap; no line joins them
            const double x1 = g.left + NoteHighwayGeometry::laneWidth * a->lane + 32.28125;
            const double x2 = g.left + NoteHighwayGeometry::laneWidth * b->lane + 12.09375;
            const double gap = NoteHighwayGeometry::laneWidth * (b->lane - a->lane);
            const QColor left = completed ? withAlpha(NoteHighwayColors::playedOuter, alpha)
                                          : withAlpha(NoteHighwayColors::noteColor(a->note), alpha);
            const QColor right = completed ? withAlpha(NoteHighwayColors::playedOuter, alpha)
                                           : withAlpha(NoteHighwayColors::noteColor(b->note), alpha);
            const NoteHighwayCache::NoteKey key { a->lane * laneCount + b->lane, viewStep, left.rgba(), right.rgba(), 0,
                std::llround(frame.ratio * 100) };
            const auto& shown = frame.cache->movingSprite(frame.viewKey(), NoteHighwayCache::Moving::chordLine, key, [&] {
                const QPolygonF outline = frame.toView(strokeRect(QPointF(x1, stepY), QPointF(x2, stepY), 4));
                NoteHighwayCache::Sprite sprite = blankSpriteAt(outline.boundingRect().adjusted(-1, -1, 1, 1), frame.ratio);
                QLinearGradient line = frame.gradient(QPointF(x1, stepY), QPointF(x2, stepY));
                line.setColorAt(quarterLane / gap, left);
                line.setColorAt((gap - quarterLane) / gap, right);
                line.setColorAt(0, left);
                line.setColorAt(1, right);
                QPainter p(&sprite.image);
                p.setRenderHint(QPainter::Antialiasing);
                p.translate(-sprite.origin);
                p.setPen(Qt::NoPen);
                p.setBrush(line);
                p.drawPolygon(outline);
                return sprite;
            });
            frame.drawMoved(painter, shown, QPointF((x1 + x2) / 2, stepY), QPointF((x1 + x2) / 2, c));
        }
    }
}

void NoteHighwayPainter::drawNote(QPainter& painter, const Frame& frame, const Midi& note, int lane, double clampedY,
    int alpha, double y, bool completed) const
{
    const NoteHighwayGeometry& g = frame.g;
    const double x = g.laneCentre(lane);
    // Where a head at a depth lies on the band, and how it is stretched there.
    const auto anchorAt = [&](double c) { return c + (1 - c / g.height) - 0.5; };
    const auto placedAt = [&](double c) {
        const double sy = (c / g.height * 2 + 1.4) / 2;
        const double ty = anchorAt(c);
        return QTransform(0.95, 0, 0, sy, x, ty) * frame.affineAt(QPointF(x, ty));
    };

    const double d = laneParameter(lane);
    const bool castsShadow = !completed && note.velocity >= 80 && alpha > 0;
    const QSizeF size(NoteHighwayGeometry::noteWidth, NoteHighwayGeometry::noteHeight);
    const int pictureAlpha = pictureAlphaOf(alpha);
    const auto [inner, outer] = notePaintColours(note, std::nullopt, pictureAlpha, completed, std::nullopt);
    // Depths in steps of 1/20 share one picture: the outline changes by a fraction of a point between them.
    const long long depthStep = std::llround(y / g.height * 20);
    const long long shadowKey = castsShadow ? pictureAlpha : -1;
    const long long ratioKey = std::llround(frame.ratio * 100);
    const auto headPicture = [&]() -> const NoteHighwayCache::Sprite& {
        const NoteHighwayCache::NoteKey key { lane, depthStep, inner.rgba(), outer.rgba(), shadowKey, ratioKey };
        return frame.cache->noteSprite(key, [&] {
            const double depth = depthStep / 20.0;
            const QPainterPath outline = createNotePath(size.width(), size.height(), depth, d);
            const QRectF area = outline.boundingRect().adjusted(-3, -3, 3, 4);
            constexpr double detail = 2; // pixels per point: the head is drawn larger than it shows
            NoteHighwayCache::Sprite sprite;
            sprite.origin = area.topLeft();
            sprite.size = area.size();
            sprite.image = QImage((area.size() * detail * frame.ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            sprite.image.fill(Qt::transparent);
            QPainter p(&sprite.image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.scale(detail * frame.ratio, detail * frame.ratio);
            p.translate(-area.topLeft());
            if (castsShadow)
            {
                const auto& shadow = frame.cache->shadow(depthStep * 8 + lane, detail * frame.ratio,
                    [&] { return outline; }, 1);
                p.setOpacity(pictureAlpha / 255.0);
                p.drawImage(QRectF(shadow.origin, shadow.size), shadow.image);
                p.setOpacity(1);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(createNotePaint(note, std::nullopt, pictureAlpha, size, completed, std::nullopt));
            p.drawPath(outline);
            return sprite;
        });
    };

    // The head as the view shows it at its step of depth.
    const long long viewStep = frame.viewStepOf(clampedY);
    const double stepY = frame.yOfViewStep(viewStep);
    const NoteHighwayCache::NoteKey shownKey { lane, viewStep * 4096 + depthStep + 2048, inner.rgba(), outer.rgba(),
        shadowKey, ratioKey };
    const auto& shown = frame.cache->movingSprite(frame.viewKey(), NoteHighwayCache::Moving::head, shownKey, [&] {
        const NoteHighwayCache::Sprite& head = headPicture();
        const QTransform placed = placedAt(stepY);
        NoteHighwayCache::Sprite sprite = blankSpriteAt(placed.mapRect(QRectF(head.origin, head.size)), frame.ratio);
        QPainter p(&sprite.image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setTransform(placed * QTransform::fromTranslate(-sprite.origin.x(), -sprite.origin.y()));
        p.drawImage(QRectF(head.origin, head.size), head.image);
        return sprite;
    });
    frame.drawMoved(painter, shown, QPointF(x, anchorAt(stepY)), QPointF(x, anchorAt(clampedY)));
}

QPainterPath NoteHighwayPainter::createNotePath(double w, double h, double e, double d)
{
    QPainterPath path;
    const QPointF start(-w / 2 - 0.5, -5 * e);
    path.moveTo(start);
    const double upper = w / 2 - 1 + 8 * e;
    arcToPoint(path, QPointF(0, -h / 2 + 1.6 + e), upper);
    arcToPoint(path, QPointF(w / 2 + 0.5, -5 * e), upper);
    arcToPoint(path, QPointF(4 * d, h / 2 + 2), (w + 1) / ((d + 1) * 0.3 + 1.8));
    arcToPoint(path, start, (w + 1) / (std::abs(d - 1) * 0.3 + 1.8));
    path.closeSubpath();
    return path;
}

std::pair<QColor, QColor> NoteHighwayPainter::notePaintColours(const std::optional<Midi>& note,
    std::optional<QColor> colour, int alpha, bool completedHit, std::optional<QColor> fallback)
{
    if (completedHit)
        return { NoteHighwayColors::playedInner, NoteHighwayColors::playedOuter };
    if (colour)
    {
        QColor inner = colour->toHsl();
        inner.setHslF(inner.hslHueF(), inner.hslSaturationF(), 0.8, inner.alphaF());
        return { inner.toRgb(), *colour };
    }
    if (!note)
        return { QColor(Qt::white), fallback.value_or(QColor(Qt::white)) };
    if (isHard(*note))
        return { NoteHighwayColors::hardInner, withAlpha(NoteHighwayColors::hardNoteColor(note->note), alpha) };
    return { QColor(Qt::white), withAlpha(NoteHighwayColors::noteColor(note->note), alpha) };
}

QBrush NoteHighwayPainter::createNotePaint(const std::optional<Midi>& note, std::optional<QColor> colour, int alpha,
    QSizeF size, bool completedHit, std::optional<QColor> fallback)
{
    const auto [inner, outer] = notePaintColours(note, colour, alpha, completedHit, fallback);
    const QPointF centre(-0.1 * size.width(), 0.25 * size.height());
    QRadialGradient gradient(centre, std::min(size.width(), size.height()) / 2);
    gradient.setColorAt(0, inner);
    gradient.setColorAt(1, outer);
    return QBrush(gradient);
}
