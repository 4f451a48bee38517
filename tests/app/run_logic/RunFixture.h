/*
 * Surrounds a play-along model with parts a test can observe: scheduled work waits until the
 * manual scheduler is advanced, engine calls and analytics are read back from a recorder, and
 * changed signals are counted. A test makes the model first, then feeds it a song, then plays
 * notes or calls the model directly. Loading a song ends by zeroing the counter, so a test counts
 * what it causes afterwards.
 */
#pragma once

#include "EngineRecorder.h"
#include "models/provider/AudioTarget.h"
#include "models/provider/PlayAlongModel.h"
#include "services/analytics/AnalyticsSink.h"
#include "utils/Scheduler.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace run_test {

// Analytics events in the order they were sent.
class RecordingAnalytics : public AnalyticsSink
{
public:
    explicit RecordingAnalytics(std::shared_ptr<QStringList> names) : events(std::move(names)) {}
    void logEvent(const QString& name, const AnalyticsParameters& parameters) override
    {
        events->append(name);
        lastParameters = parameters;
    }
    // Static, so the value outlives the sink that wrote it and carries over from one test to the
    // next.
    static inline AnalyticsParameters lastParameters;

private:
    // Shared, so whoever passed the list in can read the names without going through the sink.
    std::shared_ptr<QStringList> events;
};

// The audio settings as judging reads them: only the latency matters here.
class FakeAudio : public AudioTarget
{
public:
    int latency = 0;
    void updateAudioDevices(const QStringList&) override {}
    void updateBufferSizes(const QList<int>&) override {}
    int latencyDelay() const override { return latency; }
    void drumKitConnected(VolumeTarget*) override {}
    void drumKitDisconnected(VolumeTarget*) override {}
};

// The loops and playback ratios the run handed to the engine, in order.
struct EngineRecord
{
    std::vector<std::pair<double, double>> sections;
    std::vector<double> speeds;

    // Filters the recorder's whole call list on each read, so earlier calls show up again unless
    // the test clears them in between.
    static EngineRecord read()
    {
        EngineRecord record;
        for (const auto& call : fake_engine::calls())
            if (call.name == "setSongSection")
                record.sections.emplace_back(call.arguments[0].as<double>(), call.arguments[1].as<double>());
            else if (call.name == "setPlaybackSpeed")
                record.speeds.push_back(call.arguments[0].as<double>());
        return record;
    }
};

// A run model with recorded engine calls and analytics, the manual scheduler in place and the song built
// from note lists.
class RunFixture : public ::testing::Test
{
protected:
    RunFixture() { Scheduler::setShared(&scheduler); }
    ~RunFixture() override
    {
        // The model goes while the scheduler is still installed. The shared pointer is cleared
        // next, because the scheduler member is destroyed right after this body and the pointer
        // would dangle.
        model.reset();
        Scheduler::setShared(nullptr);
    }

    PlayAlongModel& makeModel(PlayAlongMode mode = PlayAlongMode::performance, bool perfectHits = false,
        ChapterLevel level = ChapterLevel::moderate)
    {
        Chapter chapter;
        chapter.bpm = 100;
        chapter.level = 3;
        Course course;
        course.title = QStringLiteral("Rock");
        Difficulty difficulty;
        difficulty.difficulty = chapterLevelText(level);
        // The model receives the address of the audio member here and of the recorder's sender
        // below; both are declared before the model, so they outlive it.
        model = std::make_unique<PlayAlongModel>(perfectHits, &audio, chapter, course, difficulty, false, mode);
        model->setEngineSender(&recorder.sender);
        QObject::connect(model.get(), &PlayAlongTarget::changed, [this] { ++notifications; });
        return *model;
    }

    // Notes as (start, note) pairs, velocity 100, indices in order; then the tempo map.
    void loadSong(const std::vector<std::pair<double, int>>& song, const std::vector<Tempo>& tempos = { { 0, 120 } },
        int velocity = 100)
    {
        model->startSendingMidi();
        int index = 0;
        for (const auto& [start, note] : song)
            model->addMidiData({ index++, start, note <= Midi::lastMarkerNote ? 4.0 : 0.1, note, velocity });
        model->startSendingTimeSignatures();
        model->startSendingTempos();
        for (const Tempo& tempo : tempos)
            model->addTempo(tempo.time, tempo.bpm);
        model->temposSent();
        model->sentAllMidi();
        // Drops the notifications raised by the end of the tempos and the end of the song.
        notifications = 0;
    }

    // Neither opens nor closes the intake, so the caller chooses an index that is still free.
    void addMarker(int index, double start, double duration, int note, int velocity = 0)
    {
        model->addMidiData({ index, start, duration, note, velocity });
    }

    static Note hit(int note, double velocity = 100, QString source = QStringLiteral("Kit"))
    {
        return Note { std::move(source), note, velocity, 0 };
    }

    std::optional<Midi> play(int note, double songTime, bool laneMatching = false, double velocity = 100)
    {
        return model->checkIfNoteHit(hit(note, velocity), nullptr, laneMatching, false, songTime, false);
    }

    // Needs at least one recorded hit: back() on an empty list is undefined.
    const NoteHit& last() const { return model->noteHits().back(); }

    EngineRecord engine() const { return EngineRecord::read(); }
    static void clearEngine() { EngineRecorder::clearEngineCalls(); }
    const std::vector<QString>& events() const { return recorder.analytics->events; }

    ManualScheduler scheduler;
    EngineRecorder recorder;
    FakeAudio audio;
    std::unique_ptr<PlayAlongModel> model;
    int notifications = 0;
};

} // namespace run_test
