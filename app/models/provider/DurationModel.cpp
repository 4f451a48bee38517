/*
 * Follows the song clock from the engine's reports and sends pauses and seeks back to it as new
 * positions. A valid report is compared with the stored position before replacing it: a backward
 * jump inside a loop ends a pass, which, once a guided loop is mastered, pauses the run and
 * schedules its restart. A seek writes the position at once and stays pending until the next valid
 * report. The count-in shifts the progress fraction, and the formatted times count from the loop
 * start.
 */
#include "DurationModel.h"

#include "GuidedPracticeModel.h"
#include "PlayAlongModel.h"
#include "PlaybackModel.h"
#include "SensorsTarget.h"
#include "services/TambrixInteropSender.h"
#include "services/tracking/ActivityTrackingHandler.h"
#include "utils/Scheduler.h"
#include "utils/TimeTexts.h"

#include <QMetaMethod>
#include <QPointer>

#include <chrono>
#include <cmath>
#include <memory>

namespace {

// A count-in click of an eighth-note metre lasts a dotted quarter.
double clickBeats(std::optional<int> denominator) { return denominator == 8 ? 1.5 : 1.0; }

} // namespace

DurationModel::DurationModel(PlayAlongMode mode, Dependencies dependencies)
    : runMode(mode)
    , sender(dependencies.sender)
    , scheduler(dependencies.scheduler != nullptr ? *dependencies.scheduler : Scheduler::shared())
{
}

bool DurationModel::isValidReport(const SongTimes& times)
{
    // NaN compares false with 0, so the sign test alone would let it through.
    for (const double value : { times.position, times.total, times.sectionStart, times.sectionDuration })
        if (!std::isfinite(value) || value < 0)
            return false;
    return true;
}

void DurationModel::timeUpdated(const SongTimes& times, ActivityTrackingHandler* tracking, PlayAlongTarget* target,
    PlaybackTarget* transport, SensorsTarget* sensors, CourseTarget* course)
{
    if (!isValidReport(times))
        return;
    auto* run = qobject_cast<PlayAlongModel*>(target);
    auto* playback = qobject_cast<PlaybackModel*>(transport);
    const double position = times.position;
    const double songLength = times.total;
    const double reportedLoopStart = times.sectionStart;
    const double reportedLoopLength = times.sectionDuration;
    const double previous = current;
    const bool loopReported = reportedLoopStart != 0 || reportedLoopLength != 0;
    if (loopReported)
    {
        // start still holds the value from before this report, so a loop that has only just
        // appeared ends no pass. In a loop from 10 to 18, 17.9 followed by 10.1 ends one; 17.9
        // followed by 17.85 stays within the tolerance.
        if (start && position < previous - 0.1)
            loopPassCompleted(run, tracking, playback, sensors, course);
        start = reportedLoopStart;
        loopDuration = reportedLoopLength;
    }
    else
    {
        start.reset();
        loopDuration.reset();
    }
    current = position;
    length = songLength;
    if (runMode == PlayAlongMode::practice && position >= songLength)
        current = 0;
    seeking = false;
    emit changed();
    // previous was read at the top, so it is the old position even when a completed pass has moved
    // current since.
    if (loopReported && previous > position + 0.1 && run != nullptr)
        run->resetNotes(current);
}

