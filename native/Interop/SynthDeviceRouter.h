#pragma once

#include "Sensor/HoverEventSink.h"
#include "Sensor/MidiDeviceHandler.h"
#include "Synth/SynthDeviceDirectory.h"

class TambrixSynth;

// Joins the MIDI device handler and the synthesiser: every incoming message, device list and hover change
// of the handler reaches the synthesiser, and the synthesiser looks up devices (addresses, SysEx and the
// legacy error controller's entry) in the handler's list. Lives as long as the synthesiser it serves.
class SynthDeviceRouter : public tambrix::MidiDeviceHandler::Listener,
                          public tambrix::HoverEventSink,
                          public SynthDeviceDirectory
{
public:
    SynthDeviceRouter(tambrix::MidiDeviceHandler& handler, TambrixSynth& synth);
    ~SynthDeviceRouter() override;

    // Registers with the handler; from then on input reaches the synthesiser.
    void connect();
    void disconnect();

    // MidiDeviceHandler::Listener
    void handleIncomingMidiMessage(const juce::String& deviceName, tambrix::MidiInputPort& input,
                                   const juce::MidiMessage& message) override;
    void handleAvailableMidiDevicesUpdated(const tambrix::MidiDeviceEntry::List& entries) override;
    void handleHoverStateChanged(tambrix::MidiDeviceEntry* entry, int value, int state) override;

    // HoverEventSink, on the MIDI input thread: queued for the message thread like every input event.
    void pushHoverEvent(tambrix::MidiDeviceEntry* entry, int value, int state) override;

    // SynthDeviceDirectory
    juce::String macAddressOf(const juce::String& deviceName) override;
    bool hasFirmwareVersion(const juce::String& deviceName) override;
    void routeLegacyError(const juce::String& deviceName, int value) override;
    void routeSysex(const juce::String& deviceName, const juce::uint8* data, int size) override;

private:
    tambrix::MidiDeviceHandler& handler;
    TambrixSynth& synth;
    bool connected = false;
};
