#pragma once

#include "ActivityChartFrame.h"

#include "models/classes/DynamicConsistencyDay.h"

#include <QLocale>
#include <QSizeF>
#include <QTimeZone>

#include <optional>
#include <vector>

class QPainter;

// The dynamic-consistency chart: each interval's track split into a hands half and a feet half, each filled
// to its value on a 0 to 100 % scale; a selected kind paints only its halves.
class ActivityDynamicConsistencyPainter
{
public:
    struct Inputs
    {
        std::vector<DynamicConsistencyDay> intervals {};
        ActivityType period = ActivityType::week;
        double progress = 1;
        QLocale locale {};
        std::optional<DynamicConsistencyType> selected {};
        QTimeZone zone {};
    };

    static constexpr int height = 180;

    // Every value capped at 1, those above 0 averaged, truncated to a whole percent.
    static double headline(const std::vector<DynamicConsistencyDay>& intervals);
    // Green from 60 %, red below (also for an empty list).
    static QColor headlineColour(const std::vector<DynamicConsistencyDay>& intervals);

    explicit ActivityDynamicConsistencyPainter(Inputs inputs) : in(std::move(inputs)) {}

    ActivityChartFrame frame(QSizeF size) const;
    // The half of interval i's track for the value at position k (0 hands, 1 feet).
    QRectF column(int index, int position, QSizeF size) const;
    QPainterPath columnFill(int index, int position, QSizeF size) const;

    void paint(QPainter& painter, QSizeF size) const;
    bool shouldRepaint(const ActivityDynamicConsistencyPainter& previous) const;

private:
    // The same on a frame made once for the whole paint.
    static QRectF column(const ActivityChartFrame& chart, int index, int position);
    QPainterPath columnFill(const ActivityChartFrame& chart, int index, int position) const;

    Inputs in;
};
