#pragma once

#include "Sensor/MidiInputPort.h"
#include "Sensor/MidiOutputPort.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace tambrix {

struct MidiPortInfo
{
    juce::String name;
    juce::String identifier; // names the port uniquely
};

// The machine's MIDI ports: lists the inputs and outputs and opens them by their position in those lists.
// The device handler reaches MIDI only through this, so tests run on fake ports.
class MidiPortProvider
{
public:
    virtual ~MidiPortProvider() = default;
    virtual juce::Array<MidiPortInfo> getAvailableInputs() = 0;
    virtual juce::Array<MidiPortInfo> getAvailableOutputs() = 0;
    // Nothing when the port cannot be opened. The callback must outlive the port.
    virtual std::unique_ptr<MidiInputPort> openInput(int index, MidiInputPortCallback& callback) = 0;
    virtual std::unique_ptr<MidiOutputPort> openOutput(int index) = 0;
};

} // namespace tambrix
