#pragma once

#include <QObject>
#include "models/classes/SongTimes.h"
#include <optional>

class ActivityTrackingHandler;
class CourseTarget;
class PlayAlongTarget;
class PlaybackTarget;
class SensorsTarget;

// The song position of a run: position, duration, section bounds and the count-in.
class DurationTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The engine's clock, with the models that a completed loop or a jump backwards concerns (each may be none).
    virtual void timeUpdated(const SongTimes& times, ActivityTrackingHandler* tracking, PlayAlongTarget* playAlong,
        PlaybackTarget* playback, SensorsTarget* sensors, CourseTarget* course) = 0;
    // Back to the start of the current bar (or section in guided practice), marking the replayed stretch.
    virtual void pausePressed(PlayAlongTarget& playAlong) = 0;
    // Seeks the engine and the local position.
    virtual void updateProgress(double seconds) = 0;
    virtual void reset() = 0;

    virtual double currentTime() const = 0;
    virtual double duration() const = 0;
    // The count-in click under way, from 0; none outside a count-in.
    virtual std::optional<int> countdownIndex() const = 0;

signals:
    void changed();
};
