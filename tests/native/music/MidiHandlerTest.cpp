/*
 * Hands MIDI files to the loader as bytes and checks what it reports to its listener from its own
 * thread. The fixture's load method keeps the bytes alive and queues them, RecordingMidiListener
 * stores each report under a mutex, and waitForFiles polls the count of finished files. That count
 * is raised as the last act for a file, so once it is reached the tests read the records without
 * locking. Pauses the loader asks for are recorded instead of slept.
 */
#include "MidiFileBuilder.h"
#include "Music/MidiHandler.h"
#include "NativeTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <string>

using namespace tambrix::test;

namespace {

struct Note
{
    int index;
    double start;
    double duration;
    int note;
    int velocity;
};

// Records what the loader reports, from its thread.
class RecordingMidiListener : public MidiHandler::Listener
{
public:
    void startSendingMidi() override { log("start"); }
    void sentAllMidi() override
    {
        log("end");
        // Raised after the log entry, because a test may start reading as soon as it sees the new
        // count.
        ++filesDone;
    }
    void addMidiData(int index, double start, double duration, int note, int velocity) override
    {
        // With the lock held, calls is written directly; going through log would lock the same
        // non-recursive mutex twice.
        const std::scoped_lock lock(mutex);
        calls.push_back("note " + std::to_string(note));
        notes.push_back({ index, start, duration, note, velocity });
    }
    void addTimeSignatures(std::vector<MidiHandler::TempoEvent> t, std::vector<MidiHandler::TimeSignatureEvent> s) override
    {
        const std::scoped_lock lock(mutex);
        calls.push_back("lists");
        tempos = std::move(t);
        timeSignatures = std::move(s);
    }
    void sequenceLoaded(std::unique_ptr<juce::MidiMessageSequence> sequence) override
    {
        const std::scoped_lock lock(mutex);
        calls.push_back("sequence");
        sequences.push_back(std::move(sequence));
    }

    void log(const std::string& call)
    {
        const std::scoped_lock lock(mutex);
        calls.push_back(call);
    }

    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<Note> notes;
    std::vector<MidiHandler::TempoEvent> tempos;
    std::vector<MidiHandler::TimeSignatureEvent> timeSignatures;
    std::vector<std::unique_ptr<juce::MidiMessageSequence>> sequences;
    // Atomic because the test thread polls it while the loader's thread raises it.
    std::atomic<int> filesDone { 0 };
};

class MidiHandlerTest : public ::testing::Test
{
protected:
    MidiHandlerTest() { handler.addListener(&listener); }

    void load(const std::vector<std::uint8_t>& bytes)
    {
        // Several files can be queued at once, and a deque does not move its elements when it
        // grows, so the pointers handed over earlier stay good.
        files.push_back(bytes);
        handler.loadMidiFile(HandedOverBuffer(files.back().data(), static_cast<int>(files.back().size())));
    }

    void waitForFiles(int count)
    {
        ASSERT_TRUE(runMainLoopUntil([&] { return listener.filesDone.load() >= count; }));
    }

    // This list and its mutex are declared before the handler, so they exist before it can call
    // the lambda and are destroyed after it.
    std::vector<int> sleeps;
    std::mutex sleepMutex;
    MidiHandler handler { [this](int ms) {
        const std::scoped_lock lock(sleepMutex);
        sleeps.push_back(ms);
    } };
    RecordingMidiListener listener;
    std::deque<std::vector<std::uint8_t>> files;
};

// Lets ticks be written as quarter notes; one lasts 0.5 s at 120 BPM.
constexpr double quarter = MidiFileBuilder::ticksPerQuarter;

} // namespace

