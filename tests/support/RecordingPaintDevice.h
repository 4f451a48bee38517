#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

namespace tambrix::test {

// A paint device that draws nothing and keeps every drawing call a painter makes on it, in order, with the
// painter's state at that moment. Painter tests assert on the calls (which path, which colour, where) instead
// of probing pixels. Arcs, ellipses, rectangles and polygons arrive as paths; `path` holds the geometry in the
// painter's own coordinates and `transform` maps it onto the device.
class RecordingPaintDevice : public QPaintDevice
{
public:
    enum class Kind
    {
        path,
        line,
        image,
        text,
    };

    struct Call
    {
        Kind kind = Kind::path;
        QPainterPath path;  // paths, rectangles, ellipses, polygons and arcs
        QLineF line;        // one call per line
        QImage image;       // images and pixmaps (converted)
        QRectF target;      // where an image goes
        QRectF source;      // the part of the image drawn
        QString text;       // a run of text
        QPointF textOrigin; // its baseline origin
        QFont font;
        QPen pen;
        QBrush brush;
        QTransform transform;
        QPainter::CompositionMode blendMode = QPainter::CompositionMode_SourceOver;
        qreal opacity = 1;
        bool clipped = false;
        QPainterPath clipPath; // in device coordinates, when clipped

        // The path mapped onto the device, and the point its last element ends at there.
        QPainterPath devicePath() const { return transform.map(path); }
        QPointF deviceEndPoint() const;
        QPointF deviceStartPoint() const;
    };

    explicit RecordingPaintDevice(QSize size = QSize(400, 300), qreal dpi = 96);
    ~RecordingPaintDevice() override;

    QPaintEngine* paintEngine() const override;

    const std::vector<Call>& calls() const { return recorded; }
    std::vector<Call> callsOf(Kind kind) const;
    // The texts drawn, in order (a run the layout split stays split).
    QStringList texts() const;
    void clear() { recorded.clear(); }

    QSize size() const { return deviceSize; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    friend class Engine;

    QSize deviceSize;
    qreal dpi;
    std::unique_ptr<Engine> engine;
    std::vector<Call> recorded;
};

} // namespace tambrix::test
