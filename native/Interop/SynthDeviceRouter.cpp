/*
 * Carries traffic both ways between the MIDI device handler and the synthesiser. Once connect()
 * has registered this object, messages, device lists and hover changes flow to the synthesiser; in
 * the other direction, device names are resolved to entries in the handler. Lookups need no
 * connection, and an unknown name gives an empty address, no firmware version or no routing. The
 * destructor disconnects, so the handler must still exist at that point.
 */
#include "SynthDeviceRouter.h"

#include "Synth/TambrixSynth.h"

SynthDeviceRouter::SynthDeviceRouter(tambrix::MidiDeviceHandler& deviceHandler, TambrixSynth& synthesiser)
    : handler(deviceHandler), synth(synthesiser)
{
}

SynthDeviceRouter::~SynthDeviceRouter() { disconnect(); }

void SynthDeviceRouter::connect()
{
    // Repeated calls do nothing, so the router registers once per connection.
    if (connected)
        return;
    connected = true;
    handler.setHoverEventSink(this);
    handler.addListener(this);
}

void SynthDeviceRouter::disconnect()
{
    // A router that never connected must not go further, or it would clear a hover sink that
    // another object had set.
    if (!connected)
        return;
    connected = false;
    handler.removeListener(this);
    handler.setHoverEventSink(nullptr);
}

void SynthDeviceRouter::handleIncomingMidiMessage(const juce::String& deviceName, tambrix::MidiInputPort&,
                                                  const juce::MidiMessage& message)
{
    // The synthesiser never looks at the JUCE input; the device is known by its entry's name.
    synth.handleIncomingMidiMessage(deviceName, nullptr, message);
}

void SynthDeviceRouter::handleAvailableMidiDevicesUpdated(const tambrix::MidiDeviceEntry::List& entries)
{
    synth.handleAvailableMidiDevicesUpdated(entries);
}

void SynthDeviceRouter::handleHoverStateChanged(tambrix::MidiDeviceEntry* entry, int value, int state)
{
    synth.handleHoverStateChanged(entry, value, state);
}

void SynthDeviceRouter::pushHoverEvent(tambrix::MidiDeviceEntry* entry, int value, int state)
{
    // The change is only packed and queued here, unlike handleHoverStateChanged, which calls the
    // synthesiser directly.
    AsyncMidiEvent event;
    event.kind = AsyncMidiEvent::hoverChange;
    event.device = entry;
    event.hoverValue = value;
    event.hoverStateValue = state;
    synth.pushAsyncMidiEvent(event);
}

juce::String SynthDeviceRouter::macAddressOf(const juce::String& deviceName)
{
    const auto entry = handler.getDeviceByName(deviceName);
    return entry != nullptr ? entry->getMacAddress() : juce::String();
}

bool SynthDeviceRouter::hasFirmwareVersion(const juce::String& deviceName)
{
    // False covers two cases: no such device, and a device whose version is still empty.
    const auto entry = handler.getDeviceByName(deviceName);
    return entry != nullptr && entry->getFirmwareVersion().isNotEmpty();
}

void SynthDeviceRouter::routeLegacyError(const juce::String& deviceName, int value)
{
    if (const auto entry = handler.getDeviceByName(deviceName))
        entry->onCCErrorLegacy(value);
}

void SynthDeviceRouter::routeSysex(const juce::String& deviceName, const juce::uint8* data, int size)
{
    // A negative size would become a huge count in the unsigned cast below: -1 would turn into
    // 4294967295. Zero passes on to the entry.
    if (size < 0)
        return;
    if (const auto entry = handler.getDeviceByName(deviceName))
        entry->handleSysexData(data, static_cast<uint32_t>(size));
}
