/*
 * Draws the dynamics chart from the hits that carry a dynamic consistency. layout() gathers those
 * hits and the chart's measures, and linePoints(), dotCentres() and paint() each build it afresh
 * from the same size, so their coordinates and indices agree. linePoints() turns the values into
 * rolling means, while dotCentres() places the velocities. paint() lays down bands, grid, dots and
 * line in that order, so the line ends up on top.
 */
#include "SummaryDynamicConsistencyPainter.h"

#include "SummaryGraphLabels.h"

#include "models/run/SongSections.h"
#include "utils/LocaleFormats.h"
#include "utils/styles/Theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const QColor evenBand(0xFFEFEFEF);
const QColor oddBand(0xFFF8F8F8);

} // namespace

// Measures and filtered hits for one size. measured and values run in parallel: entry k of both
// belongs to the same hit.
struct SummaryDynamicConsistencyPainter::Layout
{
    qreal th = 0;
    qreal ch = 0;
    double songLength = 0;
    qreal width = 0;
    std::vector<const NoteHit*> measured;
    std::vector<double> values;

    // Time 0 lands at 32 and the song's end at width - 2. It divides by songLength, so callers
    // first check that this is above 0.
    qreal plotX(double timestamp) const { return 32 + timestamp / songLength * (width - 34); }
    // A value of 1 lies at th / 2 and 0 at th / 2 + ch, which leaves half a label's height free at
    // both ends for the grid labels.
    qreal plotY(double value) const { return th / 2 + (1 - value) * ch; }
};

SummaryDynamicConsistencyPainter::Layout SummaryDynamicConsistencyPainter::layout(QSizeF size) const
{
    Layout l;
    l.th = SummaryGraphLabels::height();
    l.ch = size.height() - l.th;
    l.width = size.width();
    // The last section's end counts as the song's length. Without sections it is 0, and then
    // bands, dots and line are left out.
    l.songLength = in.sections.empty() ? 0 : in.sections.back().end();
    for (const NoteHit& hit : in.hits)
        if (hit.dynamicConsistency)
        {
            // Points into in.hits, so the layout must not outlive the painter or a change to that
            // vector.
            l.measured.push_back(&hit);
            l.values.push_back(*hit.dynamicConsistency);
        }
    return l;
}

std::vector<double> SummaryDynamicConsistencyPainter::getRollingConsistencies(const std::vector<double>& values, int k)
{
    const int n = int(values.size());
    if (n <= window)
        return values;
    // Here n is above 40, so n - 1 cannot be 0. With 100 values and k = 50 the window starts at 60
    // * 50 / 99, about 30.3, and its first entry is 0.7 of value 30 plus 0.3 of value 31.
    const double c = std::clamp(k, 0, n - 1);
    const double start = double(n - window) * c / (n - 1);
    std::vector<double> result;
    result.reserve(window);
    for (int i = 0; i < window; ++i)
    {
        const double x = start + i;
        const int low = int(std::floor(x));
        const int high = int(std::ceil(x));
        if (high >= n)
        {
            result.push_back(values[size_t(low)]);
            continue;
        }
        const double f = x - low;
        result.push_back(values[size_t(low)] * (1 - f) + values[size_t(high)] * f);
    }
    return result;
}

double SummaryDynamicConsistencyPainter::mean(const std::vector<double>& values)
{
    if (values.empty())
        return 0;
    double sum = 0;
    for (const double v : values)
        sum += v;
    return sum / double(values.size());
}

std::vector<QPointF> SummaryDynamicConsistencyPainter::linePoints(QSizeF size) const
{
    std::vector<QPointF> points;
    const Layout l = layout(size);
    if (!(l.songLength > 0))
        return points;
    const int n = int(l.measured.size());
    for (int k = 0; k < n; ++k)
    {
        // Hit k appears once progress reaches k / n: of 4 hits, 0.5 shows the first three. The
        // first one is there from progress 0.
        if (in.progress < double(k) / n)
            break;
        // With 40 or fewer values the window is the whole list for each k, so the line is flat at
        // the overall mean.
        points.emplace_back(l.plotX(l.measured[size_t(k)]->timestamp), l.plotY(mean(getRollingConsistencies(l.values, k))));
    }
    return points;
}

