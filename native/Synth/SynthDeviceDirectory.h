#pragma once

#include <juce_core/juce_core.h>

// What the synthesiser needs of the connected MIDI devices, looked up by the name a MIDI message came
// with. Every lookup follows the device list's rule: the device of that name, else the first device of the
// list; nothing only when the list is empty. The device handler provides it.
class SynthDeviceDirectory
{
public:
    virtual ~SynthDeviceDirectory() = default;

    // the device's MAC address text; empty when there is no device
    virtual juce::String macAddressOf(const juce::String& deviceName) = 0;
    // whether the device reports a firmware version (a first-generation sensor); false without a device
    virtual bool hasFirmwareVersion(const juce::String& deviceName) = 0;
    // controller 21 (the legacy error probe), on the MIDI input thread
    virtual void routeLegacyError(const juce::String& deviceName, int value) = 0;
    // a SysEx payload without its F0 and F7 framing, on the MIDI input thread
    virtual void routeSysex(const juce::String& deviceName, const juce::uint8* data, int size) = 0;
};
