// The sample loader on its thread: progress reports, the clicks after every list, and bad lists.
#include "Configuration/EmbeddedSampleDecoder.h"
#include "Configuration/SampleLoader.h"
#include "Synth/TambrixSamplerSound.h"
#include "catalogue/SampleCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

struct LoadedSound
{
    juce::String id;
    int note;
    int velocityMin;
    int velocityMax;
};

// Records what the loader hands over; can hold the loader inside its first hand-over.
class RecordingLoaderListener : public SampleLoader::Listener
{
public:
    // Copies the fields the tests compare, so they need not keep the sound alive. The lock ends
    // with the inner braces, so the mutex is not held while the loader's thread waits below.
    void handleSamplerSoundLoaded(TambrixSamplerSound* sound) override
    {
        {
            const std::lock_guard guard(mutex);
            sounds.push_back({sound->getId(), sound->getNote(), sound->getVelocityMin(), sound->getVelocityMax()});
            events.push_back("sound " + juce::String(sound->getNote()));
        }
        // The exchange clears the flag as it reads it, so a single hand-over waits. The timeout
        // lets the loader go on after five seconds if a test fails before it signals the release.
        if (holdFirstSound.exchange(false)) {
            insideFirstSound.signal();
            release.wait(5000);
        }
    }
    void handleDrumkitLoaded(double progress) override
    {
        const std::lock_guard guard(mutex);
        progressReports.push_back(progress);
        events.push_back("progress " + juce::String(progress));
    }
    void handleLogMessage(const juce::String&) override {}

    std::mutex mutex;
    std::vector<LoadedSound> sounds;
    std::vector<double> progressReports;
    std::vector<juce::String> events;
    std::atomic<bool> holdFirstSound{false};
    juce::WaitableEvent insideFirstSound;
    juce::WaitableEvent release;
};

// Builds one list entry as JSON. The id is written as a number, not as text, which the progress
// test relies on; the file name is inserted without escaping.
juce::String entry(const juce::String& soundFile, int note, int velocityMin = 1, int velocityMax = 127)
{
    return "{\"id\":7,\"sound_file\":\"" + soundFile + "\",\"midi_note\":" + juce::String(note)
           + ",\"velocity_min\":" + juce::String(velocityMin) + ",\"velocity_max\":" + juce::String(velocityMax) + "}";
}

const juce::String kick = "SampleLibraries_Standard_Kick_Kick_01_xsoft_flac";
const juce::String snare = "Jazz_Snare_Snare_16_hard_flac";

class SampleLoaderTest : public ::testing::Test
{
protected:
    SampleLoaderTest() { loader.addListener(&listener); }

    // The assertion needs a void function and returns from this helper alone: a test that times
    // out here still runs its next lines.
    void loadAndWait(const juce::String& json)
    {
        loader.loadInstruments(json);
        ASSERT_TRUE(loader.waitUntilIdle(10000));
    }

    // Reads the sounds without taking the mutex, so call it once the loader is idle.
    std::vector<int> loadedNotes() const
    {
        std::vector<int> notes;
        for (const auto& sound : listener.sounds)
            notes.push_back(sound.note);
        return notes;
    }

    // Declared before the loader and so destroyed after it: the pointer the loader was given stays
    // valid for the loader's whole life.
    RecordingLoaderListener listener;
    SampleLoader loader;
};

} // namespace

TEST_F(SampleLoaderTest, ReportsProgressAfterEveryEntryThenAddsTheTwoClicks)
{
    loadAndWait("[" + entry(kick, 36, 1, 32) + "," + entry(snare, 38, 97, 127) + "," + entry(kick, 35) + "]");
    // Each entry's sound comes before its progress, which runs from 0 to 1 as index / (count - 1):
    // 0/2, 1/2 and 2/2 here. The clicks follow the last report and have none of their own.
    EXPECT_EQ(listener.events, (std::vector<juce::String>{"sound 36", "progress 0", "sound 38", "progress 0.5",
                                                          "sound 35", "progress 1", "sound 75", "sound 76"}));
    EXPECT_EQ(listener.sounds[0].velocityMin, 1);
    EXPECT_EQ(listener.sounds[0].velocityMax, 32);
    EXPECT_EQ(listener.sounds[0].id, "7");  // a numeric id becomes its decimal text
    EXPECT_EQ(listener.sounds[3].id, "metronome");
    EXPECT_EQ(listener.sounds[3].velocityMin, 1);
    EXPECT_EQ(listener.sounds[3].velocityMax, 127);
}

