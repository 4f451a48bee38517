/*
 * Drives a run from the display's frames and from its models' change signals. Each frame first
 * serves the count-in, then the hit animations, then the song clock; the clock's listener judges
 * missed notes, refreshes the shown state and emits frameReady. Changes of position and playback
 * state flow the other way and place, start or stop that clock. Song time is derived from the
 * clock's fraction and two count-in offsets, so these three have to be changed together. Work that
 * must not run inside a model's notification is queued.
 */
#include "RunDriver.h"

#include "models/provider/DurationModel.h"
#include "models/provider/GuidedPracticeModel.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/PlaybackModel.h"
#include "models/provider/VolumeModel.h"
#include "models/run/DrumLanes.h"
#include "services/TambrixInteropSender.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/tracking/ActivityTrackingHandler.h"
#include "utils/Clock.h"
#include "utils/Scheduler.h"
#include "utils/SchedulerDelay.h"
#include "utils/SettingsStore.h"

#include <QDebug>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace std::chrono_literals;

namespace {

const Clock& systemClock()
{
    static SystemClock clock;
    return clock;
}

// Length of a count-in click in quarter notes: with eighths below the line a click covers three
// eighths, otherwise one quarter.
double clickBeats(int denominator) { return denominator == 8 ? 1.5 : 1.0; }

// The timing window's half width at the learner's tempo, in seconds.
double timingWindow(double bpm) { return 60 / ((bpm - 60) / 120 * 60 + 60) / 16; }

} // namespace

// Settings, scheduler and clock fall back to shared ones when not given. Notes, tracking and mixer
// have no fallback and are checked for null where they are used.
RunDriver::RunDriver(Models runModels, bool showsSheetMusic, Dependencies dependencies, Hooks runHooks, QObject* parent)
    : QObject(parent)
    , models(runModels)
    , sheetMusic(showsSheetMusic)
    , deps(dependencies)
    , hooks(std::move(runHooks))
    , settings(deps.settings != nullptr ? *deps.settings : SettingsStore::instance())
    , sender(deps.sender)
    , scheduler(deps.scheduler != nullptr ? *deps.scheduler : Scheduler::shared())
    , wallClock(deps.clock != nullptr ? *deps.clock : systemClock())
{
}

// QObject's own destructor would disconnect too, but only after this class's members are gone; a
// model signal in between would reach a half-destroyed driver.
RunDriver::~RunDriver()
{
    for (const auto& connection : connections)
        disconnect(connection);
}

void RunDriver::start()
{
    const double length = models.duration.duration();
    songClock.setDurationMs(static_cast<int>(length * 1000));
    songClock.setListener([this] { animationListener(); });
    connections.push_back(connect(&models.run, &PlayAlongTarget::changed, this, &RunDriver::playAlongModelListener));
    connections.push_back(connect(&models.playback, &PlaybackModel::changed, this, &RunDriver::playbackModelListener));
    connections.push_back(connect(&models.duration, &DurationModel::changed, this, &RunDriver::durationModelListener));
    if (deps.notes != nullptr)
        connections.push_back(connect(deps.notes, &NotesTarget::changed, this, &RunDriver::notesModelListener));
    models.run.createBarTimestamps(length);
}

// Never suspends, so a caller that drops the returned task loses nothing.
QCoro::Task<> RunDriver::firstFrameShown()
{
    // The page clears the key first for guided practice; a due practice tutorial starts the count-in itself.
    if (settings.getBool(practiceTutorialDueKey).value_or(false))
        co_return;
    models.playback.playPressed(models.run, models.duration.currentTime());
    if (sheetMusic && hooks.calculateSheetMusic)
        hooks.calculateSheetMusic();
}

void RunDriver::frame(double elapsedMs)
{
    // Runs ahead of the song clock, so a count-in that ends on this frame has switched to playing
    // before the clock advances.
    countdownTick();
    bool animating = false;
    std::erase_if(animations, [&](const std::shared_ptr<FrameHitAnimation>& animation) {
        const bool keep = animation->advance(elapsedMs);
        animating = animating || keep;
        return !keep;
    });
    double step = elapsedMs;
    if (correctedAtMs)
    {
        // A position report since the last frame has already put the clock in its place, so only
        // the time after the report may be added. With a 16 ms frame and a report 5 ms ago the
        // clock moves 5 ms; adding all 16 would count 11 ms twice.
        step = std::clamp(static_cast<double>(nowMs() - *correctedAtMs), 0.0, elapsedMs);
        correctedAtMs.reset();
    }
    const bool moved = songClock.advance(step);
    // While paused, the hit animations still move: each of their frames redraws the area.
    if (!moved && animating)
        rebuild();
}

