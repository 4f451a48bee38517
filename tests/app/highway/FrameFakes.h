/*
 * Replaces the playback, duration, sensor, course and note models with small classes that append a
 * line to a shared string list or hold a value a test can set. The playback, duration and course
 * fakes keep the list by reference, so it must outlive them, and their lines interleave in the
 * order of the calls. State sits in public fields: writing a field changes it silently, while
 * setPaused, moveTo and setCount also emit changed, which is how a test makes listeners react.
 */
#pragma once

// Recording stand-ins of the run's transport and the shared models the highway's side panel reaches. Every
// call goes to one log, so a test checks what happened and in which order.
#include "models/provider/CourseTarget.h"
#include "models/provider/DrumKitTarget.h"
#include "models/provider/DurationTarget.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/PlaybackTarget.h"
#include "models/provider/SensorsTarget.h"
#include "utils/Clock.h"

#include <QSet>
#include <QStringList>

#include <stdexcept>

using FrameLog = QStringList;

class FakePlayback : public PlaybackTarget
{
public:
    explicit FakePlayback(FrameLog& log) : log(log) {}
    void timeUpdated(const SongTimes&) override {}
    void playPressed(PlayAlongTarget&, double position) override
    {
        log << QStringLiteral("playPressed %1").arg(position);
        // The line is logged before this call emits changed, so whatever a listener logs in reply
        // comes after "playPressed".
        setPaused(false);
    }
    void pausePressed() override
    {
        log << QStringLiteral("pausePressed");
        setPaused(true);
    }
    // Leaves paused as it is; a test that needs the state to change calls setPaused.
    void togglePressed(DurationTarget&, PlayAlongTarget&) override { log << QStringLiteral("togglePressed"); }
    void toggleSidebar() override { log << QStringLiteral("toggleSidebar"); }
    void reset() override
    {
        log << QStringLiteral("playback.reset");
        // Writes the field directly, so a reset emits no changed signal and cannot set off a
        // listener that reacts to pausing.
        paused = true;
    }
    bool isPaused() const override { return paused; }
    bool finished() const override { return hasFinished; }
    bool loopControlsShown() const override { return loopShown; }

    // Emits even when the value stays the same, so calling it twice with true gives listeners a
    // second change while already paused.
    void setPaused(bool value)
    {
        paused = value;
        emit changed();
    }

    FrameLog& log;
    bool paused = false;
    bool hasFinished = false;
    bool loopShown = false;
};

class FakeDuration : public DurationTarget
{
public:
    explicit FakeDuration(FrameLog& log) : log(log) {}
    void timeUpdated(const SongTimes&, ActivityTrackingHandler*, PlayAlongTarget*, PlaybackTarget*, SensorsTarget*,
        CourseTarget*) override
    {
    }
    void pausePressed(PlayAlongTarget&) override { log << QStringLiteral("duration.pausePressed"); }
    // Stores the position without a signal; moveTo does the same and also notifies.
    void updateProgress(double seconds) override
    {
        log << QStringLiteral("updateProgress %1").arg(seconds);
        position = seconds;
    }
    void reset() override { log << QStringLiteral("duration.reset"); }
    double currentTime() const override { return position; }
    double duration() const override { return 60; }
    std::optional<int> countdownIndex() const override { return std::nullopt; }

    void moveTo(double seconds)
    {
        position = seconds;
        emit changed();
    }

    FrameLog& log;
    // Not zero, so resuming from the current position ("playPressed 12.5") reads differently in
    // the log from a restart ("playPressed 0").
    double position = 12.5;
};

class FakeSensors : public SensorsTarget
{
public:
    QCoro::Task<> deviceUpdated(const QString&, DrumKitTarget*, UserModel*, AssignmentTarget*, NotesTarget*,
        PositionTarget*, ElectronicDrumKitTarget*, VolumeTarget*) override
    {
        co_return;
    }
    void cleared(VolumeTarget*) override {}
    // Derived from count, so isEmpty and inputCount cannot disagree.
    bool isEmpty() const override { return count == 0; }
    int inputCount() const override { return count; }
    ConnectedSensors connectedSensors() const override { return {}; }

    void setCount(int value)
    {
        count = value;
        emit changed();
    }

    int count = 2;
};

class FakeCourse : public CourseTarget
{
public:
    explicit FakeCourse(FrameLog& log) : log(log) {}
    bool sheetMusicEnabled() const override { return sheetMusic; }
    QCoro::Task<> calculateAchievements(ActivityTrackingHandler&, ActivityTrackingHandler::Hits hits,
        std::optional<Course>, std::optional<ChapterLevel>, std::optional<Chapter>, ConnectedSensors) override
    {
        // Tells a missing list from an empty one: no hits at all logs -1, a list without entries
        // logs 0.
        log << QStringLiteral("calculateAchievements %1").arg(hits ? static_cast<int>(hits->size()) : -1);
        // The call is logged before it fails. As this is a coroutine, the exception is kept in the
        // task and reaches the caller when it awaits, not at the call itself.
        if (fail)
            throw std::runtime_error("no answer");
        co_return;
    }
    void songEnded() override { log << QStringLiteral("songEnded"); }
    bool showsPerfectHits() const override { return false; }
    void selectLevel(ChapterLevel) override {}
    void updateChapters(std::vector<Chapter>) override {}
    QCoro::Task<> reloadOpenCourse() override { co_return; }
    QCoro::Task<Course> loadMetalCourse() override { co_return Course {}; }
    QCoro::Task<std::vector<ChapterLoop>> getTagsForChapterPart(int, QString) override { co_return {}; }
    void updateCourses(std::vector<Course>) override {}
    void updateTooltips(std::vector<Tooltip>) override {}
    void notifyListeners() override { emit changed(); }

    FrameLog& log;
    bool sheetMusic = false;
    bool fail = false;
};

class FakeNotes : public NotesTarget
{
public:
    void handleNoteOn(const Note&) override {}
    void playNoteManually(double, int) override {}
    std::optional<Note> latestNote() const override { return std::nullopt; }
    const QSet<QString>& pressedKeys() const override { return keys; }
    void addPressedKey(const QString& key) override { keys.insert(key); }
    void removePressedKey(const QString& key) override { keys.remove(key); }
    ActivityTrackingHandler& activityTrackingHandler() override { return tracking; }

    QSet<QString> keys;
    // Must stay declared above tracking, which is constructed with a reference to it; members are
    // built in the order of declaration.
    ManualClock clock;
    ActivityTrackingHandler tracking { clock, nullptr };
};
