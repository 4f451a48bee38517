/*
 * Drives the MIDI device handler for the facade: plain commands are forwarded, entries are wrapped
 * as engine devices, and the listener is reached through a bridge. Session and firmware buffers go
 * down as a raw pointer and a length, so their storage has to outlive the call; a delayed call
 * holds the session and a member holds the firmware image. A new listener is wired only to
 * handlers made after it was set.
 */
#include "MidiDeviceHandlerEngineAdapter.h"

#include "MidiDeviceEntryEngineDevice.h"

#include <juce_events/juce_events.h>

MidiDeviceHandlerEngineAdapter::MidiDeviceHandlerEngineAdapter(tambrix::MidiDeviceHandler& handler,
                                                               DelayedCall delayed)
    : devices(handler), delayedCall(std::move(delayed))
{
    // An empty function selects the JUCE timer, which fires only while a message loop is running.
    if (!delayedCall)
        delayedCall = [](int delayMs, std::function<void()> work) {
            juce::Timer::callAfterDelay(delayMs, std::move(work));
        };
}

void MidiDeviceHandlerEngineAdapter::setSecondGenerationListener(SecondGenerationListener* newListener)
{
    listener.store(newListener);
    if (newListener == nullptr)
    {
        // Entries made from now on get no second-generation handler; those made before keep theirs.
        devices.setSecondGenerationHandlerFactory({});
        return;
    }
    auto& handlerDevices = devices;
    // Captures the device handler, not this adapter. Each call looks the entry up afresh and gives
    // null once it is no longer listed.
    auto faceOf = [&handlerDevices](tambrix::MidiDeviceEntry* entry) {
        return MidiDeviceEntryEngineDevice::listed(handlerDevices, entry);
    };
    // Bridges are added and never removed: setting listener A and then B leaves two, so handlers
    // made for A keep a valid pointer. Holding them by unique_ptr keeps each at a fixed address
    // when the vector grows, which the raw pointer captured by the factory relies on.
    bridges.push_back(std::make_unique<tambrix::SecondGenerationListenerBridge>(*newListener, faceOf));
    auto* bridge = bridges.back().get();
    devices.setSecondGenerationHandlerFactory(
        [bridge](tambrix::MidiDeviceEntry& entry) { return tambrix::V2Handler::createForEntry(entry, bridge); });
}

EngineDeviceList MidiDeviceHandlerEngineAdapter::getConnectedMidiDevices()
{
    return MidiDeviceEntryEngineDevice::listOf(devices.getConnectedMidiDevices());
}

void MidiDeviceHandlerEngineAdapter::connectAvailableDevices() { devices.connectAvailableDevices(); }

bool MidiDeviceHandlerEngineAdapter::tryEnterAccessMidiDeviceListNonBlocking()
{
    return devices.tryEnterAccessMidiDeviceListNonBlocking();
}

void MidiDeviceHandlerEngineAdapter::exitAccessMidiDeviceList() { devices.exitAccessMidiDeviceList(); }

void MidiDeviceHandlerEngineAdapter::pollSensor() { devices.pollSensor(); }

void MidiDeviceHandlerEngineAdapter::updateDeviceInformation() { devices.updateDeviceInformation(); }

void MidiDeviceHandlerEngineAdapter::sendSessionRequest(EngineBuffer session)
{
    // Shared ownership lets copies of the delayed lambda refer to one buffer, so the data pointer
    // given to the handler stays valid until the last copy lets go.
    auto kept = std::make_shared<EngineBuffer>(std::move(session));
    devices.sendSessionRequest(kept->data(), static_cast<uint32_t>(kept->size()));
    // The handlers copy the session when they send it, 600 ms from now; it is freed after that.
    delayedCall(sessionKeepAliveMs, [kept]() mutable { kept.reset(); });
}

void MidiDeviceHandlerEngineAdapter::startFota(EngineBuffer image, int type, int version)
{
    // A transfer still running reads the previous image until the new start abandons it, so that image is
    // freed only after the handlers have let go of it.
    EngineBuffer previous = std::move(firmwareImage);
    // The image must be in the member before the call below, which passes a pointer into it. It
    // stays there until the next startFota or the end of this adapter.
    firmwareImage = std::move(image);
    devices.startFota(firmwareImage.data(), static_cast<uint32_t>(firmwareImage.size()), type, version);
}

void MidiDeviceHandlerEngineAdapter::connectToRawBLE() { devices.connectToRawBLE(); }

void MidiDeviceHandlerEngineAdapter::setPedalPlayingStyle(bool heelUp, int a, int b, int c)
{
    devices.setPedalPlayingStyle(heelUp, a, b, c);
}

void MidiDeviceHandlerEngineAdapter::setHaptics(int strength) { devices.setHaptics(strength); }

void MidiDeviceHandlerEngineAdapter::setPedalDrumkitRole(int role, int pedal)
{
    devices.setPedalDrumkitRole(role, pedal);
}

void MidiDeviceHandlerEngineAdapter::setAlgorithm(int algorithm) { devices.setAlgorithm(algorithm); }

void MidiDeviceHandlerEngineAdapter::setDrumKitPad(const PadZone& zone)
{
    // Values 0 to 12 are passed in index order, so thirteen must be present; the enabled flag
    // follows as the last argument.
    const auto& v = zone.values;
    devices.setDrumKitPad(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                          zone.enabled);
}
