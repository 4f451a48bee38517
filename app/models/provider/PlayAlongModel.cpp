/*
 * Judges drum hits against the notes of a song and keeps the run's tempo, loop, scores and
 * tutorial bubbles. Notes, time signatures and tempos are streamed in first, and the note index is
 * rebuilt on the next lookup. Judged hits, reported misses and auto-played notes all end in
 * addEntry, which writes one entry to three lists: allHits for scoring, loopPass for guided
 * practice and pass for telling which notes are already taken. The loop is held both here and in
 * the engine, so a change to it has to reach both.
 */
#include "PlayAlongModel.h"

#include "AudioTarget.h"
#include "GuidedPracticeModel.h"

#include "models/run/BarGrid.h"
#include "models/run/DrumLanes.h"
#include "models/run/DynamicConsistencyRule.h"
#include "models/run/RunScoring.h"
#include "models/run/SheetMusicLayout.h"
#include "models/run/SongSections.h"
#include "models/run/TimingWindow.h"
#include "services/TambrixInteropSender.h"
#include "services/analytics/AnalyticsSink.h"
#include "utils/AppLocalization.h"
#include "utils/Clock.h"
#include "utils/Scheduler.h"
#include "utils/SchedulerDelay.h"
#include "utils/images/ImageLoader.h"

#include <QDebug>
#include <QMetaMethod>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace std::chrono_literals;

namespace {

constexpr double missReportedFor = 3.0;        // seconds after a note's start
constexpr double loopWrapClearance = 0.1;      // entries this close after the wrapped time stay
constexpr double loopStartSnap = 0.2;          // a new pass this near the loop start begins at it
constexpr double beforeLoopStart = 0.01;
constexpr double tempoChangeShownAbove = 0.5;  // bpm
constexpr auto tempoChangeShownFor = 3s;
constexpr auto perfectBubbleShownFor = 700ms;
constexpr int autoPlayVelocity = 100;

bool isFinite(double value)
{
    return std::isfinite(value);
}

// Casting NaN, infinity or nothing to int has no defined result, so these give no velocity. The
// fraction is cut and not rounded: 99.8 becomes 99.
std::optional<int> truncatedVelocity(const std::optional<double>& velocity)
{
    if (!velocity || !isFinite(*velocity))
        return std::nullopt;
    return int(std::trunc(*velocity));
}

} // namespace

PlayAlongModel::PlayAlongModel(bool perfectHits, AudioTarget* audioModel, Chapter chapter, Course course,
    Difficulty difficulty, bool jazzSectionNames, PlayAlongMode mode, QObject* parent)
    : PlayAlongTarget(parent)
    , autoPlay(perfectHits)
    , audio(audioModel)
    , runChapter(std::move(chapter))
    , runCourse(std::move(course))
    , runDifficulty(std::move(difficulty))
    , jazz(jazzSectionNames)
    , runMode(mode)
    , created(SystemClock().now())
{
}

PlayAlongModel::~PlayAlongModel() = default;

// --- Song intake ---

void PlayAlongModel::startSendingMidi()
{
    notes.clear();
    // The index holds positions into notes. Without this mark the next lookup would use positions
    // that no longer exist in the cleared list.
    indexStale = true;
}

void PlayAlongModel::addMidiData(const Midi& note)
{
    // NaN compares false with everything, so such a note could neither be matched nor reported as
    // missed, and it would upset any ordering by time.
    if (!isFinite(note.timestamp) || !isFinite(note.duration))
    {
        qDebug() << "Run: dropped a song note without a finite time" << note.debugText();
        return;
    }
    notes.push_back(note);
    indexStale = true;
}

void PlayAlongModel::startSendingTimeSignatures()
{
    signatures.clear();
}

void PlayAlongModel::addTimeSignature(double time, int numerator, int denominator)
{
    const TimeSignature signature { time, numerator, denominator };
    if (!isFinite(time) || numerator < 1 || denominator < 1)
    {
        qDebug() << "Run: dropped the time signature" << signature.debugText();
        return;
    }
    signatures.push_back(signature);
}

void PlayAlongModel::startSendingTempos()
{
    tempoMap.clear();
}

void PlayAlongModel::addTempo(double time, double bpm)
{
    tempoMap.add({ time, bpm });
}

void PlayAlongModel::temposSent()
{
    // Tempos may arrive in any order. Only after the sort is the front entry the one that becomes
    // the user's tempo. An empty map leaves the user's tempo as it was.
    tempoMap.sort();
    if (tempoMap.empty())
    {
        emit changed();
        return;
    }
    sendBpmTempo(tempoMap.tempos().front().bpm);
}

