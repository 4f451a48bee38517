/*
 * Records painted notation and turns it into plain lines, points and texts that a test can compare
 * by coordinates. BarRecording takes a song from SongBuilder, lays it out and indexes it in build,
 * then has SheetMusicBarPainter paint one bar per draw onto a RecordingPaintDevice. The free
 * functions read that device afterwards and give positions in device coordinates. build must run
 * before draw, which reads the index and the signatures filled there.
 */
#pragma once

#include "RecordingPaintDevice.h"
#include "SheetMusicFixture.h"
#include "utils/painters/SheetMusicBarPainter.h"
#include "utils/painters/SheetMusicIndex.h"
#include "utils/painters/SheetMusicShading.h"

#include <QFont>
#include <QLineF>

#include <vector>

namespace sheet_test {

using tambrix::test::RecordingPaintDevice;

// Lines of a stroke width, mapped onto the device.
inline std::vector<QLineF> linesOfWidth(const RecordingPaintDevice& device, double width)
{
    std::vector<QLineF> lines;
    // The width is compared as the pen holds it, before any scaling; only the end points go
    // through the transform.
    for (const auto& call : device.callsOf(RecordingPaintDevice::Kind::line))
        if (std::abs(call.pen.widthF() - width) < 1e-6)
            lines.push_back(call.transform.map(call.line));
    return lines;
}

// A stroke has no direction here: it may run either way, but both ends must lie within the
// tolerance, so a longer line over the same stretch does not count.
inline bool hasLine(const std::vector<QLineF>& lines, QPointF from, QPointF to, double tolerance = 0.01)
{
    for (const QLineF& line : lines)
    {
        const bool forward = QLineF(line.p1(), from).length() < tolerance && QLineF(line.p2(), to).length() < tolerance;
        const bool backward = QLineF(line.p1(), to).length() < tolerance && QLineF(line.p2(), from).length() < tolerance;
        if (forward || backward)
            return true;
    }
    return false;
}

// Device start points of the recorded paths.
inline std::vector<QPointF> pathStarts(const RecordingPaintDevice& device)
{
    std::vector<QPointF> starts;
    for (const auto& call : device.callsOf(RecordingPaintDevice::Kind::path))
        starts.push_back(call.deviceStartPoint());
    return starts;
}

inline bool hasPoint(const std::vector<QPointF>& points, QPointF p, double tolerance = 0.01)
{
    for (const QPointF& q : points)
        if (QLineF(q, p).length() < tolerance)
            return true;
    return false;
}

struct DrawnText
{
    QString text;
    QPointF origin;
    int pixelSize = 0;
};

inline std::vector<DrawnText> textsOf(const RecordingPaintDevice& device)
{
    std::vector<DrawnText> texts;
    for (const auto& call : device.callsOf(RecordingPaintDevice::Kind::text))
        texts.push_back({ call.text, call.transform.map(call.textOrigin), call.font.pixelSize() });
    return texts;
}

// One bar of notation drawn at barX 20 on the first row.
struct BarRecording
{
    SheetMusicIndex index;
    SheetMusicShading shading;
    RecordingPaintDevice device { QSize(1200, 300) };
    bool openHiHatShown = false;
    std::vector<Midi> markers;

    // Fill markers before this call, since they enter the index here.
    void build(const SongBuilder& song)
    {
        const SheetMusicLayout::Result result = song.layout();
        items = result.items;
        index.rebuild({ .items = items, .barTimestamps = song.bars, .sectionMarkers = markers, .jazzCourse = false });
        shading.index = &index;
        signatures = song.signatures;
    }

    void draw(int bar, double barX = 20)
    {
        QPainter painter(&device);
        SheetMusicBarPainter notes(painter, index, shading, openHiHatShown);
        // With more than one signature every bar after bar 0 takes the last one, which fits a song
        // whose metre changes once, right after its first bar.
        const TimeSignature signature = signatures.size() > 1 && bar > 0 ? signatures.back() : signatures.front();
        const auto barItems = index.barItems(bar);
        // The first note's time decides whether the bar counts as inside a triplet section. A bar
        // of rests has no such time and uses 1000 s, far past these short songs.
        const double firstNoteTime = [&] {
            for (const SheetMusicItem& item : barItems)
                if (item.midi)
                    return item.midi->timestamp;
            return 1000.0;
        }();
        notes.draw({ .items = barItems, .signature = signature, .dynamics = index.dynamics(bar), .barX = barX, .rowY = 0,
            .judged = true, .sectionTriplet = index.inTripletSection(firstNoteTime) });
    }

    std::vector<SheetMusicItem> items;
    std::vector<TimeSignature> signatures;
};

} // namespace sheet_test
