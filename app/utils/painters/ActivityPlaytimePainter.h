#pragma once

#include "ActivityChartFrame.h"

#include "models/classes/PlaytimeDay.h"

#include <QLocale>
#include <QSizeF>
#include <QTimeZone>

#include <optional>
#include <vector>

class QPainter;

// The playtime chart: one bar per interval (two for a day, one per kind), stacked courses below free play,
// or only the selected kind against the same axis.
class ActivityPlaytimePainter
{
public:
    struct Inputs
    {
        std::vector<PlaytimeDay> intervals {};
        double progress = 1;
        ActivityType period = ActivityType::week;
        QLocale locale {};
        QTimeZone zone {};
        std::optional<PlaytimeType> selected {};
    };

    static inline const QColor freePlayColour { 0xFF0071D3 };
    static inline const QColor coursesColour { 0xFF00B6F2 };
    static inline const QColor dayTrackColour { 0xFFEBEBEB };
    static constexpr qreal dayTrackRadius = 10;

    static QColor colourOf(PlaytimeType type) { return type == PlaytimeType::freePlay ? freePlayColour : coursesColour; }
    // The chart's height for a period.
    static int heightFor(ActivityType period) { return period == ActivityType::day ? 160 : period == ActivityType::year ? 190 : 180; }

    explicit ActivityPlaytimePainter(Inputs inputs) : in(std::move(inputs)) {}

    int axisTopMinutes() const;
    ActivityChartFrame frame(QSizeF size) const;
    // The track of bar i: an interval, or for a day 0 for free play and 1 for courses.
    QRectF barTrack(int index, QSizeF size) const;
    QPainterPath barFill(int index, QSizeF size) const;

    void paint(QPainter& painter, QSizeF size) const;
    bool shouldRepaint(const ActivityPlaytimePainter& previous) const;

private:
    // The same on a frame made once for the whole paint.
    QRectF barTrack(const ActivityChartFrame& chart, int index, QSizeF size) const;
    QPainterPath barFill(const ActivityChartFrame& chart, int index, QSizeF size) const;
    qint64 barValue(int index) const;
    qreal radius() const;

    Inputs in;
};