void RunDriver::animationListener()
{
    // Stamped before the judging below, because songTimeAt measures from this moment to place a
    // hit between two clock changes.
    clockChangedAt = std::chrono::steady_clock::now();
    perFrameStep();
    rebuild();
}

void RunDriver::perFrameStep()
{
    // At rest at its very start the clock has nothing to judge.
    if (songClock.value() == 0 && !songClock.isRunning())
        return;
    PlayAlongModel& run = models.run;
    const bool guidedStop = guidedStopAtNotes();
    const bool tutorial = run.mode() == PlayAlongMode::tutorial;
    const bool challenging = run.difficulty().level() == ChapterLevel::challenging;
    const double t = models.duration.currentTime();
    if (t > 1)
        run.checkTempoChange(songBpm(t));
    // The tempo check above also runs outside playing; judging notes does not.
    if (models.playback.playbackType() != PlaybackType::playing)
        return;
    const double songTime = computeSongTime();
    // Here the run plays itself: each note due at this song time is recorded as a perfect hit and
    // passed on as a played note. The return below keeps these notes out of the check for misses.
    if (run.perfectHits())
    {
        for (const Midi& note : run.adminPlayPerfectNotes(songTime))
        {
            auto animation = createAnimation();
            if (!animation)
                return;
            run.addPerfectHit(note, animation);
            animation->start();
            if (deps.notes != nullptr)
                deps.notes->handleNoteOn(Note { QString(), note.note, 100.0, note.timestamp });
        }
        return;
    }
    missedNotes(guidedStop, tutorial, challenging);
}

// Deals with overdue notes in one of two ways. A guided stop and a tutorial below the challenging
// level don't record a miss but halt the song at the note; other runs record each miss with an
// animation and play on, and a challenging tutorial also updates its hit count.
void RunDriver::missedNotes(bool guidedStop, bool tutorial, bool challenging)
{
    PlayAlongModel& run = models.run;
    DurationModel& duration = models.duration;
    const double songTime = computeSongTime();
    const bool stopping = (tutorial && !challenging) || guidedStop;
    std::vector<Midi> missed = run.checkIfNoteMissed(true, songTime);
    if (stopping)
    {
        if (missed.empty())
            missed = run.checkIfNoteMissed(false, songTime);
    }
    else
    {
        for (const Midi& note : missed)
        {
            auto animation = createAnimation();
            if (!animation)
                return;
            run.addMissedNote(note, animation, songTime);
            animation->start();
        }
    }
    if (guidedStop)
    {
        // The loop's range is half open: with a start of 8 s and a length of 4 s, a note at 8.0
        // can stop the run and one at 12.0 cannot. Without a loop length the range is empty and
        // nothing stops it.
        const double t = duration.currentTime();
        const double loopFrom = duration.loopStart().value_or(0.0);
        const double loopTo = loopFrom + duration.loopLength().value_or(0.0);
        // Notes further than this from the position are dropped. At 60 bpm the half width is 60 /
        // 60 / 16 = 0.0625 s, so the limit is 0.1875 s; at 180 bpm it is about 0.094 s.
        const double window = 3 * timingWindow(userBpm(t));
        std::erase_if(missed, [&](const Midi& note) {
            return note.timestamp < loopFrom || note.timestamp >= loopTo || std::abs(note.timestamp - t) > window;
        });
    }
    if (missed.empty())
        return;
    const Midi& first = missed.front();
    if (guidedStop)
    {
        // Pausing has to come first: the duration listener then treats the move to the note as a
        // paused one and sets the clock directly. Were the run still playing, the same report
        // would correct or start the clock.
        models.playback.pausePressed();
        duration.updateProgress(first.timestamp);
        songClock.stop();
    }
    else if (tutorial && challenging)
    {
        // Until the first hit counts, each miss sets the position to the song time and starts
        // playing again.
        if (run.tutorialHitCount() == 0)
        {
            duration.updateProgress(songTime);
            models.playback.startPlaying();
            sender().playSong();
        }
        int counting = 0;
        for (const NoteHit& hit : run.validNoteHits())
            if (hit.timingAccuracy != TimingAccuracy::misplayed)
                ++counting;
        run.setTutorialHitCount(counting);
    }
    else if (tutorial)
    {
        // Cleared at each stop and set by the next matched hit; the delayed task below reads it,
        // so the hint appears only if the learner hasn't hit anything that matches by then.
        tutorialNoteHit = false;
        models.playback.pausePressed();
        duration.updateProgress(first.timestamp);
        songClock.stop();
        run.setTutorialStops(run.tutorialStops() + 1);
        QPointer<PlayAlongModel> runModel(&run);
        scheduler.schedule(std::chrono::milliseconds(hitNowBubbleDelayMs), this, [this, runModel] {
            if (!tutorialNoteHit && isShown() && runModel)
                runModel->showTutorialBubble(models.duration.currentTime(), TutorialBubbleType::hitNow);
        });
    }
}

