/*
 * Averages consistency values into a headline figure and draws the per-interval chart behind it.
 * The static headline functions work on a list handed to them, while the drawing side works on the
 * inputs stored at construction. paint builds one chart frame from the size and passes it to the
 * private overloads, so axis, slots and fills share the same geometry; the public overloads build
 * a frame of their own for each call. The path runs from a stored value through its half of the
 * track to a fill path, and an empty path means there is nothing to draw.
 */
#include "ActivityDynamicConsistencyPainter.h"

#include "ActivityChartProgress.h"
#include "DynamicConsistencyPainter.h"

#include "widgets/summary/SummaryPanelStyle.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

double ActivityDynamicConsistencyPainter::headline(const std::vector<DynamicConsistencyDay>& intervals)
{
    double sum = 0;
    int counted = 0;
    for (const DynamicConsistencyDay& day : intervals)
        for (const DynamicConsistencyData& data : day.values)
        {
            // Capping before averaging keeps one value above 1 from lifting the others: 1.5 and
            // 0.5 count as 1 and 0.5, giving 0.75. A value that is not a number stays so through
            // the minimum and then fails the test for being above 0.
            const double value = std::min(data.value, 1.0);
            if (value > 0)
            {
                sum += value;
                ++counted;
            }
        }
    // With nothing counted the result is 0, which also avoids dividing by zero. Truncation means a
    // mean of 0.599 is reported as 0.59, and headlineColour judges that truncated figure.
    return counted == 0 ? 0 : std::trunc(sum / counted * 100) / 100;
}

QColor ActivityDynamicConsistencyPainter::headlineColour(const std::vector<DynamicConsistencyDay>& intervals)
{
    return headline(intervals) >= SummaryPanelStyle::goodFrom ? SummaryPanelStyle::goodColour : SummaryPanelStyle::badColour;
}

ActivityChartFrame ActivityDynamicConsistencyPainter::frame(QSizeF size) const
{
    return ActivityChartFrame(in.period, ActivityChartFrame::percentAxisLabels(in.locale), size.width(), int(in.intervals.size()));
}

QRectF ActivityDynamicConsistencyPainter::column(int index, int position, QSizeF size) const
{
    return column(frame(size), index, position);
}

QRectF ActivityDynamicConsistencyPainter::column(const ActivityChartFrame& chart, int index, int position)
{
    const QRectF track = chart.track(index);
    const qreal half = track.width() / 2;
    return QRectF(track.left() + position * half, track.top(), half, track.height());
}

QPainterPath ActivityDynamicConsistencyPainter::columnFill(int index, int position, QSizeF size) const
{
    return columnFill(frame(size), index, position);
}

QPainterPath ActivityDynamicConsistencyPainter::columnFill(const ActivityChartFrame& chart, int index, int position) const
{
    const std::vector<DynamicConsistencyData>& values = in.intervals[size_t(index)].values;
    // An interval may hold fewer than two values. The empty path returned here is also what keeps
    // paint from indexing past the end when it looks up the type.
    if (position >= int(values.size()))
        return {};
    const DynamicConsistencyData& data = values[size_t(position)];
    if (in.selected && data.type != *in.selected)
        return {};
    return ActivityChartFrame::fillShape(column(chart, index, position), chart.trackRadius(), chart.fillHeight(data.value, 1, in.progress));
}

void ActivityDynamicConsistencyPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const ActivityChartFrame chart = frame(size);
    chart.paintAxis(painter);
    std::vector<QDateTime> dates;
    for (const DynamicConsistencyDay& day : in.intervals)
        dates.push_back(day.date);
    chart.paintSlots(painter, dates, in.locale, in.zone);
    for (int i = 0; i < int(in.intervals.size()); ++i)
        for (int k = 0; k < 2; ++k)
        {
            const QPainterPath fill = columnFill(chart, i, k);
            if (fill.isEmpty())
                continue;
            // The colour follows the stored type, while the side of the track follows the position
            // in the list. The lookup must stay after the empty check above.
            const bool hands = in.intervals[size_t(i)].values[size_t(k)].type == DynamicConsistencyType::hands;
            painter.fillPath(fill, hands ? DynamicConsistencyPainter::handsColor : DynamicConsistencyPainter::feetColor);
        }
    painter.restore();
}

bool ActivityDynamicConsistencyPainter::shouldRepaint(const ActivityDynamicConsistencyPainter& previous) const
{
    // The selection matters here because columnFill leaves out halves of another type.
    return activityChartProgressChanged(previous.in.progress, in.progress) || previous.in.selected != in.selected;
}
