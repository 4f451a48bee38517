#pragma once

#include "utils/Scheduler.h"

#include <QObject>

class Tween;

// The grow animation of an activity chart: 600 ms after the card appears its bars grow over a second with
// an elastic overshoot; a change of the legend's selection replays it from 0 at once.
class ActivityChartGrowth : public QObject
{
    Q_OBJECT
public:
    static constexpr int durationMs = 1000;
    static constexpr int startDelayMs = 600;

    explicit ActivityChartGrowth(QObject* parent);
    ~ActivityChartGrowth() override;

    // The chart's progress: the controller's value through the elastic curve.
    double progress() const;
    double value() const;
    bool running() const;
    void replay();

signals:
    void progressed();

private:
    Tween* controller;
    Scheduler::Id pendingStart = 0;
};
