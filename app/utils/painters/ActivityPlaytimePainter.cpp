/*
 * Draws playtime bars, with separate geometry for a day and for longer periods. The axis top comes
 * from the longest interval total, and each bar's seconds are scaled against it. paint makes one
 * frame and hands it to the private overloads: barValue picks the seconds, barTrack the place, and
 * barFill joins them into a path. A day then paints two tracks and returns early, while other
 * periods go on to slots and stacked or single-colour bars.
 */
#include "ActivityPlaytimePainter.h"

#include "ActivityChartProgress.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

int ActivityPlaytimePainter::axisTopMinutes() const
{
    // Full totals are used even when a kind is selected, so switching the selection leaves the
    // scale unchanged. Without intervals the longest total is 0.
    qint64 longest = 0;
    for (const PlaytimeDay& day : in.intervals)
        longest = std::max(longest, day.totalSeconds());
    return ActivityChartFrame::playtimeAxisTopMinutes(longest);
}

ActivityChartFrame ActivityPlaytimePainter::frame(QSizeF size) const
{
    return ActivityChartFrame(in.period, ActivityChartFrame::playtimeAxisLabels(axisTopMinutes()), size.width(), int(in.intervals.size()));
}

qreal ActivityPlaytimePainter::radius() const
{
    return in.period == ActivityType::day ? dayTrackRadius : (in.period == ActivityType::week ? 5 : 2.5);
}

QRectF ActivityPlaytimePainter::barTrack(int index, QSizeF size) const { return barTrack(frame(size), index, size); }

QRectF ActivityPlaytimePainter::barTrack(const ActivityChartFrame& chart, int index, QSizeF size) const
{
    if (in.period != ActivityType::day)
        return chart.track(index);
    // A day has two wide tracks instead of the frame's own. At a width of 360 each half is 150, so
    // the tracks start at 52 and 210 and are 134 wide. Below a width of 92 the track width would
    // turn negative, hence the lower bound of 0.
    const qreal half = (size.width() - 60) / 2;
    return QRectF(52 + index * half + 8 * index, chart.trackTop(), std::max<qreal>(0, half - 16), chart.trackHeight());
}

qint64 ActivityPlaytimePainter::barValue(int index) const
{
    if (in.period == ActivityType::day)
    {
        // For a day the index is a position among the first interval's entries, not an interval. A
        // missing entry counts as 0, so the second track can be drawn without data.
        if (in.intervals.empty() || index >= int(in.intervals.front().entries.size()))
            return 0;
        return in.intervals.front().entries[size_t(index)].seconds;
    }
    // Outside a day the index must name an existing interval; it is not checked here.
    const PlaytimeDay& day = in.intervals[size_t(index)];
    if (!in.selected)
        return day.totalSeconds();
    for (const PlaytimeEntry& entry : day.entries)
        if (entry.type == *in.selected)
            return entry.seconds;
    return 0;
}

QPainterPath ActivityPlaytimePainter::barFill(int index, QSizeF size) const { return barFill(frame(size), index, size); }

QPainterPath ActivityPlaytimePainter::barFill(const ActivityChartFrame& chart, int index, QSizeF size) const
{
    // Bar values are in seconds and the axis top in minutes, so the axis is converted before the
    // two are compared.
    const qreal height = chart.fillHeight(double(barValue(index)), axisTopMinutes() * 60.0, in.progress);
    return ActivityChartFrame::fillShape(barTrack(chart, index, size), radius(), height);
}

void ActivityPlaytimePainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const ActivityChartFrame chart = frame(size);
    chart.paintAxis(painter);

    if (in.period == ActivityType::day)
    {
        for (int i = 0; i < 2; ++i)
        {
            // The pen and brush are set again for each track, and the track is drawn before its
            // fill so that the fill lies on top.
            painter.setPen(Qt::NoPen);
            painter.setBrush(dayTrackColour);
            painter.drawRoundedRect(barTrack(chart, i, size), dayTrackRadius, dayTrackRadius);
            const QPainterPath fill = barFill(chart, i, size);
            if (!fill.isEmpty())
                painter.fillPath(fill, colourOf(i == 0 ? PlaytimeType::freePlay : PlaytimeType::courses));
        }
        // The early return needs its own restore to balance the save at the start.
        painter.restore();
        return;
    }

    std::vector<QDateTime> dates;
    for (const PlaytimeDay& day : in.intervals)
        dates.push_back(day.date);
    chart.paintSlots(painter, dates, in.locale, in.zone);
    const qreal axisTopSeconds = axisTopMinutes() * 60.0;
    for (int i = 0; i < int(in.intervals.size()); ++i)
    {
        const QPainterPath fill = barFill(chart, i, size);
        if (fill.isEmpty())
            continue;
        // barValue has already reduced the bar to the selected kind, so one flat colour is enough
        // and no split is worked out.
        if (in.selected)
        {
            painter.fillPath(fill, colourOf(*in.selected));
            continue;
        }
        const PlaytimeDay& day = in.intervals[size_t(i)];
        const qint64 total = day.totalSeconds();
        qint64 freePlay = 0;
        for (const PlaytimeEntry& entry : day.entries)
            if (entry.type == PlaytimeType::freePlay)
                freePlay = entry.seconds;
        // Courses from the bottom up to their share, free play above it, with a hard edge between.
        const double coursesShare = double(total - freePlay) / double(total);
        const QRectF box = fill.boundingRect();
        if (coursesShare >= 1)
            painter.fillPath(fill, coursesColour);
        else if (coursesShare <= 0)
            painter.fillPath(fill, freePlayColour);
        else
        {
            const QRectF track = barTrack(chart, i, size);
            // The gradient spans the animated height of the bar rather than the whole track, so
            // the split keeps its proportion while the bar grows. At a height of 80 and a share of
            // 0.75 the edge lies 60 above the track's bottom.
            const qreal height = chart.fillHeight(double(total), axisTopSeconds, in.progress);
            QLinearGradient gradient(QPointF(box.left(), track.bottom()), QPointF(box.left(), track.bottom() - height));
            gradient.setColorAt(0, coursesColour);
            gradient.setColorAt(coursesShare, coursesColour);
            // A second stop just above the first makes the colour change look abrupt. The minimum
            // keeps the stop inside the gradient's range of 0 to 1.
            gradient.setColorAt(std::min(1.0, coursesShare + 0.001), freePlayColour);
            gradient.setColorAt(1, freePlayColour);
            painter.fillPath(fill, gradient);
        }
    }
    painter.restore();
}

bool ActivityPlaytimePainter::shouldRepaint(const ActivityPlaytimePainter& previous) const
{
    return activityChartProgressChanged(previous.in.progress, in.progress);
}