TEST_F(MidiHandlerTest, ReportsNotesTemposAndTimeSignaturesInSeconds)
{
    // 120 BPM in 4/4 for two bars (4 s), then 90 BPM in 6/8.
    load(MidiFileBuilder()
             .tempo(0, 0, 120)
             .timeSignature(0, 0, 4, 4)
             .tempo(0, 8 * quarter, 90)
             .timeSignature(0, 8 * quarter, 6, 8)
             .note(1, 10, 38, 100, 2 * quarter, 2.5 * quarter) // 1.0 s to 1.25 s
             .note(1, 10, 36, 90, 8 * quarter, 9 * quarter) // 4.0 s, one quarter at 90 BPM
             .bytes());
    waitForFiles(1);

    ASSERT_EQ(listener.tempos.size(), 2u);
    EXPECT_DOUBLE_EQ(listener.tempos[0].time, 0.0);
    EXPECT_NEAR(listener.tempos[0].tempo, 120.0, 1e-9);
    EXPECT_NEAR(listener.tempos[1].time, 4.0, 1e-9);
    // The tolerance is wider than for 120 BPM because the file holds 666666 microseconds per
    // quarter, which reads back as slightly more than 90 BPM.
    EXPECT_NEAR(listener.tempos[1].tempo, 90.0, 1e-3);

    ASSERT_EQ(listener.timeSignatures.size(), 2u);
    EXPECT_EQ(listener.timeSignatures[0], (MidiHandler::TimeSignatureEvent { 0.0, 4, 4 }));
    EXPECT_NEAR(listener.timeSignatures[1].time, 4.0, 1e-9);
    EXPECT_EQ(listener.timeSignatures[1].numerator, 6);
    EXPECT_EQ(listener.timeSignatures[1].denominator, 8);

    ASSERT_EQ(listener.notes.size(), 2u);
    EXPECT_EQ(listener.notes[0].note, 38);
    EXPECT_EQ(listener.notes[0].velocity, 100);
    EXPECT_NEAR(listener.notes[0].start, 1.0, 1e-9);
    EXPECT_NEAR(listener.notes[0].duration, 0.25, 1e-9);
    EXPECT_EQ(listener.notes[0].index, 1); // the note-off's index within its track
    EXPECT_EQ(listener.notes[1].note, 36);
    EXPECT_NEAR(listener.notes[1].start, 4.0, 1e-9);
    EXPECT_NEAR(listener.notes[1].duration, 60.0 / 90.0, 1e-4);
    // The track holds on, off, on, off, so the second note-off is event 3.
    EXPECT_EQ(listener.notes[1].index, 3);

    // Two 10 ms pauses space the bursts out.
    EXPECT_EQ(sleeps, (std::vector<int> { 10, 10 }));
}

TEST_F(MidiHandlerTest, ListenerSeesEachTracksSequenceBeforeItsNotesThenTheListsThenTheEnd)
{
    load(MidiFileBuilder()
             .note(0, 10, 42, 80, 0, quarter)
             .note(1, 10, 38, 80, 0, quarter)
             .note(1, 10, 36, 80, quarter, 2 * quarter)
             .bytes());
    waitForFiles(1);

    // Notes 42 and 38 cover the same time, so this order shows that tracks are reported one after
    // the other and not merged by time.
    EXPECT_EQ(listener.calls, (std::vector<std::string> {
        "start", "sequence", "note 42", "sequence", "note 38", "note 36", "lists", "end" }));
    // The guide-note player gets the sequences with time stamps in seconds.
    ASSERT_EQ(listener.sequences.size(), 2u);
    // Event 2 lies at tick 960, one quarter in, which is 0.5 s at the default 120 BPM.
    EXPECT_NEAR(listener.sequences[1]->getEventTime(2), 0.5, 1e-9);
}

TEST_F(MidiHandlerTest, DefaultTempoGivesAnEmptyTempoListAndAnExplicit120GivesOneEntry)
{
    load(MidiFileBuilder().note(0, 10, 38, 80, 0, quarter).bytes());
    waitForFiles(1);
    EXPECT_TRUE(listener.tempos.empty());
    load(MidiFileBuilder().tempo(0, 0, 120).note(0, 10, 38, 80, 0, quarter).bytes());
    waitForFiles(2);
    ASSERT_EQ(listener.tempos.size(), 1u);
    // 120 BPM is stored as exactly 500000 microseconds per quarter, so nothing is lost and the
    // entry can be compared for equality.
    EXPECT_EQ(listener.tempos[0], (MidiHandler::TempoEvent { 0.0, 120.0 }));
}

TEST_F(MidiHandlerTest, NotesOfOneNumberCloseInTheOrderTheyOpenedWhateverTheirChannel)
{
    // Note 38 opens on channel 10, again on channel 11; the first note-off closes the first one opened.
    load(MidiFileBuilder()
             .event(0, juce::MidiMessage::noteOn(10, 38, static_cast<juce::uint8>(100)), 0)
             .event(0, juce::MidiMessage::noteOn(11, 38, static_cast<juce::uint8>(50)), quarter)
             .event(0, juce::MidiMessage::noteOff(11, 38), 2 * quarter)
             .event(0, juce::MidiMessage::noteOff(10, 38), 3 * quarter)
             .bytes());
    waitForFiles(1);

    // The note-offs come at 1.0 and 1.5 s, the note-ons at 0.0 and 0.5 s. Pairing in order of
    // opening gives two notes of 1.0 s; pairing by channel would give 1.5 s and 0.5 s.
    ASSERT_EQ(listener.notes.size(), 2u);
    EXPECT_NEAR(listener.notes[0].start, 0.0, 1e-9);
    EXPECT_NEAR(listener.notes[0].duration, 1.0, 1e-9);
    EXPECT_EQ(listener.notes[0].velocity, 100);
    EXPECT_NEAR(listener.notes[1].start, 0.5, 1e-9);
    EXPECT_NEAR(listener.notes[1].duration, 1.0, 1e-9);
    EXPECT_EQ(listener.notes[1].velocity, 50);
}