void PlayAlongModel::sentAllMidi()
{
    songLoaded = true;
    emit changed();
}

const SongNoteIndex& PlayAlongModel::noteIndex() const
{
    // Indexing waits for the first lookup after a change, so streaming in 2000 notes costs one
    // rebuild and not 2000.
    if (indexStale)
    {
        index.rebuild(notes);
        indexStale = false;
    }
    return index;
}

// --- Run state ---

std::vector<NoteHit> PlayAlongModel::validNoteHits() const
{
    std::vector<NoteHit> valid;
    for (const NoteHit& hit : allHits)
        if (hit.isValid())
            valid.push_back(hit);
    return valid;
}

bool PlayAlongModel::hasListeners() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PlayAlongTarget::changed));
}

void PlayAlongModel::notifyWhileWatched()
{
    if (hasListeners())
        emit changed();
}

// Images are appended one after the other, so the order of the steps is what puts each into its
// slot. A later call skips filled slots: with one highway image present it goes on at slot 1.
QCoro::Task<> PlayAlongModel::setupImages(QWidget* context)
{
    struct Step
    {
        std::vector<QImage>* list; // or the tempo-change image when null
        size_t slot;
        const char* folder;
        const char* file;
    };
    const Step steps[] = {
        { &highway, 0, "highway", "left-note.png" },
        { &highway, 1, "highway", "right-note.png" },
        { &countdown, 0, "learn", "countdown_one.png" },
        { &countdown, 1, "learn", "countdown_two.png" },
        { &countdown, 2, "learn", "countdown_three.png" },
        { &countdown, 3, "learn", "countdown_four.png" },
        { nullptr, 0, "highway", "tempo-change.png" },
    };
    // Either object can go away during a co_await. The step pointers lead into this model, so
    // nothing of it may be touched after a wait until self has been checked.
    QPointer<PlayAlongModel> self(this);
    QPointer<QWidget> mounted(context);
    bool first = true;
    for (const Step& step : steps)
    {
        const bool missing = step.list ? step.list->size() <= step.slot : !tempoChange.has_value();
        if (!missing)
            continue;
        // The first missing image is loaded even without a widget. From the second on, a null or
        // destroyed widget ends the loading, and what was loaded stays.
        if (!first && mounted.isNull())
            co_return;
        first = false;
        QImage image = co_await ImageLoader::loadImage(context, QString::fromLatin1(step.folder), QString::fromLatin1(step.file));
        if (self.isNull())
            co_return;
        if (step.list)
            step.list->push_back(std::move(image));
        else
            tempoChange = std::move(image);
    }
}

// --- Tempo map and user tempo ---

double PlayAlongModel::getUserSelectedBpm(double seconds) const
{
    // Scales the song's tempo at this time by the user's change to its opening tempo. With 60
    // chosen on a song that opens at 120 and runs at 140 here, the result is 60 * 140 / 120 = 70.
    return userBpm * getCurrentSongBpm(seconds) / getCurrentSongBpm(0);
}

void PlayAlongModel::changeBpmTempo(double bpm)
{
    userBpm = bpm;
    emit changed();
    AnalyticsSink::shared().logEvent(QStringLiteral("bpm_changed"), {});
    // The engine takes a factor and not a tempo: 90 bpm on a song that opens at 120 plays at 0.75.
    engine().setPlaybackSpeed(userBpm / getCurrentSongBpm(0));
}

// Sets the user's tempo without telling the engine, unless guided practice is on. Then setupLoop
// ends in changeBpmTempo, which does. Both flags are true so that setupLoop does not call back
// here, which would recurse without end.
void PlayAlongModel::sendBpmTempo(double bpm)
{
    userBpm = bpm;
    emit changed();
    if (guided)
        setupLoop(true, true);
}

void PlayAlongModel::checkTempoChange(double songBpm)
{
    // The first call only records the tempo. Each call compares with the one before it, so a drift
    // of 0.4 bpm per call is never shown, however far it goes.
    if (previousSongBpm && std::abs(*previousSongBpm - songBpm) > tempoChangeShownAbove)
    {
        shownTempoChange = songBpm;
        Scheduler& scheduler = Scheduler::shared();
        // Without the cancel, the timer of an earlier change would clear this one before its three
        // seconds are over.
        scheduler.cancel(tempoChangeTimer);
        tempoChangeTimer = scheduler.schedule(tempoChangeShownFor, this, [this] { shownTempoChange.reset(); });
    }
    previousSongBpm = songBpm;
}

