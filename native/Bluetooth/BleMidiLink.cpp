/*
 * Splits a message into packets and writes them one at a time: the first at once, the others from
 * scheduled steps that each plan the next.
 */
#include "BleMidiLink.h"

#include "Bluetooth/QtBleMidiTransport.h"

#include <juce_events/juce_events.h>

namespace tambrix {

BleMidiLink::BleMidiLink(std::unique_ptr<BleMidiTransport> bleTransport, Scheduler scheduler)
    : transport(std::move(bleTransport)), callAfterDelay(std::move(scheduler))
{
}

// Expires the weak pointers held by scheduled steps, so a step that fires later returns before
// touching the destroyed link.
BleMidiLink::~BleMidiLink() { lifetime.reset(); }

std::unique_ptr<DirectLink> BleMidiLink::createForEntry(MidiDeviceEntry&)
{
    return std::make_unique<BleMidiLink>(std::make_unique<QtBleMidiTransport>(), [](int ms, std::function<void()> work) {
        juce::Timer::callAfterDelay(ms, std::move(work));
    });
}

void BleMidiLink::sendMessage(const uint8_t* bytes, uint8_t length)
{
    if (bytes == nullptr)
        return;
    packets = BleMidiPacketiser::packetise(bytes, length);
    next = 0;
    ++message;
    sendNextPacket();
}

void BleMidiLink::sendNextPacket()
{
    if (next >= packets.size())
        return;
    // A failed write is not repeated, and only the first packet's failure is logged.
    if (!transport->writePacket(packets[next]) && next == 0)
        juce::Logger::writeToLog("Characteristic nil");
    ++next;
    if (next >= packets.size())
        return;
    callAfterDelay(packetSpacingMs, [alive = std::weak_ptr<int>(lifetime), this, current = message] {
        // If message 2 starts while a step of message 1 waits, 1 != 2 ends the old chain.
        if (alive.lock() != nullptr && current == message)
            sendNextPacket();
    });
}

void BleMidiLink::connectToPeripheral(const juce::String& name) { transport->connectToPeripheral(name); }

void BleMidiLink::disconnect() { transport->disconnect(); }

} // namespace tambrix
