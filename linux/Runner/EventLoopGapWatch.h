#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QTimer;

// Test-only, beside the test probe: the longest time the main thread's event loop went without a turn, so a
// benchmark can tell how long the window stood frozen while it started a run or signed a user in. A short
// precise timer marks every turn the loop can give it; a gap is the time between two marks less the period.
// With TAMBRIX_GAP_LOG set to a file, every gap above 20 ms is added to it as "gap MS end SECONDS", its end on
// the monotonic clock, so that a profile of the same run shows what the main thread did in it.
class EventLoopGapWatch : public QObject
{
public:
    static constexpr int periodMs = 4;

    explicit EventLoopGapWatch(QObject* parent);

    // Milliseconds of the longest gap since the last reset.
    double longestGapMs() const;
    // Milliseconds from the last reset to the latest turn since then; negative when the loop has not turned.
    // A turn that late has also run every timer due by then, such as an animation's next step.
    double latestTurnSinceResetMs() const;
    void reset();

private:
    void mark();
    void logGap(qint64 gapNs) const;

    QTimer* timer;
    QElapsedTimer sinceMark;
    QElapsedTimer sinceReset;
    qint64 longestNs = 0;
    qint64 latestTurnNs = -1;
    QString logPath;
};