std::vector<QPointF> SummaryDynamicConsistencyPainter::dotCentres(QSizeF size) const
{
    std::vector<QPointF> dots;
    const Layout l = layout(size);
    if (!(l.songLength > 0))
        return dots;
    const int n = int(l.measured.size());
    for (int k = 0; k < n; ++k)
    {
        if (in.progress < double(k) / n)
            break;
        const NoteHit& hit = *l.measured[size_t(k)];
        // MIDI velocities end at 127, which maps to the 100 % line; a hit without a velocity sits
        // on the 0 % line.
        dots.emplace_back(l.plotX(hit.timestamp), l.plotY(hit.velocity.value_or(0) / 127.0));
    }
    return dots;
}

void SummaryDynamicConsistencyPainter::paint(QPainter& painter, QSizeF size) const
{
    const Layout l = layout(size);
    const qreal w = size.width();
    const qreal h = size.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    if (l.songLength > 0)
    {
        const std::vector<QString> letters = SongSections::letters(in.sections, in.jazzSectionNames);
        const TextStyle letterStyle = Theme::text(Theme::TextRole::bodyMedium).heavier(2);
        const QFontMetricsF letterMetrics(letterStyle.font());
        painter.setFont(letterStyle.font());
        for (size_t i = 0; i < in.sections.size(); ++i)
        {
            const Midi& section = in.sections[i];
            // Bands start at 30 and end at the right edge, slightly wider than the 32 to w - 2
            // range of the points.
            const QRectF band(30 + section.timestamp / l.songLength * (w - 30), l.th / 2,
                section.duration / l.songLength * (w - 30), l.ch);
            painter.fillRect(band, i % 2 == 0 ? evenBand : oddBand);
            painter.setPen(letterStyle.color);
            const qreal letterWidth = letterMetrics.horizontalAdvance(letters[i]);
            painter.drawText(QPointF(band.center().x() - letterWidth / 2, l.ch + 20 + letterMetrics.ascent()), letters[i]);
        }
    }

    const TextStyle labels = SummaryGraphLabels::style();
    const QFontMetricsF labelMetrics(labels.font());
    painter.setFont(labels.font());
    const int dashes = int(std::floor((w - 20) / 10));
    for (int i = 0; i < 3; ++i)
    {
        painter.setPen(labels.color);
        painter.drawText(QPointF(0, i * h / 2 - i * l.th / 2 + labelMetrics.ascent()), LocaleFormats::percent(1 - i / 2.0, in.locale));
        // Gives th / 2, h / 2 and h - th / 2, the same heights as plotY for 1, 0.5 and 0. The
        // label's top is half a label higher, so its middle meets the line.
        const qreal y = i * h / 2 - (i - 1) * l.th / 2;
        painter.setPen(QPen(SummaryGraphLabels::gridColour, 1));
        for (int k = 0; k < dashes; ++k)
            painter.drawLine(QPointF(30 + 10.0 * k, y), QPointF(35 + 10.0 * k, y));
    }

    if (!in.selected || *in.selected == SummaryDynamicConsistencyType::volume)
    {
        painter.setPen(Qt::NoPen);
        const std::vector<QPointF> dots = dotCentres(size);
        for (size_t k = 0; k < dots.size(); ++k)
        {
            // dotCentres() walks measured from the start and only stops early, so dot k belongs to
            // measured hit k.
            QColor colour = l.measured[k]->color;
            colour.setAlphaF(0.6f);
            painter.setBrush(colour);
            painter.drawEllipse(dots[k], 1, 1);
        }
    }
    if (!in.selected || *in.selected == SummaryDynamicConsistencyType::dynamicConsistency)
    {
        const std::vector<QPointF> points = linePoints(size);
        if (!points.empty())
        {
            QColor colour = lineColour;
            colour.setAlphaF(0.8f);
            painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            // A single point has no segment to stroke, so it is drawn as a dot with the round pen.
            if (points.size() == 1)
                painter.drawPoint(points.front());
            else
                painter.drawPolyline(points.data(), int(points.size()));
        }
    }
    painter.restore();
}

bool SummaryDynamicConsistencyPainter::shouldRepaint(const SummaryDynamicConsistencyPainter& previous) const
{
    return previous.in.progress != in.progress || previous.in.selected != in.selected;
}
