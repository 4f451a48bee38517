// The real render path without a sound card: the audio device manager on the silent output drives the
// synthesiser's audio callback from its own thread.
#include "Audio/AudioOutputSetup.h"
#include "Audio/SilentAudioIODevice.h"
#include "Synth/RenderedAudioSink.h"
#include "SynthTestFixture.h"

#include <cstdlib>

namespace {

// Counts the blocks the recorder would get and whether any of them carried sound.
struct SoundDetector : RenderedAudioSink
{
    void write(const float* const* channels, int numSamples) override
    {
        ++blocks;
        for (int i = 0; i < numSamples; ++i)
            if (channels[0][i] != 0.0f)
                heard = true;
    }
    std::atomic<int> blocks{0};
    std::atomic<bool> heard{false};
};

} // namespace

TEST_F(SynthTest, SilentOutputRendersTheSynthesiserInRealTime)
{
    // the machine may have a sound card; this test is about the silent output
    setenv("TAMBRIX_AUDIO", "silent", 1);
    ASSERT_TRUE(AudioOutputSetup::silentOutputForced());
    SoundDetector detector;
    synth.setRecorder(&detector);
    addSound(38, 1, 127, 0.5f);

    juce::AudioDeviceManager manager;
    EXPECT_EQ(AudioOutputSetup::initialise(manager), "");
    auto* device = manager.getCurrentAudioDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->getName(), SilentAudioIODevice::deviceName);
    EXPECT_EQ(device->getActiveOutputChannels().countNumberOfSetBits(), 2);

    manager.addAudioCallback(&synth);
    ASSERT_TRUE(tambrix::test::runMainLoopUntil([&] { return detector.blocks > 2; }));
    EXPECT_FALSE(detector.heard);
    synth.noteOn(-10, 38, 1.0f);
    EXPECT_TRUE(tambrix::test::runMainLoopUntil([&] { return detector.heard.load(); }));
    manager.removeAudioCallback(&synth);
    synth.setRecorder(nullptr);

    // the device start was reported: the device report and the device's rate
    ASSERT_FALSE(listener.logs.empty());
    EXPECT_TRUE(listener.logs.front().startsWith("************** WELCOME TO TAMBRIX 2.0.1 ****************\r\nDevice: "));
    EXPECT_TRUE(listener.logs.front().contains("Available output channels: [Output 1][Output 2]\r\n"));
    EXPECT_TRUE(listener.logs.front().contains("\r\nAvailable samplerates: [44100][48000]\r\nCurrent samplerate: 44100\r\n"));
    EXPECT_TRUE(listener.logs.front().contains("Available input channels: none\r\n"));
    EXPECT_TRUE(listener.logs.front().endsWith("\r\n" + juce::String::repeatedString("*", 54)));
    EXPECT_EQ(listener.sampleRates, std::vector<double>{device->getCurrentSampleRate()});
}
