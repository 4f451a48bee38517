/*
 * Gives the sheet music tests a run to show: a demo drum part fed into a real PlayAlongModel, with
 * a playback model and a duration whose position the test sets by hand. DemoRun's constructor
 * creates the run and calls load(), which sends notes, time signature and tempo, creates the bar
 * timestamps and, if asked to, lays out the notation last. Views take pointers to its members, so
 * a DemoRun has to outlive them.
 */
#pragma once

#include "DemoSongWriter.h"
#include "TestOutputFolder.h"
#include "models/provider/DurationTarget.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/PlaybackModel.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <memory>

namespace sheet_test {

// The song position as the run's duration model gives it to the view.
class FakeDuration : public DurationTarget
{
public:
    double position = 0;
    double length = 8;
    std::optional<int> click;

    // Does nothing, so the position moves only through updateProgress(), reset() or a direct
    // write.
    void timeUpdated(const SongTimes&, ActivityTrackingHandler*, PlayAlongTarget*, PlaybackTarget*, SensorsTarget*, CourseTarget*) override {}
    void pausePressed(PlayAlongTarget&) override {}
    void updateProgress(double seconds) override { position = seconds; }
    void reset() override { position = 0; }
    double currentTime() const override { return position; }
    double duration() const override { return length; }
    std::optional<int> countdownIndex() const override { return click; }
};

// A run of the account server's demo drum part (4 bars of 4/4 at 120 bpm) laid out as notation.
struct DemoRun
{
    std::unique_ptr<PlayAlongModel> run;
    FakeDuration duration;
    PlaybackModel playback { PlayAlongMode::practice, {} };

    explicit DemoRun(int level = 2, bool laidOut = true)
    {
        run = std::make_unique<PlayAlongModel>(false, nullptr, Chapter {}, Course {}, Difficulty {}, false, PlayAlongMode::practice);
        load(demo_songs::DemoSongWriter::drumPart(level), demo_songs::DemoSongWriter::songSeconds(), laidOut);
    }

    void load(const std::vector<demo_songs::SongNote>& notes, double seconds, bool laidOut = true)
    {
        // Song notes are in beats and the run takes seconds. At 120 bpm a beat is 0.5 s, so a note
        // on beat 3 is sent with timestamp 1.5.
        const double secondsPerBeat = 60.0 / demo_songs::DemoSongWriter::beatsPerMinute;
        run->startSendingMidi();
        int index = 0;
        for (const demo_songs::SongNote& note : notes)
            run->addMidiData({ .index = index++, .timestamp = note.beat * secondsPerBeat, .duration = note.lengthBeats * secondsPerBeat,
                .note = note.note, .velocity = note.velocity });
        run->startSendingTimeSignatures();
        run->addTimeSignature(0, 4, 4);
        run->startSendingTempos();
        run->addTempo(0, demo_songs::DemoSongWriter::beatsPerMinute);
        run->temposSent();
        run->createBarTimestamps(seconds);
        duration.length = seconds;
        if (laidOut)
            (void)run->calculateSheetMusic();
    }

    // The first song note with this number at this time.
    Midi note(int number, double seconds) const
    {
        for (const Midi& midi : run->midiNotes())
            if (midi.note == number && std::abs(midi.timestamp - seconds) < 0.001)
                return midi;
        // A number or time without a match gives a default Midi and no failure, so callers have to
        // name a note that the loaded part has.
        return {};
    }
};

// Screenshots, for looking at them.
inline QString screenshotPath(const QString& name)
{
    return tambrix::test::testOutputPath(name + QStringLiteral(".png"));
}

} // namespace sheet_test
