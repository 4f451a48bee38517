#pragma once

#include "Sensor/MidiPortProvider.h"

namespace tambrix {

// The machine's MIDI ports through JUCE (the ALSA sequencer on Linux).
class JuceMidiPortProvider final : public MidiPortProvider
{
public:
    juce::Array<MidiPortInfo> getAvailableInputs() override;
    juce::Array<MidiPortInfo> getAvailableOutputs() override;
    std::unique_ptr<MidiInputPort> openInput(int index, MidiInputPortCallback& callback) override;
    std::unique_ptr<MidiOutputPort> openOutput(int index) override;
};

} // namespace tambrix
