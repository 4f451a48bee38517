#pragma once

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <deque>

class TambrixSamplerSound;

// Turns instrument lists (JSON arrays of "id", "sound_file", "midi_note", "velocity_min" and "velocity_max")
// into the synthesiser's sounds, on a thread of its own, reporting the progress after every entry and
// adding the two metronome clicks after every list. A list queued while another is loading makes the one
// loading stop: only the newest kit ends up in the synthesiser.
class SampleLoader : public juce::ReferenceCountedObject, private juce::Thread
{
public:
    static constexpr int beatClickNote = 75;
    static constexpr int accentClickNote = 76;
    static constexpr int maxDecoderThreads = 6;

    class Listener
    {
    public:
        virtual ~Listener() = default;
        // on the loader's thread
        virtual void handleSamplerSoundLoaded(TambrixSamplerSound* sound) = 0;
        virtual void handleDrumkitLoaded(double progress) = 0;
        virtual void handleLogMessage(const juce::String& message) = 0;
    };

    SampleLoader();
    ~SampleLoader() override;

    void addListener(Listener* listener);
    // message thread: queues the list and starts the thread when it is not running
    void loadInstruments(const juce::String& json);
    // for tests and the orderly end: waits until every queued list is loaded
    bool waitUntilIdle(int timeoutMs);
    void stop();

private:
    void run() override;
    void loadList(const juce::String& json);
    void loadClicks();
    bool isSuperseded();
    template <typename Call>
    void forEachListener(Call&& call);

    juce::Array<Listener*> listeners;
    std::deque<juce::String> queue;
    bool threadActive = false;
    juce::CriticalSection loaderLock;
    juce::WaitableEvent idle{true};
    // decode the entries of a list ahead of the hand-over
    juce::ThreadPool decoders;
};
