#pragma once

#include "ActivityChartFrame.h"

#include "models/classes/TimingAccuracyItem.h"

#include <QLocale>
#include <QSizeF>
#include <QTimeZone>

#include <vector>

class QPainter;

// The timing-accuracy chart: one green bar per interval on a 0 to 100 % scale.
class ActivityTimingAccuracyPainter
{
public:
    struct Inputs
    {
        std::vector<TimingAccuracyItem> intervals {};
        double progress = 1;
        QLocale locale {};
        ActivityType period = ActivityType::week;
        QTimeZone zone {};
    };

    static inline const QColor barColour { 0xFF2F8400 };
    static constexpr int height = 180;

    // The headline: the mean of the values that are not 0, truncated to a whole percent and capped at 100 %.
    static double headline(const std::vector<TimingAccuracyItem>& intervals);
    // Green for an empty list or from 60 %, red below.
    static QColor headlineColour(const std::vector<TimingAccuracyItem>& intervals);

    explicit ActivityTimingAccuracyPainter(Inputs inputs) : in(std::move(inputs)) {}

    ActivityChartFrame frame(QSizeF size) const;
    QPainterPath barFill(int index, QSizeF size) const;

    void paint(QPainter& painter, QSizeF size) const;
    bool shouldRepaint(const ActivityTimingAccuracyPainter& previous) const;

private:
    // The same on a frame made once for the whole paint.
    QPainterPath barFill(const ActivityChartFrame& chart, int index) const;

    Inputs in;
};
