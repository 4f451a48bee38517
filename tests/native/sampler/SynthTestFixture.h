#pragma once

#include "NativeTestSupport.h"
#include "SynthTestSounds.h"
#include "Synth/SynthDeviceDirectory.h"
#include "Synth/TambrixSynth.h"
#include "Synth/TambrixSynthesiserVoice.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <vector>

struct PostedNote
{
    juce::String address;
    int channel;
    int note;
    float velocity;
};

class RecordingSynthListener : public TambrixSynth::Listener
{
public:
    void handleDrumkitLoaded(double progress) override { progressReports.push_back(progress); }
    void handleAvailableMidiDevicesUpdated(const MidiDeviceEntryList&) override {}
    void handleDevicesEmpty() override {}
    void handleHoverStateChanged(MidiDeviceEntry*, int value, int state) override { hovers.push_back({value, state}); }
    void handleNoteOn(const juce::String& address, int channel, int note, float velocity, double) override
    {
        notes.push_back({address, channel, note, velocity});
    }
    void handleControllerMessage(const juce::String&, int, int controller, int value, double) override
    {
        controllers.push_back({controller, value});
    }
    void handleLogMessage(const juce::String& message) override { logs.push_back(message); }
    void handleSampleRateUpdate(double rate) override { sampleRates.push_back(rate); }

    std::vector<PostedNote> notes;
    std::vector<std::pair<int, int>> controllers;
    std::vector<std::pair<int, int>> hovers;
    std::vector<double> progressReports;
    std::vector<juce::String> logs;
    std::vector<double> sampleRates;
};

// Devices by name; a name it does not know falls back to the first device, as the device list does.
class FakeDeviceDirectory : public SynthDeviceDirectory
{
public:
    struct Device
    {
        juce::String name;
        juce::String address;
        bool firstGenerationSensor;
    };

    juce::String macAddressOf(const juce::String& name) override
    {
        const Device* device = find(name);
        return device != nullptr ? device->address : juce::String();
    }
    bool hasFirmwareVersion(const juce::String& name) override
    {
        const Device* device = find(name);
        return device != nullptr && device->firstGenerationSensor;
    }
    void routeLegacyError(const juce::String& name, int value) override { legacyErrors.push_back({name, value}); }
    void routeSysex(const juce::String& name, const juce::uint8* data, int size) override
    {
        sysex.push_back({name, std::vector<juce::uint8>(data, data + size)});
    }

    const Device* find(const juce::String& name) const
    {
        for (const auto& device : devices)
            if (device.name == name)
                return &device;
        return devices.empty() ? nullptr : &devices.front();
    }

    std::vector<Device> devices;
    std::vector<std::pair<juce::String, int>> legacyErrors;
    std::vector<std::pair<juce::String, std::vector<juce::uint8>>> sysex;
};

// A synthesiser with its 128 voices, rendered block by block through its audio callback. Time passes as it does
// for a sound card: a block's worth each block rendered, and only then; the MIDI input's messages are stamped
// on the same clock.
class SynthTest : public ::testing::Test
{
protected:
    SynthTest() : synth([this] { return clockSeconds.load(); })
    {
        synth.initialize();
        synth.setCurrentPlaybackSampleRate(44100.0);
        synth.addListener(&listener);
        synth.setDeviceDirectory(&devices);
        synth.setRandomSeed(1234);
    }

    void addSound(int note, int velocityMin, int velocityMax, float level, int lengthFrames = 44100)
    {
        synth.handleSamplerSoundLoaded(makeConstantSound(note, velocityMin, velocityMax, level, lengthFrames).get());
    }

    juce::AudioBuffer<float> render(int frames, int channels = 2)
    {
        juce::AudioBuffer<float> buffer(channels, frames);
        buffer.clear();
        // the device asks for the next block once it has played the one before
        advanceClock(frames / TambrixSynth::renderSampleRate);
        synth.audioDeviceIOCallbackWithContext(nullptr, 0, buffer.getArrayOfWritePointers(), channels, frames, {});
        return buffer;
    }

    // the left channel's first sample of a fresh block: the sum of what every voice plays
    float levelOfNextBlock() { return render(16).getSample(0, 0); }

    std::vector<int> notesOfActiveVoices()
    {
        std::vector<int> result;
        for (int i = 0; i < synth.getNumVoices(); ++i)
            if (auto* voice = dynamic_cast<TambrixSynthesiserVoice*>(synth.getVoice(i)); voice->isVoiceActive())
                result.push_back(voice->getNote());
        return result;
    }

    void advanceClock(double seconds) { clockSeconds.store(clockSeconds.load() + seconds); }

    // a message from the device, stamped on arrival as the MIDI input does
    void sendMidi(const juce::String& device, const juce::MidiMessage& message)
    {
        synth.handleIncomingMidiMessage(device, nullptr, message.withTimeStamp(clockSeconds.load()));
    }

    bool waitForPostedNotes(std::size_t count)
    {
        return tambrix::test::runMainLoopUntil([&] { return listener.notes.size() >= count; });
    }

    bool waitForControllers(std::size_t count)
    {
        return tambrix::test::runMainLoopUntil([&] { return listener.controllers.size() >= count; });
    }

    // seconds; read on the audio thread where a device drives the synthesiser
    std::atomic<double> clockSeconds{1000.0};
    RecordingSynthListener listener;
    FakeDeviceDirectory devices;
    TambrixSynth synth;
};
