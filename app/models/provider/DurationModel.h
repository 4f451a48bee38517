#pragma once

#include "DurationTarget.h"
#include "models/enums/PlayAlongMode.h"
#include "services/EngineSender.h"

#include <QObject>
#include <QString>

#include <optional>

class ActivityTrackingHandler;
class CourseTarget;
class PlayAlongModel;
class PlaybackModel;
class PlaybackTarget;
class PlayAlongTarget;
class SensorsTarget;
class Scheduler;
class TambrixInteropSender;

// The song position, length and loop section of one run as the engine reports them (every 200 ms while a
// song plays), the seek that is on its way and the count-in under way.
class DurationModel : public DurationTarget
{
    Q_OBJECT

public:
    struct Dependencies
    {
        TambrixInteropSender* sender = nullptr; // none: the process bridge's
        Scheduler* scheduler = nullptr;         // none: the process's
    };

    static constexpr int resumeAfterLoopMs = 4500;

    DurationModel(PlayAlongMode mode, Dependencies dependencies);

    double currentTime() const override { return current; }
    double duration() const override { return length; }
    std::optional<int> countdownIndex() const override { return click; }
    std::optional<double> loopStart() const { return start; }
    void setLoopStart(std::optional<double> value) { start = value; }
    std::optional<double> loopLength() const { return loopDuration; }
    PlayAlongMode mode() const { return runMode; }
    bool seekPending() const { return seeking; }
    std::optional<int> countdownClick() const { return click; }
    std::optional<int> countdownClicks() const { return clicks; }
    std::optional<int> countdownDenominator() const { return denominator; }

    // Finite, non-negative values only: anything else is not a position the run can follow.
    static bool isValidReport(const SongTimes& times);

    // The engine's report (a loop start and length of 0 mean no loop), with the models a completed loop pass
    // concerns; any may be missing.
    void timeUpdated(const SongTimes& times, ActivityTrackingHandler* tracking, PlayAlongTarget* run,
        PlaybackTarget* playback, SensorsTarget* sensors, CourseTarget* course) override;
    // Back to the start of the bar being played (a guided loop switch: to the end of the loop).
    void pausePressed(PlayAlongTarget& run) override;
    // A seek: the engine is told, and the position is pending until it reports again.
    void updateProgress(double seconds) override;
    void reset() override;
    void updateCountdown(std::optional<int> click, std::optional<int> clicks, std::optional<int> denominator);
    // The song clock's fraction for the position less the count-in still to come, at most 1.
    double getCurrentCountdownProgress(double userBpm, double songBpm) const;
    // The clicks still to come of the count-in, in beats (0 outside one).
    double remainingCountdownBeats() const;

    QString currentTimeFormatted() const;
    QString timeRemainingFormatted() const;

private:
    void loopPassCompleted(PlayAlongModel* run, ActivityTrackingHandler* tracking, PlaybackModel* playback,
        SensorsTarget* sensors, CourseTarget* course);

    PlayAlongMode runMode;
    EngineSender sender;
    Scheduler& scheduler;

    double current = 0;
    double length = 0;
    std::optional<double> start;
    std::optional<double> loopDuration;
    bool seeking = false;
    std::optional<int> click;
    std::optional<int> clicks;
    std::optional<int> denominator;
};