TEST_F(MidiHandlerTest, AControllerWhoseNumberEqualsAnOpenNoteDoesNotEndIt)
{
    load(MidiFileBuilder()
             .event(0, juce::MidiMessage::noteOn(10, 7, static_cast<juce::uint8>(100)), 0)
             .event(0, juce::MidiMessage::controllerEvent(10, 7, 64), quarter / 2)
             .event(0, juce::MidiMessage::noteOff(10, 7), quarter)
             .bytes());
    waitForFiles(1);
    ASSERT_EQ(listener.notes.size(), 1u);
    // A controller message carries its number in the byte where a note message has its note, so a
    // match on that byte alone would end the note halfway, after 0.25 s.
    EXPECT_NEAR(listener.notes[0].duration, 0.5, 1e-9);
}

TEST_F(MidiHandlerTest, UnreadableFilesEndWithEmptyListsAndNoNotes)
{
    // Holds a tempo and a note, so the empty results below show that nothing was taken from the
    // shortened copy.
    const auto valid = MidiFileBuilder().tempo(0, 0, 100).note(0, 10, 38, 80, 0, quarter).bytes();
    const std::vector<std::vector<std::uint8_t>> cases {
        {},
        { 'R', 'I', 'F', 'F', 0, 0, 0, 4, 'W', 'A', 'V', 'E' },
        std::vector<std::uint8_t>(valid.begin(), valid.begin() + 10), // header cut short
    };
    for (const auto& bytes : cases)
        load(bytes);
    waitForFiles(static_cast<int>(cases.size()));

    // Each file still gets its start, its lists and its end, so a listener waiting for the end is
    // not left hanging and receives empty lists.
    EXPECT_EQ(listener.calls, (std::vector<std::string> { "start", "lists", "end", "start", "lists", "end", "start", "lists", "end" }));
    EXPECT_TRUE(listener.notes.empty());
    EXPECT_TRUE(listener.tempos.empty());
}

TEST_F(MidiHandlerTest, ATruncatedTrackNeverCrashesAndStillEnds)
{
    const auto valid = MidiFileBuilder().tempo(0, 0, 100).note(0, 10, 38, 80, 0, quarter).note(0, 10, 36, 80, quarter, 2 * quarter).bytes();
    // The header chunk takes 14 bytes, so the cuts run from a bare header to a file one byte
    // short, which makes size - 14 files.
    for (size_t cut = 14; cut < valid.size(); ++cut)
        load(std::vector<std::uint8_t>(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(cut)));
    waitForFiles(static_cast<int>(valid.size() - 14));
    // How many notes survive depends on the cut, so the test asks no more than that the last file
    // came to its end.
    EXPECT_EQ(listener.calls.back(), "end");
}

TEST_F(MidiHandlerTest, FilesQueuedBackToBackAreReportedInOrder)
{
    load(MidiFileBuilder().note(0, 10, 40, 80, 0, quarter).bytes());
    // Queued without waiting for the first file, so the second may arrive while that one is being
    // read; their reports must not interleave.
    load(MidiFileBuilder().note(0, 10, 41, 80, 0, quarter).bytes());
    waitForFiles(2);
    EXPECT_EQ(listener.calls, (std::vector<std::string> {
        "start", "sequence", "note 40", "lists", "end", "start", "sequence", "note 41", "lists", "end" }));
}

TEST_F(MidiHandlerTest, TheHandedOverBufferIsReleasedOnceAfterItsCopy)
{
    auto bytes = MidiFileBuilder().note(0, 10, 38, 80, 0, quarter).bytes();
    std::atomic<int> releases { 0 };
    // Built here instead of through load, to pass a release function. It captures locals by
    // reference, so the wait below must come before they go out of scope.
    handler.loadMidiFile(HandedOverBuffer(bytes.data(), static_cast<int>(bytes.size()),
        [&](const std::uint8_t* data) {
            EXPECT_EQ(data, bytes.data());
            ++releases;
        }));
    waitForFiles(1);
    // By the time the end is reported the buffer must have been given back, and exactly once.
    EXPECT_EQ(releases.load(), 1);
    EXPECT_EQ(listener.notes.size(), 1u);
}