TEST_F(SampleLoaderTest, ListsWithOneOrNoEntries)
{
    loadAndWait("[" + entry(kick, 36) + "]");
    // For a single entry index / (count - 1) would be 0/0; the report has to be 1.
    EXPECT_EQ(listener.progressReports, std::vector<double>{1.0});
    listener.progressReports.clear();
    listener.sounds.clear();

    loadAndWait("[]");
    EXPECT_TRUE(listener.progressReports.empty());
    EXPECT_EQ(loadedNotes(), (std::vector<int>{75, 76}));
}

TEST_F(SampleLoaderTest, BadListsAndEntriesLoadNothingButTheClicks)
{
    // In turn: no JSON at all, an object where an array belongs, an array cut short, and a bare
    // number.
    for (const juce::String bad : {"not json", "{\"sound_file\":\"x\"}", "[{\"sound_file\":", "42"}) {
        listener.sounds.clear();
        loadAndWait(bad);
        EXPECT_TRUE(listener.progressReports.empty()) << bad;
        EXPECT_EQ(loadedNotes(), (std::vector<int>{75, 76})) << bad;
    }

    // unknown names, elements that are not objects and notes no input can play are skipped with their
    // progress still reported
    listener.sounds.clear();
    loadAndWait("[" + entry("no_such_sample_flac", 36) + ",17," + entry(kick, 500) + "," + entry(kick, 36) + "]");
    // Four elements give four reports although just the last one yields a sound. The reports were
    // not cleared because the loop above has shown them to be empty.
    EXPECT_EQ(listener.progressReports.size(), 4u);
    EXPECT_EQ(loadedNotes(), (std::vector<int>{36, 75, 76}));
}

TEST_F(SampleLoaderTest, ANewListStopsTheOneStillLoading)
{
    // The order matters: the flag is set before the list is handed over, and the second list
    // arrives while the loader is held inside the first entry. Releasing earlier could let the
    // first list finish.
    listener.holdFirstSound = true;
    loader.loadInstruments("[" + entry(kick, 36) + "," + entry(kick, 36) + "," + entry(kick, 36) + "]");
    ASSERT_TRUE(listener.insideFirstSound.wait(5000));
    loader.loadInstruments("[" + entry(snare, 38) + "]");
    listener.release.signal();
    ASSERT_TRUE(loader.waitUntilIdle(10000));
    // the first list stops after its first entry and still adds its clicks; the second loads in full
    EXPECT_EQ(loadedNotes(), (std::vector<int>{36, 75, 76, 38, 75, 76}));
}

TEST_F(SampleLoaderTest, SoundsAnswerToTheirNoteAndBothEndsOfTheirVelocityRange)
{
    struct Keeper : SampleLoader::Listener
    {
        void handleSamplerSoundLoaded(TambrixSamplerSound* sound) override { sounds.add(sound); }
        void handleDrumkitLoaded(double) override {}
        void handleLogMessage(const juce::String&) override {}
        // Holds a reference to each sound, so the sounds can still be examined after the loader
        // has finished with them.
        juce::ReferenceCountedArray<TambrixSamplerSound> sounds;
    } keeper;
    loader.addListener(&keeper);
    loadAndWait("[" + entry(kick, 36, 33, 64) + "]");
    ASSERT_EQ(keeper.sounds.size(), 3);
    auto& sound = *keeper.sounds[0];
    EXPECT_TRUE(sound.appliesToNote(36));
    EXPECT_FALSE(sound.appliesToNote(37));
    // Velocities are fractions of 127 and the range 33 to 64 includes both ends, so 32/127 and
    // 65/127 are the nearest values outside it.
    EXPECT_TRUE(sound.appliesToVelocity(33.0f / 127.0f));
    EXPECT_TRUE(sound.appliesToVelocity(64.0f / 127.0f));
    EXPECT_FALSE(sound.appliesToVelocity(32.0f / 127.0f));
    EXPECT_FALSE(sound.appliesToVelocity(65.0f / 127.0f));
    EXPECT_EQ(sound.getNumChannels(), 2);
    // The end index is that of the last sample, not one past it.
    EXPECT_EQ(sound.getEndIndex(), sound.getNumSamples() - 1);

    // Index 0 is the kick, so this is the first click. Its range starts at 1, which leaves
    // velocity 0 out.
    auto& click = *keeper.sounds[1];
    EXPECT_TRUE(click.appliesToVelocity(1.0f / 127.0f));
    EXPECT_TRUE(click.appliesToVelocity(1.0f));
    EXPECT_FALSE(click.appliesToVelocity(0.0f));
}