void PlayAlongModel::createBarTimestamps(double songDuration)
{
    // Works on the signatures and tempos as they stand now. The bars are not refreshed when those
    // change later, so this has to run again after them.
    bars = BarGrid::barTimestamps(signatures, [this](double t) { return getCurrentSongBpm(t); }, songDuration);
}

double PlayAlongModel::doublePrecision(double x)
{
    // Keeps seven decimals: 0.123456789 becomes 0.1234568.
    return std::round(x * 1e7) / 1e7;
}

// --- Drum notation ---

std::optional<QString> PlayAlongModel::calculateSheetMusic()
{
    // Reads the bars, so createBarTimestamps has to run first. On failure the error text is
    // returned, the previous sheet stays and no notification is sent. An empty result means
    // success.
    SheetMusicLayout::Result result = SheetMusicLayout::layout(
        { .notes = notes, .timeSignatures = signatures, .barTimestamps = bars, .bpmAt = [this](double t) { return getCurrentSongBpm(t); } });
    if (result.error)
        return result.error;
    sheetMusic = std::move(result.items);
    emit changed();
    return std::nullopt;
}

// --- Sections and loops ---

std::vector<Midi> PlayAlongModel::getMidiSections() const
{
    return SongSections::sections(notes);
}

std::vector<Midi> PlayAlongModel::getTransitions() const
{
    return SongSections::transitions(notes);
}

std::vector<Midi> PlayAlongModel::sectionMidiNotes() const
{
    return SongSections::sectionMidiNotes(notes);
}

std::optional<Midi> PlayAlongModel::getMidiLoop(int note, int velocity) const
{
    // With several notes of the same number and velocity, the one received first wins.
    for (const Midi& midi : notes)
        if (midi.note == note && midi.velocity == velocity)
            return midi;
    return std::nullopt;
}

void PlayAlongModel::changeMidiSection(const Midi& marker)
{
    AnalyticsSink::shared().logEvent(QStringLiteral("section_loop_changed"), {});
    // Choosing the looped section again switches the loop off, which the engine is told as start 0
    // and length 0. Only start times are compared, so another marker with the same start switches
    // it off too.
    if (loop && loop->timestamp == marker.timestamp)
    {
        loop.reset();
        engine().setSongSection(0, 0);
    }
    else
    {
        loop = marker;
        engine().setSongSection(marker.timestamp, marker.duration);
    }
    emit changed();
}

QString PlayAlongModel::getSectionLabel() const
{
    if (!loop)
        return {};
    return SongSections::label(notes, *loop, AppLocalization::instance());
}

double PlayAlongModel::getTimestampForValue(double fraction) const
{
    return SongSections::timestampForValue(notes, fraction);
}

double PlayAlongModel::getBigScrubberPosition(double seconds, double width) const
{
    return SongSections::bigScrubberPosition(notes, seconds, width);
}

// --- Lifecycle ---

void PlayAlongModel::reset()
{
    runSummary.reset();
    loop.reset();
    allHits.clear();
    pass.clear();
    streak = 0;
    engine().setSongSection(0, 0);
    // The run needs sentAllMidi again before it counts as loaded. The notes, time signatures and
    // tempos themselves are kept.
    songLoaded = false;
    replayed.clear();
    emit changed();
}

void PlayAlongModel::restart()
{
    wasRestarted = true;
    // A running introduction compares this count with the one it was started with, and so learns
    // that the song began again.
    ++restarts;
    // The song starts over: no note is waited for any more, and the next wait shows its bubble afresh.
    bubbleMidi.clear();
    bubbleShown = false;
    reset();
}

// Clears the score alone: the loop, the summary and the loaded state stay, unlike in reset.
void PlayAlongModel::resetScore()
{
    allHits.clear();
    pass.clear();
    streak = 0;
    emit changed();
}

// --- Judging ---

double PlayAlongModel::latencySeconds() const
{
    // Milliseconds to seconds: a delay of 40 gives 0.04. Without an audio model no correction is
    // made.
    return audio ? audio->latencyDelay() / 1000.0 : 0.0;
}

bool PlayAlongModel::inReplayedStretch(double time) const
{
    // The stretch is a start and an end, both counted as inside. Any other number of values means
    // there is none, and a practice run never marks its hits as replayed.
    if (runMode == PlayAlongMode::practice || replayed.size() != 2)
        return false;
    return replayed[0] <= time && time <= replayed[1];
}

