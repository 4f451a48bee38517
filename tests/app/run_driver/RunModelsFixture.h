#pragma once

#include "EngineRecorder.h"
#include "models/provider/DurationModel.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/PlaybackModel.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// One run's three models on a recording engine, a manual scheduler and a fresh settings file, with a small
// song fed in as the engine sends it: 4/4 at 120 bpm, one drum note a beat, bars every 2 s, sections at 0,
// 8 and 12 s.
class RunModelsFixture : public ::testing::Test
{
protected:
    void createRun(PlayAlongMode mode, double songLength = 16, ChapterLevel level = ChapterLevel::basic)
    {
        Course course;
        course.id = 1;
        course.title = "First Grooves";
        if (editCourse)
            editCourse(course);
        Chapter chapter;
        chapter.id = 11;
        chapter.courseId = 1;
        chapter.songTitle = "Steady Beat";
        Difficulty difficulty;
        difficulty.id = 101;
        difficulty.difficulty = chapterLevelText(level);
        run = std::make_unique<PlayAlongModel>(false, nullptr, chapter, course, difficulty, false, mode);
        run->setEngineSender(&engine.sender);
        duration = std::make_unique<DurationModel>(mode, DurationModel::Dependencies { &engine.sender, &scheduler });
        PlaybackModel::Dependencies transport;
        transport.settings = &settings;
        transport.sender = &engine.sender;
        transport.scheduler = &scheduler;
        transport.closeTopPage = [this] { ++closedPages; };
        playback = std::make_unique<PlaybackModel>(mode, std::move(transport));
        feedSong(songLength);
        // The song's length arrives with the engine's first report.
        duration->timeUpdated({ 0, songLength, 0, 0 }, nullptr, nullptr, nullptr, nullptr, nullptr);
        run->createBarTimestamps(songLength);
    }

    void feedSong(double songLength, int numerator = 4, int denominator = 4)
    {
        run->startSendingMidi();
        int index = 0;
        run->addMidiData({ index++, 0, 4, 1, 100 }); // an intro marker
        run->addMidiData({ index++, 8, 4, 4, 100 });  // a verse marker
        run->addMidiData({ index++, 12, 4, 7, 100 }); // a chorus marker
        for (double time = 0; time < songLength; time += 0.5)
            run->addMidiData({ index++, time, 0.25, index % 2 == 0 ? 36 : 38, 100 });
        run->startSendingTimeSignatures();
        run->addTimeSignature(0, numerator, denominator);
        run->startSendingTempos();
        run->addTempo(0, 120);
        run->temposSent();
        run->sentAllMidi();
    }

    void report(double position, double loopStart = 0, double loopLength = 0)
    {
        const SongTimes times { position, duration->duration(), loopStart, loopLength };
        playback->timeUpdated(times);
        duration->timeUpdated(times, nullptr, run.get(), playback.get(), nullptr, nullptr);
    }

    tambrix::test::IsolatedHome home;
    SettingsStore settings { home.path() + "/settings.ini" };
    EngineRecorder engine;
    ManualScheduler scheduler;
    std::unique_ptr<PlayAlongModel> run;
    std::unique_ptr<DurationModel> duration;
    std::unique_ptr<PlaybackModel> playback;
    int closedPages = 0;
    // Changes the run's course before the run is created (a free or a tutorial course, say).
    std::function<void(Course&)> editCourse;
};
