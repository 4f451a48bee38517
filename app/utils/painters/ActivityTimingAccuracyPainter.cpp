/*
 * Turns timing-accuracy values into a headline figure with its colour, and into a chart with one
 * bar per interval. The headline functions are static and read just the list they are given. paint
 * creates the frame once, draws axis and slots, then asks barFill for each bar on that same frame,
 * with the progress scaling the bar's height.
 */
#include "ActivityTimingAccuracyPainter.h"

#include "ActivityChartProgress.h"

#include "widgets/summary/SummaryPanelStyle.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

double ActivityTimingAccuracyPainter::headline(const std::vector<TimingAccuracyItem>& intervals)
{
    double sum = 0;
    int counted = 0;
    for (const TimingAccuracyItem& item : intervals)
        if (item.value != 0 && std::isfinite(item.value))
        {
            sum += item.value;
            ++counted;
        }
    if (counted == 0)
        return 0;
    // The cap applies to the mean, not to the single values: 1.5 and 0.25 give 0.875, truncated to
    // 0.87. Clamping also lifts a negative mean to 0.
    return std::clamp(std::trunc(sum / counted * 100), 0.0, 100.0) / 100;
}

QColor ActivityTimingAccuracyPainter::headlineColour(const std::vector<TimingAccuracyItem>& intervals)
{
    // The empty test is needed because headline returns 0 for an empty list, the same as for a
    // list holding nothing but zeros, and that second case is coloured as bad.
    return intervals.empty() || headline(intervals) >= SummaryPanelStyle::goodFrom ? SummaryPanelStyle::goodColour
                                                                                    : SummaryPanelStyle::badColour;
}

ActivityChartFrame ActivityTimingAccuracyPainter::frame(QSizeF size) const
{
    return ActivityChartFrame(in.period, ActivityChartFrame::percentAxisLabels(in.locale), size.width(), int(in.intervals.size()));
}

QPainterPath ActivityTimingAccuracyPainter::barFill(int index, QSizeF size) const { return barFill(frame(size), index); }

QPainterPath ActivityTimingAccuracyPainter::barFill(const ActivityChartFrame& chart, int index) const
{
    // The scale's top is 1, matching the percent labels of the axis. The index must name an
    // existing interval.
    return ActivityChartFrame::fillShape(chart.track(index), chart.trackRadius(),
        chart.fillHeight(in.intervals[size_t(index)].value, 1, in.progress));
}

void ActivityTimingAccuracyPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const ActivityChartFrame chart = frame(size);
    chart.paintAxis(painter);
    std::vector<QDateTime> dates;
    for (const TimingAccuracyItem& item : in.intervals)
        dates.push_back(item.date);
    chart.paintSlots(painter, dates, in.locale, in.zone);
    for (int i = 0; i < int(in.intervals.size()); ++i)
    {
        const QPainterPath fill = barFill(chart, i);
        if (!fill.isEmpty())
            painter.fillPath(fill, barColour);
    }
    painter.restore();
}

bool ActivityTimingAccuracyPainter::shouldRepaint(const ActivityTimingAccuracyPainter& previous) const
{
    return activityChartProgressChanged(previous.in.progress, in.progress);
}