void PlayAlongModel::addEntry(NoteHit hit, bool nextPass, bool countsForStreak)
{
    // A valid hit that is not perfect sets the streak back to 0. An invalid one leaves it alone.
    if (hit.isValid())
        streak = hit.timingAccuracy == TimingAccuracy::perfect ? streak + 1 : 0;
    // The serial is set before the entry is copied, so all three copies carry it. resetNotes
    // relies on it to find the copies of an entry whose time has moved. The append comes last
    // because it moves the entry away.
    hit.serial = ++lastSerial;
    allHits.push_back(hit);
    loopPass.push_back(hit);
    pass.append(std::move(hit), nextPass);
    // The best streak is the streak as it stands after the hit, so a run of perfect hits reports its length.
    if (countsForStreak)
        best = std::max(best, currentStreak());
    emit changed();
}

int PlayAlongModel::currentStreak() const
{
    if (allHits.empty() || runMode == PlayAlongMode::tutorial)
        return 0;
    return streak;
}

std::optional<double> PlayAlongModel::getDynamicConsistency(std::optional<int> velocity,
    std::optional<MidiVelocity> expected) const
{
    return DynamicConsistencyRule::score(allHits, velocity, expected);
}

// Shifts the hit by the latency, wraps it near the loop's end, drops duplicates, then takes the
// nearest free note of the drum and classifies the distance. No result can mean two things: the
// hit was ignored and left no entry, or it was entered as misplayed.
std::optional<Midi> PlayAlongModel::checkIfNoteHit(const Note& incoming, std::shared_ptr<HitAnimation> animation,
    bool laneMatching, bool pausedAtNote, double songTime, bool countIn)
{
    if (autoPlay || !DrumLanes::isJudged(incoming.midiNote) || !isFinite(songTime))
        return std::nullopt;
    Note note = incoming;
    // With 40 ms of latency, a hit that arrives at 10.00 is judged at 9.96.
    double judged = songTime - latencySeconds();
    const bool inReplay = inReplayedStretch(judged);
    const TimingWindow window = TimingWindow::atBpm(getUserSelectedBpm(songTime));
    const int lane = DrumLanes::lane(note.midiNote);
    // Manual hits and lane matching accept any drum of the lane. Otherwise the note number has to
    // be the same.
    const bool byLane = note.source == Note::manualSource() || laneMatching;
    const auto sameDrum = [&](const NoteHit& hit) { return byLane ? hit.position == lane : hit.note == note.midiNote; };

    // Near the loop's end a hit counts for the next pass: it moves back by the loop's length, and the
    // drum's entries of the pass's start are freed for it.
    bool wrapped = false;
    // Take a loop from 10 to 18 and an outer window of 0.2. A hit at 17.95 is past 17.8 and moves
    // to 9.95. Entries of its lane before 10.05 are then removed, which frees a note at 10.0 that
    // was already played in this pass.
    if (loop && judged > loop->end() - window.outer())
    {
        judged -= loop->duration;
        note.time -= loop->duration;
        wrapped = true;
        const double clearBefore = judged + loopWrapClearance;
        pass.removeIf([&](const NoteHit& hit, bool) {
            return hit.position == lane && (hit.midi ? hit.midi->timestamp : hit.timestamp) < clearBefore;
        });
    }

    // An entry of the same drum at this time makes the hit a duplicate. While the song waits at a
    // note its time can stay the same over several strokes, so there the test would swallow real
    // hits.
    if (!pausedAtNote && pass.firstAt(judged, sameDrum))
        return std::nullopt;

    if (NoteHit* ringing = pass.firstRinging(sameDrum))
        ringing->animation->stop();

    const SongNoteIndex& song = noteIndex();
    const SongNoteIndex::Refs& refs = byLane ? song.ofLane(lane) : song.ofNote(note.midiNote);
    const auto taken = [this](const Midi& midi) { return pass.isTaken(midi.index); };
    const int takenOfDrum = byLane ? pass.takenOfLane(lane) : pass.takenOfNote(note.midiNote);
    // If the drum has more notes than are taken, at least one is free. Otherwise the search is
    // skipped and the hit goes down as misplayed.
    const bool anyCandidate = int(refs.size()) > takenOfDrum;

    std::optional<Midi> matched;
    std::optional<TimingAccuracy> inWindow;
    bool nextPass = false;
    if (anyCandidate)
    {
        constexpr double unbounded = std::numeric_limits<double>::infinity();
        double from = -unbounded;
        double to = unbounded;
        bool withCopies = false;
        if (loop)
        {
            from = loop->timestamp;
            to = loop->end();
            // The drum has free notes in the song but none inside the loop. The hit is dropped
            // without an entry and not counted as misplayed.
            if (!song.anyUntaken(refs, from, to, taken))
                return std::nullopt;
            if (judged < from && !countIn)
            {
                // A hit before the loop's start is put at the end of the loop, where it may belong
                // to either pass. In a loop from 10 to 18, 9.97 becomes 17.97. A note at 17.9 is
                // 0.07 away, while the copy of a note at 10.0 lies at 18.0, only 0.03 away, so the
                // copy wins and the entry counts for the next pass. A tie goes to the original.
                judged += loop->duration;
                withCopies = true;
            }
        }
        const double within = window.outer();
        const auto original = song.nearest(refs, judged, within, from, to, taken);
        const auto copy = withCopies ? song.nearest(refs, judged - loop->duration, within, from, to, taken) : std::nullopt;
        const bool copyWins = copy && (!original || std::abs(copy->start + loop->duration - judged) < std::abs(original->start - judged));
        if (copyWins || original)
        {
            const SongNoteIndex::Ref chosen = copyWins ? *copy : *original;
            const double start = copyWins ? chosen.start + loop->duration : chosen.start;
            inWindow = window.classify(judged, start);
            if (inWindow)
            {
                matched = notes[chosen.position];
                // Judged against the pass after the engine's jump back: the entry stays for that pass.
                nextPass = copyWins || (wrapped && !withCopies && judged >= loop->timestamp);
            }
        }
    }

    TimingAccuracy accuracy = TimingAccuracy::misplayed;
    // A note matched while the song waited at it counts as late, wherever in the window the hit
    // fell.
    if (inWindow)
        accuracy = pausedAtNote ? TimingAccuracy::late : *inWindow;

    NoteHit hit;
    hit.animation = std::move(animation);
    hit.timingAccuracy = accuracy;
    hit.velocity = truncatedVelocity(note.velocity);
    // The dynamics are scored before the entry is added, so the hit is weighed against the earlier
    // ones only. A velocity of 0 leaves them unscored.
    if (matched && hit.velocity && *note.velocity > 0)
        hit.dynamicConsistency = getDynamicConsistency(hit.velocity, midiVelocityOf(matched->velocity));
    hit.setNote(note.midiNote);
    hit.timestamp = judged;
    hit.midi = matched;
    hit.time = note.time;
    // Read before addEntry, so it is the streak up to this hit: the fourth perfect hit in a row
    // carries 3.
    hit.streak = currentStreak();
    hit.replayed = inReplay;
    hit.judgedWhilePaused = pausedAtNote;
    addEntry(std::move(hit), nextPass, true);
    return matched;
}