void RunDriver::notesModelListener()
{
    if (deps.notes == nullptr)
        return;
    const std::optional<Note> hit = deps.notes->latestNote();
    if (!hit)
        return;
    PlayAlongModel& run = models.run;
    const PlaybackType type = models.playback.playbackType();
    const bool tutorial = run.mode() == PlayAlongMode::tutorial;
    const bool guidedStop = guidedStopAtNotes();
    // While paused, hits count only in a tutorial or in a guided practice that waits at its notes.
    if (type == PlaybackType::paused && !tutorial && !guidedStop)
        return;
    auto animation = createAnimation();
    if (!animation)
        return;
    const bool korvanta2 = hooks.sensors ? hooks.sensors().korvanta2Connected : false;
    const bool waitingAtNote = guidedStop && type == PlaybackType::paused;
    // A hit that carries its own moment is judged at that moment, not when the signal gets here.
    // One made 8 ms before the last clock change is placed 0.008 s before the clock's song time.
    const double songTime = hit->madeAt ? songTimeAt(*hit->madeAt) : computeSongTime();
    const std::optional<Midi> matched = run.checkIfNoteHit(
        *hit, animation, korvanta2, waitingAtNote, songTime, type == PlaybackType::countdown);
    // Started whether or not the hit matched a note, as the check above has already been given the
    // animation.
    animation->start();
    if (!matched)
        return;

    if (waitingAtNote)
    {
        // The stop ends only when the whole chord has been hit. Notes within 0.01 s of the matched
        // one belong to it, except those numbered 29 or lower. With two notes in the chord, the
        // first hit makes the count 1 of 2 and the run goes on waiting.
        std::vector<int> chord;
        for (const Midi& note : run.midiNotes())
            if (note.note > 29 && std::abs(note.timestamp - matched->timestamp) < 0.01)
                chord.push_back(note.index);
        const auto& hits = tutorial ? run.passHits() : run.loopPassHits();
        const auto inChord = [&](const NoteHit& entry) {
            return entry.midi && std::find(chord.begin(), chord.end(), entry.midi->index) != chord.end();
        };
        if (std::count_if(hits.begin(), hits.end(), inChord) == static_cast<long>(chord.size()))
            resumeFromStop();
    }
    if (!tutorial)
        return;
    tutorialNoteHit = true;
    run.removeNoteFromBubble(*matched);
    // The playback type is read afresh, since completing a chord above may have resumed the song.
    if (models.playback.playbackType() == PlaybackType::playing)
    {
        run.showTutorialBubble(models.duration.currentTime(), TutorialBubbleType::perfect);
        if (run.tutorialHitCount() == 0)
            resumeFromStop();
    }
    else if (models.playback.playbackType() == PlaybackType::paused)
    {
        // One matched hit is enough to restart a paused tutorial, but the bubble stays until its
        // last note has been hit.
        if (run.bubbleNotes().empty())
            run.hideTutorialBubble();
        models.playback.startPlaying();
        sender().playSong();
    }
    run.setTutorialHitCount(run.tutorialHitCount() + 1);
}

