#pragma once

#include "Configuration/SampleLoader.h"
#include "Synth/AsyncMidiEvent.h"
#include "Synth/InputMidiCollector.h"
#include "Synth/KitPartAssignment.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <deque>

class PadTriggerGate;

class RenderedAudioSink;
class SynthDeviceDirectory;
class TambrixSamplerSound;

using MidiDeviceEntryList = juce::ReferenceCountedArray<MidiDeviceEntry>;

// The engine's drum sound generator and the audio callback that renders it. Every sound the engine plays
// arrives as a note-on: sensor and kit notes from the MIDI input, guide notes (channel 11), metronome
// clicks (channel 12) and the application's own notes (negative channels, which skip the electronic-kit
// mapping). Input notes and controllers also travel to the message thread for the listener, which tells
// the application about them.
class TambrixSynth : public juce::AudioIODeviceCallback,
                     public SampleLoader::Listener,
                     public juce::Synthesiser,
                     public juce::AsyncUpdater
{
public:
    static constexpr int voiceCount = 128;
    static constexpr int guideChannel = 11;
    static constexpr int metronomeChannel = 12;
    // the embedded samples' rate: they play one source sample per output sample
    static constexpr double renderSampleRate = 44100.0;

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void handleDrumkitLoaded(double progress) = 0;
        virtual void handleAvailableMidiDevicesUpdated(const MidiDeviceEntryList& devices) = 0;
        virtual void handleDevicesEmpty() = 0;
        virtual void handleHoverStateChanged(MidiDeviceEntry* device, int value, int state) = 0;
        virtual void handleNoteOn(const juce::String& deviceAddress, int channel, int note, float velocity,
                                  double time) = 0;
        virtual void handleControllerMessage(const juce::String& deviceName, int channel, int controller, int value,
                                             double time) = 0;
        virtual void handleLogMessage(const juce::String& message) = 0;
        virtual void handleSampleRateUpdate(double sampleRate) = 0;
    };

    // the clock the MIDI input's messages are placed in the blocks by; tests drive one of their own
    explicit TambrixSynth(InputMidiCollector::Clock midiClock = InputMidiCollector::millisecondCounterSeconds);
    ~TambrixSynth() override;

    // the one instance of the process (device entries queue hover events through it)
    static TambrixSynth* getInstance();

    void addListener(Listener* listener);
    // not owned; set before initialize, may stay absent
    void setRecorder(RenderedAudioSink* recorder);
    // A block waits at its start for a played key on its way (see PadTriggerGate); none: it never waits.
    void setPadTriggerGate(const PadTriggerGate* gate) { padTriggers.store(gate, std::memory_order_release); }
    // not owned; where SysEx, controller 21 and device addresses are looked up; may stay absent
    void setDeviceDirectory(SynthDeviceDirectory* directory);
    // makes the 128 voices
    void initialize();
    // empties the listener list and removes every voice and sound
    void shutdown();
    // takes every sound out at once, under the lock, and frees them on a thread of its own: a kit's samples
    // are tens of megabytes, and handing them back to the system would hold the caller (the message thread)
    // and the audio thread's lock for a long while
    void releaseSounds();

    void setGainMaster(float gain) { masterGain = gain; }
    void setGuideGainMaster(float gain) { guideGain = gain; }
    void setMetronomeGainMaster(float gain) { metronomeGain = gain; }
    float getGainMaster() const { return masterGain; }
    float getGuideGainMaster() const { return guideGain; }
    float getMetronomeGainMaster() const { return metronomeGain; }

    // 0 stops the override; any other note makes every input note that note (the pad being assigned)
    void setAssignmentStartedNote(int note) { assignmentStartedNote = note; }
    int getAssignmentStartedNote() const { return assignmentStartedNote; }
    // replaces the electronic-kit assignments under the synthesiser's lock, so no note sees half a list
    void replaceAssignments(const KitPartAssignmentList& newAssignments);
    int getHiHatPedalValue() const { return hiHatPedalValue; }

    // channel 1 to 16, or -1 to -16 to skip the electronic-kit mapping; velocity 0 to 1
    void noteOn(int midiChannel, int midiNoteNumber, float velocity) override;
    // drum hits are not held: a sample plays to its end or until it is choked
    void noteOff(int midiChannel, int midiNoteNumber, float velocity, bool allowTailOff) override;
    void chokeNote(int note, float unused, bool choke);

    int applyAssignmentsMapping(int note) const;
    static float getPanLevel(int note);
    static float getGainLevel(int note);

    // from the device handler: on the MIDI input thread
    void handleIncomingMidiMessage(const juce::String& deviceName, juce::MidiInput* source,
                                   const juce::MidiMessage& message);
    void handleAvailableMidiDevicesUpdated(const MidiDeviceEntryList& devices);
    void handleHoverStateChanged(MidiDeviceEntry* device, int value, int state);
    void pushAsyncMidiEvent(const AsyncMidiEvent& event);

    // SampleLoader::Listener, on the loader's thread
    void handleSamplerSoundLoaded(TambrixSamplerSound* sound) override;
    void handleDrumkitLoaded(double progress) override;
    void handleLogMessage(const juce::String& message) override;

    // juce::AudioIODeviceCallback, on the audio thread
    void audioDeviceIOCallbackWithContext(const float* const* inputChannelData, int numInputChannels,
                                          float* const* outputChannelData, int numOutputChannels, int numSamples,
                                          const juce::AudioIODeviceCallbackContext& context) override;
    void audioDeviceAboutToStart(juce::AudioIODevice* device) override;
    void audioDeviceStopped() override;

    // picks among several matching samples; tests seed it to make the choice repeatable
    void setRandomSeed(juce::int64 seed);

    // the device report logged when a device starts
    static juce::String describeDevice(juce::AudioIODevice& device);

protected:
    // collected MIDI: a note-on plays with velocity = MIDI velocity / 127
    void handleMidiEvent(const juce::MidiMessage& message) override;

private:
    void handleAsyncUpdate() override;
    void handleQueuedEvent(const AsyncMidiEvent& event);
    // the note a queued input note is posted as (the sound path maps it the same way)
    int mapInputNote(int note) const;
    float gainForChannel(int channel) const;
    void chokeOpenHiHats();
    template <typename Call>
    void forEachListener(Call&& call);

    juce::Array<Listener*> listeners;
    std::atomic<RenderedAudioSink*> recorder{nullptr};
    std::atomic<const PadTriggerGate*> padTriggers{nullptr};
    SynthDeviceDirectory* deviceDirectory = nullptr;

    std::atomic<int> assignmentStartedNote{0};
    KitPartAssignmentList assignments;
    InputMidiCollector midiCollector;
    juce::MidiBuffer blockMidi;
    juce::Random random;
    juce::Array<TambrixSamplerSound*> matchingSounds;

    std::deque<AsyncMidiEvent> eventQueue;
    bool drainPending = false;
    juce::CriticalSection eventQueueLock;

    std::atomic<float> masterGain{1.0f};
    std::atomic<float> guideGain{0.0f};
    std::atomic<float> metronomeGain{0.0f};
    std::atomic<int> hiHatPedalValue{-128};

    // frees the sounds taken out; last, so it is stopped (its waiting jobs run) before the rest goes
    juce::ThreadPool soundReleaser{1};

    JUCE_DECLARE_NON_COPYABLE(TambrixSynth)
};