// Changes nothing itself. A note is returned at every call until an entry takes it, as
// addMissedNote does, or until it is three seconds old, so the caller has to enter what it gets.
std::vector<Midi> PlayAlongModel::checkIfNoteMissed(bool lateWindow, double songTime) const
{
    if (autoPlay || !isFinite(songTime))
        return {};
    const double judged = songTime - latencySeconds();
    const double outer = TimingWindow::atBpm(getUserSelectedBpm(songTime)).outer();
    const SongNoteIndex& song = noteIndex();
    const SongNoteIndex::Refs& all = song.all();
    std::vector<size_t> due;
    // The scan covers only the last three seconds. At a judged time of 20 with an outer window of
    // 0.15 it looks at starts from 17 to 20, and with lateWindow it reports those before 19.85.
    for (auto it = SongNoteIndex::firstFrom(all, judged - missReportedFor); it != all.end() && it->start < judged; ++it)
    {
        const double start = it->start;
        const bool passed = lateWindow ? judged > start + outer : judged > start;
        // Notes before judgingFrom lie ahead of the point where the current pass began, so the
        // player never had them to play.
        if (!passed || !(judged < start + missReportedFor) || start < judgingFrom)
            continue;
        // While a loop plays, only its own notes can be missed.
        if (loop && !(loop->timestamp <= start && start < loop->end()))
            continue;
        const Midi& note = notes[it->position];
        if (!pass.isTaken(note.index))
            due.push_back(it->position);
    }
    // The index runs by start time. Sorting the positions returns the notes in the order they have
    // in the song's list.
    std::sort(due.begin(), due.end());
    std::vector<Midi> result;
    result.reserve(due.size());
    for (size_t position : due)
        result.push_back(notes[position]);
    return result;
}

void PlayAlongModel::addMissedNote(const Midi& expected, std::shared_ptr<HitAnimation> animation, double songTime)
{
    NoteHit hit;
    hit.animation = std::move(animation);
    hit.timingAccuracy = TimingAccuracy::missed;
    hit.setNote(expected.note);
    // This is the time of the report, not the start of the note, which stays readable through
    // midi.
    hit.timestamp = songTime;
    hit.midi = expected;
    hit.replayed = inReplayedStretch(songTime);
    addEntry(std::move(hit), false, false);
}