// Writes the clock's song time back as the position before playing starts, so the song goes on
// from the place on screen.
void RunDriver::resumeFromStop()
{
    models.duration.updateProgress(computeSongTime());
    models.playback.startPlaying();
    sender().playSong();
}

// Brings the song clock in line with a reported position. While paused, a tutorial or guided run
// jumps there and a free run glides; during a count-in or while playing, the clock is corrected if
// it is already running and started if not.
void RunDriver::durationModelListener()
{
    PlayAlongModel& run = models.run;
    DurationModel& duration = models.duration;
    const bool tutorial = run.mode() == PlayAlongMode::tutorial;
    if (tutorial && !tutorialEnded && run.getTutorialGrade() >= tutorialEndGrade)
        tutorialSongEnded();

    const double t = duration.currentTime();
    if (models.playback.playbackType() == PlaybackType::paused)
    {
        if (tutorial || run.guidedPractice() != nullptr)
        {
            belowClockStart = 0;
            songClock.setValue(duration.getCurrentCountdownProgress(userBpm(t), songBpm(t)));
            return;
        }
        // A rewind under way is not disturbed by position reports.
        if (songClock.isRunning() && !duration.seekPending())
            return;
        belowClockStart = 0;
        // The lead-in's half length must leave the clock's value together with the flag, or the
        // place would shift by half the song: 0.7 with the flag on means 0.2 of the song, and
        // becomes 0.2 with it off.
        if (leadIn)
        {
            leadIn = false;
            songClock.setValue(songClock.value() - 0.5);
        }
        if (songClock.isRunning())
        {
            songClock.stop();
            shown.songTime = computeSongTime();
        }
        shown.rewinding = true;
        // A rewind takes the same time over whatever distance. The clock's real length is set
        // again below, when the next count-in or song starts.
        songClock.setDurationMs(rewindMs);
        songClock.animateTo(timeFraction(t), QEasingCurve(QEasingCurve::InOutExpo), [this] {
            shown.rewinding = false;
            rebuild();
        });
        rebuild();
        return;
    }

    // At position 0 with no count-in there is nothing to start, as after a reset.
    if (!duration.countdownClick() && t == 0)
        return;
    const double length = duration.duration();
    // The clock runs in real time, so its length is stretched by the ratio of the tempos at the
    // start: 100 s written at 120 bpm and played at 60 take 200,000 ms.
    songClock.setDurationMs(static_cast<int>(length * 1000 * songBpm(0) / userBpm(0)));
    // The song time the count-in stands for: at position 0 with four beats left at 120 bpm, 4 * 60
    // / 120 puts it at -2 s.
    const double target = t - duration.remainingCountdownBeats() * 60 / songBpm(t);
    // A place shown already needs no new start, except a count-in click's: the clicks are timed from the
    // first one, which sounds a frame after the count-in's start; left running from that start, the clock ran
    // a frame ahead of them and stood still at every later click, which set it back to its place.
    if (target == shown.songTime && !duration.countdownClick())
        return;
    double progress = duration.getCurrentCountdownProgress(userBpm(t), songBpm(t));
    // The offset lets the clock stand for the count-in's times before the song's start, and only those: kept
    // on into the song, it carried the clock to its end at the song's middle, where a short song's stopped.
    leadIn = length > 0 && progress < 0;
    // In a 10 s song a count-in 2 s before the start has progress -0.2 and puts the clock at 0.3;
    // computeSongTime turns that back into 3 - 5 = -2 s.
    if (leadIn)
        progress += 0.5;
    // A count-in longer than half a short song lies before even the offset clock's start: the clock stands at
    // its start and the rest is kept in seconds, so the song time still counts down steadily to the start.
    belowClockStart = progress < 0 ? -progress * length : 0;
    // A report while the song runs sets the place for now and is shown with the next frame: drawn at once,
    // it would add a frame of its own between two of the display's.
    if (songClock.isRunning() && !songClock.isAnimatingTo())
    {
        songClock.correct(progress);
        // Tells the next frame to add only the time that has passed since this report.
        correctedAtMs = nowMs();
        clockChangedAt = std::chrono::steady_clock::now();
        return;
    }
    songClock.forward(progress);
}

