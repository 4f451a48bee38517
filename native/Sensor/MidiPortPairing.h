#pragma once

#include "Sensor/MidiPortProvider.h"

namespace tambrix {

// Finds the output that belongs to an input. ALSA lists inputs and outputs apart, and a device with ports
// in one direction only shifts the positions, so the output is found by the same port identifier (one ALSA
// port serves both directions), then by the same name (the n-th input of a name takes the n-th output of
// that name), and only then by the same position.
class MidiPortPairing
{
public:
    // The output's position, or -1 when there is none.
    static int findOutputFor(const juce::Array<MidiPortInfo>& inputs, const juce::Array<MidiPortInfo>& outputs,
                             int inputIndex);
};

} // namespace tambrix
