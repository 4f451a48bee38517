#pragma once

#include "models/run/SummaryDynamicConsistency.h"

#include <QColor>
#include <QSizeF>

class QPainter;

// The two-ring gauge of the dynamics graph: hands as the outer ring, feet as the inner one, each an arc from
// twelve o'clock clockwise by its value of a full turn, grown by the entry animation's progress.
class DynamicConsistencyPainter
{
public:
    static constexpr double strokeWidth = 12;
    static constexpr double innerInset = 24;
    static inline const QColor handsColor { 0xFF0071D3 };
    static inline const QColor feetColor { 0xFF00B6F2 };

    DynamicConsistencyPainter(SummaryDynamicConsistencyItem hands, SummaryDynamicConsistencyItem feet, double progress);

    void paint(QPainter& painter, QSizeF size) const;
    // Repaints when any of the three inputs changed (a graph may change hands or feet at progress 1).
    bool shouldRepaint(const DynamicConsistencyPainter& old) const;

    // The arc's sweep in Qt's sixteenths of a degree (negative: clockwise) for a value at a progress.
    static int sweepSixteenths(double value, double progress);

private:
    SummaryDynamicConsistencyItem hands;
    SummaryDynamicConsistencyItem feet;
    double progress;
};