void RunDriver::playbackModelListener()
{
    PlaybackModel& playback = models.playback;
    DurationModel& duration = models.duration;
    if (playback.playbackType() == PlaybackType::paused)
    {
        // Pausing also ends a count-in: its clicks, its shown beat and both clock offsets go, so
        // the clock's value is again a plain fraction of the song.
        tickerRunning = false;
        clickList.reset();
        duration.updateCountdown(std::nullopt, std::nullopt, std::nullopt);
        leadIn = false;
        belowClockStart = 0;
        songClock.setValue(timeFraction(duration.currentTime()));
    }
    // The ticker check keeps further notifications during a count-in from starting its clicks
    // over.
    if (playback.playbackType() == PlaybackType::countdown && !tickerRunning)
        startCountdown();
    else if (playback.songFinished())
    {
        // The summary is calculated before the hook that announces it.
        models.run.calculateSummary();
        if (hooks.summaryReady)
            hooks.summaryReady();
    }
    if (playback.playbackType() == PlaybackType::paused && models.run.mode() == PlayAlongMode::practice)
        later([this] { runPracticeTutorial(); });
}

QCoro::Task<> RunDriver::runPracticeTutorial()
{
    if (!settings.getBool(practiceTutorialDueKey).value_or(false))
        co_return;
    if (models.playback.sidebarHidden())
    {
        // The column widens first; its notification comes back here.
        models.playback.toggleSidebar();
        co_return;
    }
    // The page may close while the tutorial is open, taking the driver with it. The key is cleared
    // only after the wait, so a tutorial cut off that way remains due.
    QPointer<RunDriver> self(this);
    if (isShown() && hooks.showPracticeTutorial)
        co_await hooks.showPracticeTutorial();
    if (!self)
        co_return;
    settings.setBool(practiceTutorialDueKey, false);
}

void RunDriver::playAlongModelListener()
{
    GuidedPracticeModel* guided = models.run.guidedPractice();
    if (guided == nullptr)
        return;
    if (guided->finished())
    {
        // Cleared before the close is queued, so that a further notification doesn't queue a
        // second one. Queuing lets the present notification finish before the models are reset.
        guided->setFinished(false);
        later([this] { closeGuidedRun(); });
    }
    if (!guided->loopMastered() && !guided->switchingLoop())
    {
        // The loop is no longer mastered or being left, so the message goes early and its timer is
        // cancelled; otherwise that timer could hide a later message too soon.
        if (congratsShown)
        {
            congratsShown = false;
            scheduler.cancel(congratsTimer);
            if (hooks.hideCongrats)
                hooks.hideCongrats();
        }
        return;
    }
    if (congratsShown)
        return;
    congratsShown = true;
    if (hooks.showCongrats)
        hooks.showCongrats();
    congratsTimer = scheduler.schedule(std::chrono::milliseconds(congratsShownMs), this, [this] {
        congratsShown = false;
        if (hooks.hideCongrats)
            hooks.hideCongrats();
    });
}

void RunDriver::closeGuidedRun()
{
    if (deps.tracking != nullptr)
    {
        // Sensors and valid hits are collected before the resets below and passed by value, so the
        // upload doesn't depend on the run's state afterwards.
        const ConnectedSensors sensors = hooks.sensors ? hooks.sensors() : ConnectedSensors {};
        // Not awaited: a failed upload is only logged, and the page closes all the same.
        [](ActivityTrackingHandler* tracking, std::vector<NoteHit> hits, ConnectedSensors connected) -> QCoro::Task<> {
            try
            {
                co_await tracking->endActivityTracking(
                    std::make_shared<std::vector<NoteHit>>(std::move(hits)), connected, nullptr, std::nullopt, std::nullopt);
            }
            catch (const std::exception& error)
            {
                qWarning() << "Closing the guided practice's tracking failed:" << error.what();
            }
        }(deps.tracking, models.run.validNoteHits(), sensors);
    }
    models.duration.reset();
    models.run.reset();
    models.playback.reset();
    if (isShown() && hooks.closePage)
        hooks.closePage();
}