void DurationModel::loopPassCompleted(PlayAlongModel* run, ActivityTrackingHandler* tracking, PlaybackModel* playback,
    SensorsTarget* sensors, CourseTarget* course)
{
    if (run != nullptr)
        run->onLoopComplete();
    GuidedPracticeModel* guided = run != nullptr ? run->guidedPractice() : nullptr;
    if (guided == nullptr || !guided->loopMastered())
        return;
    guided->setLoopMastered(false);
    // Must be set before pausePressed below, which reads it to choose the end of the loop over the
    // start of the bar.
    guided->setSwitchingLoop(true);
    const auto& loops = guided->loops();
    std::optional<ChapterLoop> next;
    // The second loop comes next; a lone loop is repeated, and an empty list starts no new
    // tracking.
    if (loops.size() >= 2)
        next = loops[1];
    else if (!loops.empty())
        next = loops.front();
    if (tracking != nullptr)
    {
        const auto& sessions = tracking->sessions();
        if (!sessions.empty() && sessions.back()->kind == ActivityTracking::Kind::loop)
            sessions.back()->completed = true;
        if (next && sensors != nullptr && course != nullptr)
            tracking->startLoopActivityTracking(
                std::make_shared<std::vector<NoteHit>>(run->validNoteHits()), sensors->connectedSensors(), *next);
    }
    if (playback != nullptr)
        playback->pausePressed();
    pausePressed(*run);
    QPointer<PlayAlongModel> runModel(run);
    QPointer<PlaybackModel> transport(playback);
    // current is read when the timer fires, so a seek made during the wait decides where playback
    // resumes.
    scheduler.schedule(std::chrono::milliseconds(resumeAfterLoopMs), this, [this, runModel, transport] {
        // Only while the run page still listens, and with both models still there.
        if (!isSignalConnected(QMetaMethod::fromSignal(&DurationTarget::changed)) || !runModel || !transport)
            return;
        transport->playPressed(*runModel, current);
    });
}

void DurationModel::pausePressed(PlayAlongTarget& target)
{
    auto* run = qobject_cast<PlayAlongModel*>(&target);
    if (run == nullptr)
        return;
    const double previous = current;
    // The start of the bar being played; a bar that starts within 0.01 s counts as begun. The grid always
    // begins with 0; a grid not built yet counts as [0].
    double barStart = 0;
    // The last match wins, so the timestamps must ascend. With bars at 0, 2 and 4, position 3.5
    // gives 2 and 3.995 gives 4.
    for (const double bar : run->barTimestamps())
        if (bar <= current + 0.01)
            barStart = bar;
    current = barStart;
    const GuidedPracticeModel* guided = run->guidedPractice();
    if (guided != nullptr && run->currentLoop() && guided->switchingLoop())
        current = run->currentLoop()->timestamp + run->currentLoop()->duration;
    run->setReplayedStretch({ current, previous });
    seeking = true;
    sender().setSongPosition(current);
    emit changed();
}

void DurationModel::updateProgress(double seconds)
{
    current = seconds;
    seeking = true;
    sender().setSongPosition(seconds);
    emit changed();
}

void DurationModel::reset()
{
    // The song length stays as last reported.
    current = 0;
    seeking = false;
    start.reset();
    loopDuration.reset();
    click.reset();
    clicks.reset();
    denominator.reset();
    sender().setSongPosition(0);
}

void DurationModel::updateCountdown(std::optional<int> newClick, std::optional<int> newClicks,
    std::optional<int> newDenominator)
{
    click = newClick;
    clicks = newClicks;
    denominator = newDenominator;
    emit changed();
}

double DurationModel::remainingCountdownBeats() const
{
    // Without a current click, played equals total and the result is 0. Click 1 of 4 with
    // denominator 8 leaves 3 * 1.5 = 4.5 beats.
    const int total = clicks.value_or(4);
    const int played = click.value_or(total);
    return (total - played) * clickBeats(denominator);
}

double DurationModel::getCurrentCountdownProgress(double userBpm, double songBpm) const
{
    if (length == 0)
        return 0;
    // userBpm cancels out, so the beats count at song tempo: 2 beats at songBpm 120 are 1 s, and
    // position 0 of a 100 s song gives -0.01.
    const double progress = (current - remainingCountdownBeats() / userBpm * 60 * userBpm / songBpm) / length;
    return progress < 1 || std::isnan(progress) ? progress : 1.0;
}

QString DurationModel::currentTimeFormatted() const { return TimeTexts::position(current - start.value_or(0.0)); }

QString DurationModel::timeRemainingFormatted() const
{
    // In a loop from 30 with length 8, position 33 leaves 8 - 3 = 5 s.
    const double span = loopDuration.value_or(length);
    return TimeTexts::remaining(span - (current - start.value_or(0.0)));
}