std::vector<Midi> PlayAlongModel::adminPlayPerfectNotes(double songTime) const
{
    if (!autoPlay || !isFinite(songTime))
        return {};
    // The look-back grows with the tempo. At 120 bpm it is 2 * 120 / 60 + 1 = 5 seconds, so at 30
    // the free notes after 25 and before 30 are returned.
    const double earliest = songTime - 2 * getUserSelectedBpm(songTime) / 60 - 1;
    const SongNoteIndex::Refs& all = noteIndex().all();
    std::vector<size_t> due;
    for (auto it = SongNoteIndex::firstFrom(all, earliest); it != all.end() && it->start < songTime; ++it)
        if (it->start > earliest && !pass.isTaken(notes[it->position].index))
            due.push_back(it->position);
    std::sort(due.begin(), due.end());
    std::vector<Midi> result;
    for (size_t position : due)
        result.push_back(notes[position]);
    return result;
}

void PlayAlongModel::addPerfectHit(const Midi& expected, std::shared_ptr<HitAnimation> animation)
{
    NoteHit hit;
    hit.animation = std::move(animation);
    hit.timingAccuracy = TimingAccuracy::perfect;
    hit.dynamicConsistency = getDynamicConsistency(autoPlayVelocity, midiVelocityOf(expected.velocity));
    hit.setNote(expected.note);
    // The entry sits exactly on the note, however late it is added, so its offset is zero. The
    // velocity is fixed, so the dynamics still depend on what the note expects.
    hit.timestamp = expected.timestamp;
    hit.time = expected.timestamp;
    hit.velocity = autoPlayVelocity;
    hit.midi = expected;
    hit.streak = currentStreak();
    hit.replayed = inReplayedStretch(expected.timestamp);
    addEntry(std::move(hit), false, true);
}

// Begins a new pass at the position: entries judged for the old pass are removed, which makes
// their notes playable again, while allHits keeps them for the score.
void PlayAlongModel::resetNotes(double position)
{
    // With a loop from 10, a position of 10.15 becomes 9.99. Left at 10.15, the note at 10.0 would
    // lie before judgingFrom and could never be reported as missed.
    if (loop && std::abs(position - loop->timestamp) < loopStartSnap)
        position = loop->timestamp - beforeLoopStart;
    judgingFrom = position;
    // Only entries already judged for the new pass stay; they count as played on their notes.
    pass.removeIf([](const NoteHit& hit, bool nextPass) { return !hit.midi || !nextPass; });
    // One entry, several lists: the scores (all entries) and the loop's share read the new time too.
    for (const NoteHit& settled : pass.settleNextPass())
        for (std::vector<NoteHit>* list : { &allHits, &loopPass })
            for (NoteHit& copy : *list)
                if (copy.serial == settled.serial)
                    copy.timestamp = settled.timestamp;
}

// --- Summary ---

double PlayAlongModel::scoringGrade(double hitRatio, double dynamics)
{
    return RunScoring::scoringGrade(hitRatio, dynamics);
}

double PlayAlongModel::getGrade() const
{
    const std::vector<NoteHit> valid = validNoteHits();
    return RunScoring(notes, valid).grade();
}

double PlayAlongModel::getTutorialGrade() const
{
    const std::vector<NoteHit> valid = validNoteHits();
    return RunScoring(notes, valid).tutorialGrade();
}

std::optional<double> PlayAlongModel::getDynamicConsistencyTotal() const
{
    const std::vector<NoteHit> valid = validNoteHits();
    return RunScoring(notes, valid).dynamicConsistencyTotal();
}

std::optional<SummaryDynamicConsistency> PlayAlongModel::getDynamicConsistencySummary() const
{
    const std::vector<NoteHit> valid = validNoteHits();
    return RunScoring(notes, valid).dynamicConsistencySummary();
}

