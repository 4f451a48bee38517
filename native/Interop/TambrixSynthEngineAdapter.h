#pragma once

#include "EngineSynthesiser.h"
#include "SynthDeviceRouter.h"
#include "Synth/TambrixSynth.h"

#include <vector>

class RenderedAudioSink;

// The sampler synthesiser as the facade drives it. Owns the one `TambrixSynth`, joins it to the MIDI
// device handler, and passes its reports on to the facade with the device entries seen as `EngineDevice`s.
// Also the note sink of the song's metronome: its clicks play through the same note-on as everything else.
class TambrixSynthEngineAdapter : public EngineSynthesiser, private TambrixSynth::Listener
{
public:
    // The recorder receives every rendered block; it may be absent.
    TambrixSynthEngineAdapter(tambrix::MidiDeviceHandler& devices, RenderedAudioSink* recorder);
    ~TambrixSynthEngineAdapter() override;

    TambrixSynth& synth() { return synthesiser; }

    void addListener(SynthesiserListener* listener) override;
    void initialize() override;
    juce::AudioIODeviceCallback* audioCallback() override { return &synthesiser; }

    // Both the facade's and the metronome's note-on.
    void noteOn(int channel, int note, float velocity) override;
    void setAssignmentStartedNote(int note) override;
    void clearSounds() override;
    void setKitPartAssignments(std::vector<KitPartAssignment> assignments) override;
    void setPadTriggerGate(const PadTriggerGate* gate) override { synthesiser.setPadTriggerGate(gate); }

    void setMetronomeGainMaster(float gain) override;
    void setGainMaster(float gain) override;
    void setGuideGainMaster(float gain) override;

private:
    // TambrixSynth::Listener
    void handleDrumkitLoaded(double progress) override;
    void handleAvailableMidiDevicesUpdated(const MidiDeviceEntryList& devices) override;
    void handleDevicesEmpty() override;
    void handleHoverStateChanged(MidiDeviceEntry* device, int value, int state) override;
    void handleNoteOn(const juce::String& deviceAddress, int channel, int note, float velocity,
                      double time) override;
    void handleControllerMessage(const juce::String& deviceName, int channel, int controller, int value,
                                 double time) override;
    void handleLogMessage(const juce::String& message) override;
    void handleSampleRateUpdate(double sampleRate) override;

    template <typename Call> void forEachListener(Call&& call);

    tambrix::MidiDeviceHandler& devices;
    TambrixSynth synthesiser;
    SynthDeviceRouter router { devices, synthesiser };
    // Filled while the engine is built, only read afterwards (from any thread).
    std::vector<SynthesiserListener*> listeners;
};
