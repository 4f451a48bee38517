#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <atomic>
#include <memory>
#include <vector>

// One backing track of a song: an audio source that reads its MP3 straight from memory on the audio
// thread, loops a section without a gap, loops the whole track for tutorial songs, and resamples by the
// playback speed and the device rate (linear interpolation behind a second-order low-pass filter). Every
// position counts 44,100 frames per second, whatever the file's own rate. After every block it tells its
// listeners where it is. Its audio device callback is an AudioSourcePlayer, which applies the track gain.
class TambrixAudioPlayer : public juce::PositionableAudioSource, private juce::Thread
{
public:
    static constexpr double trackSampleRate = 44100.0;
    static constexpr int preloadFrames = 515;

    class AudioPlayerListener
    {
    public:
        virtual ~AudioPlayerListener() = default;
        virtual void timestampUpdated(double seconds) = 0;
    };

    struct FilterState
    {
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    };

    struct FilterCoefficients
    {
        double b0 = 0.0, b1 = 0.0, b2 = 0.0, a0 = 1.0, a1 = 0.0, a2 = 0.0;
    };

    TambrixAudioPlayer(juce::AudioFormatReader* reader, bool takeOwnership, int numChannels, double outputSampleRate);
    ~TambrixAudioPlayer() override;

    void play();
    void pause();
    void stop();
    void setPosition(double seconds);
    void setSectionPosition(double seconds);
    void setSectionDuration(double seconds);
    void removeSection();
    void setUserResamplingRatio(double ratio);
    void setSampleRate(double rate);
    void setGain(double gain);

    double getCurrentPosition() const;
    double getTotalDuration() const;
    double getSectionPosition() const;
    double getSectionDuration() const;
    bool isPlaying() const { return playing.load(); }
    double getGain() const { return gain.load(); }
    double getEffectiveRatio() const;
    // True while the preload thread moves the decoder after a seek (blocks meeting it stay silent).
    bool isPreloading() const { return isThreadRunning(); }

    void addListener(AudioPlayerListener* listener);
    void removeListener(AudioPlayerListener* listener);
    juce::AudioIODeviceCallback& getAudioCallback() { return sourcePlayer; }

    // PositionableAudioSource
    void prepareToPlay(int samplesPerBlockExpected, double sampleRate) override;
    void releaseResources() override;
    void getNextAudioBlock(const juce::AudioSourceChannelInfo& info) override;
    void setNextReadPosition(juce::int64 newPosition) override;
    juce::int64 getNextReadPosition() const override;
    juce::int64 getTotalLength() const override;
    bool isLooping() const override { return looping.load(); }
    void setLooping(bool shouldLoop) override { looping = shouldLoop; }

    static FilterCoefficients createLowPass(double ratio);
    static void applyFilter(const FilterCoefficients& c, float* samples, int count, FilterState& state);

private:
    void run() override; // the "PreloadAudio" thread
    void startPreload();
    void flushBuffers();
    void fillRing(int framesNeeded, int channelsToProcess, double ratio);
    void readFromFile(int ringOffset, int count);
    void readFramesAt(juce::int64 fileFrame, int ringOffset, int count);
    juce::int64 sectionEndFrames() const;
    juce::int64 sectionStartFrames() const;
    void updateEffectiveRatio(double outputRate);

    juce::AudioSourcePlayer sourcePlayer;
    std::unique_ptr<juce::AudioFormatReader> ownedReader;
    juce::AudioFormatReader* reader;
    const juce::int64 totalLength;
    const int numChannels;

    mutable juce::CriticalSection trackLock;
    std::vector<AudioPlayerListener*> listeners;
    std::atomic<juce::int64> readPosition { 0 };
    std::atomic<double> gain { 1.0 };
    std::atomic<double> outputSampleRate;
    std::atomic<double> userRatio { 1.0 };
    juce::SpinLock ratioLock; // guards only the effective ratio
    double effectiveRatio = 1.0;
    double lastFilterRatio = 0.0;

    juce::AudioBuffer<float> ring;
    int ringReadIndex = 0;
    int framesHeld = 0;
    double subSampleOffset = 0.0;
    juce::AudioBuffer<float> preloadScratch;
    FilterCoefficients filter;
    std::vector<FilterState> filterStates;

    std::atomic<double> sectionStart { 0.0 };
    std::atomic<double> sectionDuration { 0.0 };
    std::atomic<bool> looping { false };
    std::atomic<bool> playing { false };
    std::atomic<bool> preloadWanted { false };
};