void PlayAlongModel::calculateSummary()
{
    // Built completely in a local and moved into runSummary at the end, so a listener sees either
    // the old summary or the finished one.
    NoteHighwaySummary result;
    result.noteHits = validNoteHits();
    const RunScoring scoring(notes, result.noteHits);
    result.grade = scoring.grade();
    result.sections = getMidiSections();
    result.transitions = getTransitions();
    const std::optional<double> dynamicsTotal = scoring.dynamicConsistencyTotal();
    for (const Midi& marker : notes)
        if (marker.isMarker())
            result.sectionScores.push_back(scoring.sectionScore(marker, dynamicsTotal));
    result.dynamicConsistency = scoring.dynamicConsistencySummary();
    const int perfect = scoring.perfectCount();
    const int drumNotes = scoring.drumNoteCount();
    // 45 perfect hits on 60 drum notes give 0.75. A song without drum notes gives 0 and no
    // division by zero.
    result.timingAccuracy.noteRatio = perfect > 0 && drumNotes > 0 ? double(perfect) / drumNotes : 0;
    result.timingAccuracy.noteCount = drumNotes;
    result.timingAccuracy.items = {
        { SummaryTimingAccuracyType::streak, best },
        { SummaryTimingAccuracyType::perfect, perfect },
        { SummaryTimingAccuracyType::early, scoring.countOf(TimingAccuracy::early) },
        { SummaryTimingAccuracyType::late, scoring.countOf(TimingAccuracy::late) },
        { SummaryTimingAccuracyType::missed, scoring.countOf(TimingAccuracy::missed) },
        { SummaryTimingAccuracyType::misplayed, scoring.countOf(TimingAccuracy::misplayed) },
    };
    result.course = runCourse;
    result.chapter = runChapter;
    result.difficulty = runDifficulty;
    result.jazzSectionNames = jazz;
    runSummary = std::move(result);
    emit changed();
}

// --- Guided practice ---

void PlayAlongModel::setGuidedPractice(std::unique_ptr<GuidedPracticeModel> model)
{
    // Takes ownership and drops the previous model, if any. Timers started by onLoopComplete can
    // fire after that, so they test guided again.
    guided = std::move(model);
}

void PlayAlongModel::setupLoop(bool first, bool second)
{
    // Needs the song's notes in place: if the marker of the first guided loop is not among them,
    // neither the loop nor the tempo changes.
    if (!guided || guided->loops().empty())
        return;
    const ChapterLoop& current = guided->loops().front();
    const std::optional<Midi> marker = getMidiLoop(current.note, current.velocity);
    if (!marker)
        return;
    loop = marker;
    engine().setSongSection(marker->timestamp, marker->duration);
    // Both flags are true when sendBpmTempo is the caller, and calling it again would never end.
    // The tempo is then set from the chapter's: a factor of 0.8 on 100 bpm gives 80.
    if (!(first && second))
        sendBpmTempo(runChapter.bpm);
    if (guided)
        changeBpmTempo(guided->tempoFactor() * runChapter.bpm);
}

void PlayAlongModel::onLoopComplete()
{
    if (!guided)
        return;
    int perfect = 0;
    for (const NoteHit& hit : loopPass)
        if (hit.timingAccuracy == TimingAccuracy::perfect)
            ++perfect;
    // Misses and misplayed hits are in loopPass too, so extra strokes lower the share: 8 perfect
    // among 10 entries give 0.8. An empty pass gives 0.
    const double share = loopPass.empty() ? 0 : double(perfect) / double(loopPass.size());
    // Emptied before the next round, or its share would still include the hits of this one.
    loopPass.clear();
    guided->onLoopComplete(share);
    changeBpmTempo(guided->tempoFactor() * runChapter.bpm);
    if (!guided->loopMastered())
        return;
    Scheduler& scheduler = Scheduler::shared();
    // A mastered loop is followed up in two steps. After 4 seconds the practice is marked as
    // finished if no further loop is left. Half a second later the guided model is reset and, with
    // more than one loop, one is removed and the new front one is set up.
    scheduler.schedule(4000ms, this, [this] {
        if (guided && guided->loops().size() <= 1)
        {
            guided->setFinished(true);
            emit changed();
        }
    });
    scheduler.schedule(4500ms, this, [this] {
        // The run screen has gone: nothing is left to move on.
        if (!guided || !hasListeners())
            return;
        guided->reset();
        loopPass.clear();
        if (guided->loops().size() > 1)
        {
            guided->removeSection();
            setupLoop(false, true);
        }
        emit changed();
    });
}

// --- Tutorial bubbles ---