void RunDriver::startCountdown()
{
    PlayAlongModel& run = models.run;
    DurationModel& duration = models.duration;
    // Read before the queued task unmutes the metronome for the count-in; countdownTick uses it to
    // mute the metronome again when the count-in ends.
    metronomeWasMuted = deps.mixer != nullptr && deps.mixer->metronomeMuted();
    later([this] {
        if (deps.mixer != nullptr)
            deps.mixer->muteVolume(VolumeType::metronome, false);
    });
    // The first tick raises the index to 0, and with no last click on record it sounds without
    // waiting for an interval.
    clickIndex = -1;
    lastClickMs.reset();

    const auto& signatures = run.timeSignatures();
    std::optional<TimeSignature> signature;
    if (!signatures.empty())
    {
        if (hooks.sheetMusicEnabled && hooks.sheetMusicEnabled())
        {
            // The metre in force just after the position.
            const double at = duration.currentTime() + 0.001;
            // The last metre begun by then wins. The added 0.001 s makes a change exactly at the
            // position count as begun: a new metre at 8.0 s applies to a count-in at 8.0 s.
            for (size_t i = 0; i < signatures.size(); ++i)
            {
                const bool predecessorBegun = i == 0 || signatures[i - 1].time <= at;
                if (predecessorBegun && signatures[i].time <= at)
                    signature = signatures[i];
            }
            if (!signature)
                signature = signatures.front();
        }
        else
            signature = signatures.front();
    }
    const int numerator = signature ? signature->numerator : 4;
    const int denominator = signature ? signature->denominator : 4;
    const double beats = clickBeats(denominator);
    // One bar of clicks: 6/8 is 6 / 2 = 3 quarters, at 1.5 each 2 clicks; 3/4 gives 3. Without any
    // signature it is 4/4 with 4 clicks.
    const int clicks = static_cast<int>(numerator / (denominator / 4.0) / beats);
    clickList = CountIn { clicks, denominator };
    // Milliseconds between clicks at the learner's tempo: at 100 bpm 600 for a quarter and 900 in
    // 6/8.
    clickInterval = static_cast<int>(1000 / userBpm(duration.currentTime()) * 60 * beats);
    duration.updateCountdown(0, clicks, denominator);
    tickerRunning = true;
}

void RunDriver::countdownTick()
{
    if (!tickerRunning || !isShown() || !clickList)
        return;
    const qint64 now = nowMs();
    if (lastClickMs && now - *lastClickMs < clickInterval)
        return;
    // The next interval counts from the frame that clicked, so a click falls on the first frame at
    // or after its time.
    lastClickMs = now;
    ++clickIndex;
    const CountIn countIn = *clickList;
    const auto restoreMetronome = [this] {
        if (metronomeWasMuted)
            later([this] {
                if (deps.mixer != nullptr)
                    deps.mixer->muteVolume(VolumeType::metronome, true);
            });
    };
    if (models.playback.playbackType() == PlaybackType::paused)
    {
        stopCountdown();
        leadIn = false;
        belowClockStart = 0;
        songClock.setValue(timeFraction(models.duration.currentTime()));
        restoreMetronome();
        return;
    }
    // With 4 clicks, indexes 0 to 3 sound and index 4, a full interval after the last click,
    // starts the song. The count-in is cleared first, so playing doesn't begin with a click still
    // set.
    if (clickIndex > countIn.clicks - 1)
    {
        stopCountdown();
        models.playback.startPlaying();
        restoreMetronome();
        return;
    }
    const GuidedPracticeModel* guided = models.run.guidedPractice();
    // A guided practice that has no loops counts in silently; the clicks are still shown and
    // timed.
    if (guided == nullptr || !guided->loops().empty())
    {
        const int note = clickIndex == 0 ? firstClickNote : otherClickNote;
        later([this, note] { sender().playNote(note); });
    }
    models.duration.updateCountdown(clickIndex, countIn.clicks, countIn.denominator);
}

void RunDriver::stopCountdown()
{
    tickerRunning = false;
    clickList.reset();
    models.duration.updateCountdown(std::nullopt, std::nullopt, std::nullopt);
}

void RunDriver::rebuild()
{
    shown.songTime = computeSongTime();
    const std::optional<int> click = models.duration.countdownClick();
    // Clicks are counted from 0 inside and shown from 1.
    shown.countdownClick = click ? std::optional<int>(*click + 1) : std::nullopt;
    shown.clockRunning = songClock.isRunning();
    emit frameReady();
}

double RunDriver::judgingTime() const
{
    return songTimeAt(std::chrono::steady_clock::now()) - models.run.latencySeconds();
}

