/*
 * Checks the recorder by feeding it blocks from a fake instrument and reading the finished WAV
 * files back through JUCE. The instrument computes its left channel from a fixed formula, so a
 * test can work out the expected sample at any frame. HOME points to a temporary folder during
 * each test, which keeps the files apart and makes their numbering start afresh. A recording has
 * to be prepared, then started, fed and stopped, and the later tests leave out or repeat steps of
 * that order.
 */
#include "ManualAudioDevice.h"
#include "Synth/Recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace tambrix::test;

namespace {

// Stands in for the synthesiser: plays one decaying note on the left channel (the right one carries
// something else) and hands every rendered block to the recorder.
class NotePlayer : public juce::AudioIODeviceCallback
{
public:
    // Keeps a reference, so the recorder has to outlive the player.
    explicit NotePlayer(Recorder& target) : recorder(target) {}

    void audioDeviceIOCallbackWithContext(const float* const*, int, float* const* outputs, int numOutputs,
        int numSamples, const juce::AudioIODeviceCallbackContext&) override
    {
        for (int i = 0; i < numSamples; ++i, ++frame)
        {
            const float note = left(frame);
            outputs[0][i] = note;
            if (numOutputs > 1)
                outputs[1][i] = -0.25f;
        }
        // Comes after the loop, once the whole block is filled. No channel count is passed along.
        recorder.write(outputs, numSamples);
    }
    void audioDeviceAboutToStart(juce::AudioIODevice*) override {}
    void audioDeviceStopped() override {}

    // A 440 Hz sine that starts from an amplitude of 0.8 and has decayed to about 0.29 after 8000
    // frames. Static, so a test can compute expected samples without a player.
    static float left(int frame)
    {
        return 0.8f * std::exp(-frame / 8000.0f) * std::sin(2.0f * juce::MathConstants<float>::pi * 440.0f * frame / 44100.0f);
    }

private:
    Recorder& recorder;
    // Runs on across blocks, which keeps the note continuous from one callback to the next.
    int frame = 0;
};

// The documents folder lives below a home of the test's own.
class RecorderTest : public ::testing::Test
{
protected:
    RecorderTest()
    {
        // createTempFile only picks an unused name, so the folder is made in the next step.
        home = juce::File::createTempFile("recorder-home");
        home.createDirectory();
        // Copied into a string because setenv may invalidate the pointer that getenv returned.
        previousHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
        setenv("HOME", home.getFullPathName().toRawUTF8(), 1);
        // Comes after HOME is changed, so that the recorder starts out with the temporary home.
        recorder.initialize();
    }

    ~RecorderTest() override
    {
        setenv("HOME", previousHome.c_str(), 1);
        home.deleteRecursively();
    }

    // The fixture does not create this folder, which lets a test put something else in its place.
    juce::File documents() const { return home.getChildFile("Documents"); }

    // Makes one complete recording with a fresh player, so each note starts at frame 0. The block
    // count is cut to whole blocks of 512, the size the setups here use: 0.5 s at 44100 Hz is
    // 43.07, so 43 blocks.
    juce::File recordNote(double seconds, ManualAudioSetup& audio)
    {
        NotePlayer player(recorder);
        audio.manager.addAudioCallback(&player);
        recorder.prepareRecording();
        recorder.startRecording();
        audio.device->renderBlocks(static_cast<int>(seconds * audio.device->getCurrentSampleRate() / 512));
        const auto file = recorder.stopRecording();
        // The player is a local variable and must be off the device before this function returns.
        audio.manager.removeAudioCallback(&player);
        return file;
    }

    juce::File home;
    std::string previousHome;
    Recorder recorder;
};

} // namespace

TEST_F(RecorderTest, ARecordedNoteIsAMono44100HzWavOfTheLeftChannel)
{
    ManualAudioSetup audio { 44100.0, 512 };
    const auto file = recordNote(0.5, audio);
    EXPECT_EQ(file, documents().getChildFile("Recording.wav"));

    juce::WavAudioFormat wav;
    // The reader takes over the released stream; the true flag has it deleted if the format cannot
    // be opened.
    std::unique_ptr<juce::AudioFormatReader> reader(wav.createReaderFor(file.createInputStream().release(), true));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->sampleRate, 44100.0);
    EXPECT_EQ(reader->numChannels, 1u);
    EXPECT_EQ(reader->bitsPerSample, 16u);
    // Half a second in whole blocks: 22016 frames, not 22050.
    const int frames = 43 * 512;
    ASSERT_EQ(reader->lengthInSamples, frames);
    juce::AudioBuffer<float> samples(1, frames);
    reader->read(&samples, 0, frames, 0, true, false);
    // The tolerance is two steps of a 16-bit sample, 2 / 32768. The frames are spread over several
    // blocks, so a lost or repeated block would show.
    for (int i : { 10, 100, 1000, 5000, 20000 })
        EXPECT_NEAR(samples.getSample(0, i), NotePlayer::left(i), 1.0 / 16384) << i;
}

TEST_F(RecorderTest, LaterRecordingsTakeTheNextNumberInBrackets)
{
    ManualAudioSetup audio { 44100.0, 512 };
    EXPECT_EQ(recordNote(0.1, audio).getFileName(), "Recording.wav");
    EXPECT_EQ(recordNote(0.1, audio).getFileName(), "Recording(2).wav");
    EXPECT_EQ(recordNote(0.1, audio).getFileName(), "Recording(3).wav");
}

TEST_F(RecorderTest, OnA48KilohertzDeviceTheFileStillSays44100)
{
    ManualAudioSetup audio { 48000.0, 512 };
    const auto file = recordNote(0.1, audio);
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader(wav.createReaderFor(file.createInputStream().release(), true));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->sampleRate, 44100.0);
}

TEST_F(RecorderTest, StoppingWithoutARecordingReturnsTheLastFileOrNothing)
{
    // Nothing has been recorded yet, so the returned file has an empty path.
    EXPECT_EQ(recorder.stopRecording().getFullPathName(), "");
    ManualAudioSetup audio { 44100.0, 512 };
    const auto file = recordNote(0.1, audio);
    EXPECT_EQ(recorder.stopRecording(), file);
}

TEST_F(RecorderTest, StartingWithoutPreparingRecordsNothingAndPreparingAgainClosesTheRunningFile)
{
    const float silence[64] = {};
    // One channel pointer is enough, as the recorder takes the left channel only.
    const float* channels[] = { silence };
    recorder.startRecording();
    EXPECT_FALSE(recorder.isRecording());
    recorder.write(channels, 64);

    recorder.prepareRecording();
    recorder.startRecording();
    EXPECT_TRUE(recorder.isRecording());
    recorder.write(channels, 64);
    recorder.prepareRecording(); // ends the first recording, prepares Recording(2).wav
    EXPECT_FALSE(recorder.isRecording());
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> first(
        wav.createReaderFor(documents().getChildFile("Recording.wav").createInputStream().release(), true));
    ASSERT_NE(first, nullptr);
    // 64 frames, not 128: the write before the preparation left nothing in the file.
    EXPECT_EQ(first->lengthInSamples, 64);
    // Prepared but not started, the second file is still the one named on stopping.
    EXPECT_EQ(recorder.stopRecording().getFileName(), "Recording(2).wav");
}

TEST_F(RecorderTest, AnUnwritableDocumentsFolderRecordsNothingButStillNamesTheFile)
{
    // A plain file where the folder should be means nothing can be created below it, whatever
    // rights the test runs with.
    documents().replaceWithText("not a folder");
    recorder.prepareRecording();
    recorder.startRecording();
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(recorder.stopRecording().getFileName(), "Recording.wav");
}