void PlayAlongModel::showTutorialBubble(double currentTime, TutorialBubbleType type)
{
    bubble = type;
    // This bubble leaves bubbleMidi alone and closes by itself. Other types go on to collect the
    // notes to be played next.
    if (type == TutorialBubbleType::perfect)
    {
        bubbleShown = true;
        Scheduler::shared().schedule(perfectBubbleShownFor, this, [this] {
            // A wait at a note that began meanwhile keeps its own bubble.
            if (bubble != TutorialBubbleType::perfect)
                return;
            bubbleShown = false;
            emit changed();
        });
        emit changed();
        return;
    }
    const auto next = std::find_if(notes.begin(), notes.end(),
        [&](const Midi& midi) { return midi.isDrumNote() && midi.timestamp >= currentTime; });
    // After the last drum note the bubble still appears, with no notes in it.
    if (next == notes.end())
    {
        bubbleMidi.clear();
        bubbleShown = true;
        emit changed();
        return;
    }
    std::vector<Midi> chord;
    for (const Midi& midi : notes)
        if (midi.isDrumNote() && midi.timestamp == next->timestamp)
            chord.push_back(midi);
    // Orders the chord by lane. Notes of the same lane keep the song's order because the sort is
    // stable.
    std::stable_sort(chord.begin(), chord.end(),
        [](const Midi& a, const Midi& b) { return DrumLanes::lane(a.note) < DrumLanes::lane(b.note); });

    // A drum of the chord that was just hit is not asked for again while another one is still due.
    int looked = 0;
    // Checks the two latest valid hits. If 36 and 42 are both due at 12.0 and 36 was just hit, 42
    // is the other drum still due, so 36 leaves the chord and 42 stays.
    for (auto it = allHits.rbegin(); it != allHits.rend() && looked < 2; ++it)
    {
        if (!it->isValid())
            continue;
        ++looked;
        if (!it->midi)
            continue;
        const Midi& played = *it->midi;
        const bool otherDrumDue = std::any_of(chord.begin(), chord.end(),
            [&](const Midi& midi) { return midi.timestamp == played.timestamp && midi.note != played.note; });
        if (otherDrumDue)
            chord.erase(std::remove_if(chord.begin(), chord.end(), [&](const Midi& midi) { return midi.note == it->note; }),
                chord.end());
    }
    // While any note of this chord is still listed, the bubble keeps its state. Notes that
    // removeNoteFromBubble took out do not come back, and a bubble the user has hidden stays
    // hidden.
    const bool sameChord = !chord.empty() && std::any_of(bubbleMidi.begin(), bubbleMidi.end(),
        [&](const Midi& midi) { return midi.timestamp == chord.front().timestamp; });
    if (!sameChord)
    {
        bubbleMidi = chord;
        bubbleShown = true;
    }
    emit changed();
}

void PlayAlongModel::hideTutorialBubble()
{
    // The notes stay in bubbleMidi on purpose of that comparison: emptying them would make the
    // next call for the same chord show the bubble again.
    bubbleShown = false;
    emit changed();
}

void PlayAlongModel::removeNoteFromBubble(const Midi& matched)
{
    bubbleMidi.erase(std::remove_if(bubbleMidi.begin(), bubbleMidi.end(),
                         [&](const Midi& midi) { return midi.note == matched.note; }),
        bubbleMidi.end());
    emit changed();
}

// With a restart count it shows the first bubble for 7 seconds, pauses for 1 and shows the second
// for 7. Without one it shows only the first, for 5 seconds.
QCoro::Task<> PlayAlongModel::introduction(TutorialBubbleType first, TutorialBubbleType second,
    std::optional<int> restartCountAtStart)
{
    // The lambdas below use members of the model, which may be destroyed during a wait. Each wait
    // is therefore followed by a check of self before they are called.
    QPointer<PlayAlongModel> self(this);
    Scheduler& scheduler = Scheduler::shared();
    const auto show = [&](TutorialBubbleType type) {
        bubble = type;
        bubbleShown = true;
        notifyWhileWatched();
    };
    // The instruction gives way to the waiting notes' bubble while the song waits at them.
    const auto hide = [&] {
        if (bubbleMidi.empty())
            bubbleShown = false;
        else
            bubble = TutorialBubbleType::hitNow;
        notifyWhileWatched();
    };
    show(first);
    co_await SchedulerDelay { scheduler, restartCountAtStart ? 7000ms : 5000ms };
    if (self.isNull())
        co_return;
    hide();
    if (!restartCountAtStart)
        co_return;
    co_await SchedulerDelay { scheduler, 1000ms };
    // A restart during the first bubble ends the introduction before its second one.
    if (self.isNull() || restarts != *restartCountAtStart)
        co_return;
    show(second);
    co_await SchedulerDelay { scheduler, 7000ms };
    if (self.isNull())
        co_return;
    hide();
}

QCoro::Task<> PlayAlongModel::startBasicTutorial()
{
    // Without a restart count the coroutine ends after the first bubble, so the second type is
    // never shown.
    return introduction(TutorialBubbleType::tutorial1, TutorialBubbleType::tutorial1, std::nullopt);
}

QCoro::Task<> PlayAlongModel::startModerateTutorial(int restartCountAtStart)
{
    return introduction(TutorialBubbleType::tutorial2, TutorialBubbleType::tutorial3, restartCountAtStart);
}

QCoro::Task<> PlayAlongModel::startChallengingTutorial(int restartCountAtStart)
{
    return introduction(TutorialBubbleType::tutorial4, TutorialBubbleType::tutorial5, restartCountAtStart);
}
