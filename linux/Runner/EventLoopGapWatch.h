#pragma once

#include <QElapsedTimer>
#include <QObject>

class QTimer;

// Test-only, beside the test probe: the longest time the main thread's event loop went without a turn, so a
// benchmark can tell how long the window stood frozen while it started a run or signed a user in. A short
// precise timer marks every turn the loop can give it; a gap is the time between two marks less the period.
class EventLoopGapWatch : public QObject
{
public:
    static constexpr int periodMs = 4;

    explicit EventLoopGapWatch(QObject* parent);

    // Milliseconds of the longest gap since the last reset.
    double longestGapMs() const;
    void reset();

private:
    void mark();

    QTimer* timer;
    QElapsedTimer sinceMark;
    qint64 longestNs = 0;
};