TEST_F(SampleLoaderTest, LoadsTheBuiltInKitsInFull)
{
    for (const auto kit : {SampleCatalogue::Kit::standard, SampleCatalogue::Kit::jazz}) {
        listener.sounds.clear();
        listener.progressReports.clear();
        loadAndWait(SampleCatalogue::instrumentListJson(kit));
        const std::size_t expected = kit == SampleCatalogue::Kit::standard ? 244 : 200;
        EXPECT_EQ(listener.sounds.size(), expected + 2);
        EXPECT_EQ(listener.progressReports.size(), expected);
        EXPECT_EQ(listener.progressReports.back(), 1.0);
    }
}

TEST_F(SampleLoaderTest, NoListIsLeftBehindWhileTheThreadEnds)
{
    // lists arriving just as the thread finds its queue empty must start it again
    for (int i = 0; i < 100; ++i) {
        loader.loadInstruments("[]");
        // Yielding on every third round varies where the thread is when the next list arrives.
        if (i % 3 == 0)
            juce::Thread::yield();
    }
    ASSERT_TRUE(loader.waitUntilIdle(10000));
    // Each of the 100 empty lists adds its two clicks, so a list lost or merged with another would
    // lower the count.
    EXPECT_EQ(listener.sounds.size(), 200u);
}

// The sounds keep 16 bits a sample: what the voices read must be the embedded file's own samples, whole and
// unchanged, including a loud one whose peaks come near full scale.
TEST(EmbeddedSampleDecoderTest, KeepsEveryDecodedSampleToSixteenBitPrecision)
{
    for (const juce::String& name : { kick, snare })
    {
        SCOPED_TRACE(name.toStdString());
        const auto sound = EmbeddedSampleDecoder::decode({ "id", name, 38, 1, 127 });
        const auto reader = EmbeddedSampleDecoder::openReader(name);
        ASSERT_TRUE(sound != nullptr && reader != nullptr);
        ASSERT_EQ(sound->getNumChannels(), static_cast<int>(std::min(2u, reader->numChannels)));
        const int length = sound->getNumSamples();
        // The sound is four samples longer than the file. The reader fills what lies past its end
        // with zeros, so the comparison below also requires those four to be silent.
        ASSERT_EQ(length, static_cast<int>(reader->lengthInSamples) + 4);
        juce::AudioBuffer<float> decoded(sound->getNumChannels(), length);
        reader->read(&decoded, 0, length, 0, true, true);
        float loudest = 0;
        for (int channel = 0; channel < sound->getNumChannels(); ++channel)
            for (int i = 0; i < length; ++i)
            {
                const float kept = sound->getChannel(channel)[i] * TambrixSamplerSound::sampleScale;
                // One 16-bit step is about 0.00003, so this tolerance fails a sample that is off
                // by even a single step.
                ASSERT_NEAR(kept, decoded.getSample(channel, i), 1e-6) << channel << " " << i;
                loudest = std::max(loudest, std::abs(kept));
            }
        EXPECT_GT(loudest, 0.01f) << "the sample is not silent";
    }
}
