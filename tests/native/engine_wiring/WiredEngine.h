#pragma once

#include "FakeFirstGenerationSensor.h"
#include "FakeMidiPorts.h"
#include "RecordingPort.h"
#include "Sensor/MidiDeviceHandler.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <string>
#include <vector>

namespace tambrix::test {

// The engine the host program builds, with its standard parts, on the silent output, built once per
// process through the real set-up exports. Its MIDI device handler runs on fake ports, and its messages
// arrive at a recording port. The documents folder (where recordings go) is a temporary one.
class WiredEngine
{
public:
    static WiredEngine& get();

    // Message positions: a test looks only at what arrived after its own mark.
    size_t mark() const { return port.messages.size(); }
    std::vector<NativeValue::Array> messagesSince(size_t from, const std::string& name) const;
    // The first message of that name after the mark, waiting for it on the main loop.
    std::optional<NativeValue::Array> waitFor(const std::string& name, size_t from);

    // Loads the "Standard" kit's sounds once per process and waits until they and the clicks are in.
    void loadStandardKit();
    // After a test loaded another list: the next loadStandardKit loads it again.
    void forgetLoadedKit() { standardKitLoaded = false; }

    // Records the synthesiser's output while `during` runs and then for the given time on the main loop;
    // the peak level of the recorded file.
    float recordPeak(const std::function<void()>& during, int milliseconds);
    // Records until a stretch comes back silent, so nothing still ringing spoils the next recording.
    bool waitForSilence();

    RecordingPort port;
    juce::File home;
    SerialWorker midiThread;
    FakeMidiPortProvider* ports = nullptr;
    std::unique_ptr<FakeFirstGenerationSensor> sensor;
    MidiDeviceHandler* devices = nullptr;

private:
    WiredEngine();
    bool standardKitLoaded = false;
};

// What the application hands over: heap copies that the engine frees.
char* heapText(const std::string& text);
uint8_t* heapBytes(const std::vector<uint8_t>& bytes);

} // namespace tambrix::test