double RunDriver::songTimeAt(std::chrono::steady_clock::time_point moment) const
{
    const double value = computeSongTime();
    // Between clock changes the song moves on only while the clock runs freely; stopped or
    // rewinding, its own value is the answer.
    if (!clockChangedAt || !songClock.isRunning() || songClock.isAnimatingTo())
        return value;
    // Bounded: a moment far from the last change says more about a stalled loop than about the song.
    constexpr double furthestSeconds = 0.5;
    const double since = std::chrono::duration<double>(moment - *clockChangedAt).count();
    return value + std::clamp(since, -furthestSeconds, furthestSeconds);
}

// Undoes the mapping made in durationModelListener: the clock's fraction in seconds, less half the
// length during a lead-in, less what lay below the clock's start. The result is negative before
// the song begins.
double RunDriver::computeSongTime() const
{
    const DurationModel& duration = models.duration;
    const double length = duration.duration();
    double value = songClock.value() * length;
    if (leadIn)
        value -= length / 2;
    return value - belowClockStart;
}

// Null while the area isn't shown, and callers then give up their step. The list here shares
// ownership and lets go once the animation has finished.
std::shared_ptr<FrameHitAnimation> RunDriver::createAnimation()
{
    if (!isShown())
        return nullptr;
    auto animation = std::make_shared<FrameHitAnimation>();
    animations.push_back(animation);
    return animation;
}

QCoro::Task<> RunDriver::tutorialSongEnded()
{
    // Set before the first wait, so position reports that arrive during the waits don't start a
    // second ending.
    tutorialEnded = true;
    QPointer<RunDriver> self(this);
    co_await SchedulerDelay { scheduler, 300ms };
    // Each wait can outlive the driver or the page, so the pointer is tested before a member is
    // touched again.
    if (!self || !isShown())
        co_return;
    const qint64 seconds = models.run.createdAt().secsTo(wallClock.now());
    AnalyticsSink::shared().logEvent(QStringLiteral("ob_tutorial_finished"),
        { { QStringLiteral("duration"), seconds }, { QStringLiteral("stops"), models.run.tutorialStops() } });
    co_await SchedulerDelay { scheduler, 1s };
    if (!self || !isShown())
        co_return;
    const auto verified = [this] { return hooks.verifiedUser && hooks.verifiedUser(); };
    if (!verified() && hooks.offerAccount)
        co_await hooks.offerAccount();
    if (!self || !isShown())
        co_return;
    // Asked a second time because the offer just made may have led to a verified account.
    if (verified())
    {
        if (hooks.calculateAchievements)
            co_await hooks.calculateAchievements(models.run.validNoteHits());
        if (!self)
            co_return;
        co_await SchedulerDelay { scheduler, 3s };
        if (!self || !isShown())
            co_return;
    }
    if (hooks.courseSongEnded)
        hooks.courseSongEnded();
    // The hook may itself have left the page, in which case the models are not reset here.
    if (!isShown())
        co_return;
    models.duration.reset();
    models.run.reset();
    models.playback.reset();
    if (hooks.closePage)
        hooks.closePage();
}

// Runs the task from the event loop, after the current listener has returned. Tied to this object,
// it is dropped if the driver is destroyed first.
void RunDriver::later(std::function<void()> task)
{
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

// Without a hook the area counts as shown.
bool RunDriver::isShown() const { return !hooks.isShown || hooks.isShown(); }

bool RunDriver::guidedStopAtNotes() const
{
    const GuidedPracticeModel* guided = models.run.guidedPractice();
    return guided != nullptr && guided->stopAtNotes();
}

double RunDriver::userBpm(double seconds) const { return models.run.getUserSelectedBpm(seconds); }

double RunDriver::songBpm(double seconds) const { return models.run.getCurrentSongBpm(seconds); }

double RunDriver::timeFraction(double seconds) const
{
    const double length = models.duration.duration();
    // A song without length maps to 0 instead of dividing by zero, and places outside the song are
    // held at its ends: 12 s in a 10 s song gives 1.
    return length == 0 ? 0 : std::clamp(seconds / length, 0.0, 1.0);
}

qint64 RunDriver::nowMs() const { return wallClock.elapsedMs(); }
