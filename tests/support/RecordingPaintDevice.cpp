/*
 * Turns what a QPainter draws into a list of Call records. The nested engine keeps a running Call,
 * `current`, whose state fields updateState() refreshes; a drawing callback copies it, adds the
 * geometry, image or text, and appends the copy to the device's `recorded`. Shapes funnel into
 * drawPath(), points into drawLines() and pixmaps into drawImage(), so few places write records.
 * The device's query methods filter that list by kind.
 */
#include "RecordingPaintDevice.h"

#include <QPaintEngine>
#include <QPixmap>
#include <QTextItem>

#include <array>

namespace tambrix::test {

namespace {

QPointF elementPoint(const QPainterPath& path, int index)
{
    const QPainterPath::Element element = path.elementAt(index);
    return QPointF(element.x, element.y);
}

} // namespace

// The last element is the true end even for a curve: a cubic takes three elements, two control
// points and then its end point. An empty path, as in image and text records, gives (0, 0).
QPointF RecordingPaintDevice::Call::deviceEndPoint() const
{
    const QPainterPath mapped = devicePath();
    return mapped.elementCount() == 0 ? QPointF() : elementPoint(mapped, mapped.elementCount() - 1);
}

QPointF RecordingPaintDevice::Call::deviceStartPoint() const
{
    const QPainterPath mapped = devicePath();
    return mapped.elementCount() == 0 ? QPointF() : elementPoint(mapped, 0);
}

class RecordingPaintDevice::Engine : public QPaintEngine
{
public:
    // Declaring all features keeps QPainter from emulating them, so shapes arrive in the painter's
    // own coordinates with the transform passed as state.
    explicit Engine(RecordingPaintDevice& device) : QPaintEngine(QPaintEngine::AllFeatures), device(device) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& changed) override
    {
        // Only the flagged fields carry news; the others keep what an earlier update left in
        // `current`.
        const QPaintEngine::DirtyFlags flags = changed.state();
        if (flags & DirtyPen)
            current.pen = changed.pen();
        if (flags & DirtyBrush)
            current.brush = changed.brush();
        if (flags & DirtyTransform)
            current.transform = changed.transform();
        if (flags & DirtyCompositionMode)
            current.blendMode = changed.compositionMode();
        if (flags & DirtyOpacity)
            current.opacity = changed.opacity();
        if (flags & DirtyFont)
            current.font = changed.font();
        if (flags & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled))
        {
            current.clipped = changed.isClipEnabled() && painter() != nullptr && painter()->hasClipping();
            // QPainter reports the clip in its logical coordinates, so it is mapped at once: x
            // from 0 to 10 set under a translation by 5 is kept as 5 to 15. A later transform
            // change alone does not recompute it, since a clip stays where it was on the device.
            current.clipPath = current.clipped ? painter()->transform().map(painter()->clipPath()) : QPainterPath();
        }
    }

    void drawPath(const QPainterPath& path) override
    {
        // Working on a copy freezes the state for this record and keeps the geometry out of
        // `current`, where it would leak into the next one.
        Call call = current;
        call.kind = Kind::path;
        call.path = path;
        device.recorded.push_back(std::move(call));
    }
    void drawRects(const QRectF* rects, int count) override
    {
        // One record per rectangle: three rectangles in one call give three path records.
        for (int i = 0; i < count; ++i)
        {
            QPainterPath path;
            path.addRect(rects[i]);
            drawPath(path);
        }
    }
    void drawRects(const QRect* rects, int count) override
    {
        // The temporary array lives until the end of the full expression, so its pointer holds for
        // the whole call.
        for (int i = 0; i < count; ++i)
            drawRects(std::array<QRectF, 1> { QRectF(rects[i]) }.data(), 1);
    }
    void drawEllipse(const QRectF& rect) override
    {
        QPainterPath path;
        path.addEllipse(rect);
        drawPath(path);
    }
    void drawEllipse(const QRect& rect) override { drawEllipse(QRectF(rect)); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        // Only a polyline stays open. Closing the triangle (0,0), (4,0), (0,3) adds a fourth
        // element at (0,0), so deviceEndPoint() then reports the start.
        if (mode != PolylineMode)
            path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        drawPath(path);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        QList<QPointF> converted;
        for (int i = 0; i < count; ++i)
            converted.append(QPointF(points[i]));
        drawPolygon(converted.constData(), count, mode);
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
        {
            Call call = current;
            call.kind = Kind::line;
            call.line = lines[i];
            // The path repeats the line so that devicePath() and the start and end points work for
            // lines too.
            call.path.moveTo(lines[i].p1());
            call.path.lineTo(lines[i].p2());
            device.recorded.push_back(std::move(call));
        }
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
        {
            const QLineF line(lines[i]);
            drawLines(&line, 1);
        }
    }
    void drawPoints(const QPointF* points, int count) override
    {
        for (int i = 0; i < count; ++i)
        {
            // A point is recorded as Kind::line with both ends equal.
            const QLineF line(points[i], points[i]);
            drawLines(&line, 1);
        }
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source, Qt::ImageConversionFlags) override
    {
        Call call = current;
        call.kind = Kind::image;
        call.image = image;
        call.target = target;
        call.source = source;
        device.recorded.push_back(std::move(call));
    }
    void drawTiledPixmap(const QRectF& target, const QPixmap& pixmap, const QPointF&) override
    {
        // A tiled fill becomes a single image record: the target is the whole area to fill, the
        // source one full tile, and the tile offset is not kept.
        drawPixmap(target, pixmap, QRectF(QPointF(0, 0), pixmap.size()));
    }
    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        Call call = current;
        call.kind = Kind::text;
        call.text = item.text();
        call.textOrigin = origin;
        // The run's own font replaces the one from the painter state, as text layout may pick a
        // different font for a run.
        call.font = item.font();
        device.recorded.push_back(std::move(call));
    }

private:
    RecordingPaintDevice& device;
    // Holds painter state only; its geometry, image and text fields stay empty.
    Call current;
};

// The engine merely stores the reference here: `recorded` is declared after `engine` and is not
// constructed yet.
RecordingPaintDevice::RecordingPaintDevice(QSize size, qreal dpi)
    : deviceSize(size), dpi(dpi), engine(std::make_unique<Engine>(*this))
{
}

// Defined here because unique_ptr needs the complete Engine type to delete it.
RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine* RecordingPaintDevice::paintEngine() const { return engine.get(); }

std::vector<RecordingPaintDevice::Call> RecordingPaintDevice::callsOf(Kind kind) const
{
    std::vector<Call> result;
    for (const Call& call : recorded)
        if (call.kind == kind)
            result.push_back(call);
    return result;
}

QStringList RecordingPaintDevice::texts() const
{
    QStringList result;
    for (const Call& call : recorded)
        if (call.kind == Kind::text)
            result << call.text;
    return result;
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric)
    {
    case PdmWidth: return deviceSize.width();
    case PdmHeight: return deviceSize.height();
    // Derived from the resolution, 25.4 mm to the inch: the default 400 pixels at 96 dpi give
    // 105.8, rounded to 106 mm.
    case PdmWidthMM: return qRound(deviceSize.width() * 25.4 / dpi);
    case PdmHeightMM: return qRound(deviceSize.height() * 25.4 / dpi);
    case PdmNumColors: return 0x7fffffff;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return qRound(dpi);
    case PdmDevicePixelRatio: return 1;
    // This metric carries the ratio as a scaled integer, so a ratio of 1 is the scale factor
    // itself.
    case PdmDevicePixelRatioScaled: return qRound(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

} // namespace tambrix::test
