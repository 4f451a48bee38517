/*
 * Puts a V2Handler and its device entry under test with a clock moved by hand and with both ways
 * out recorded. The rig is itself the entry's host, so the entry's requests for a handler, a
 * direct link or a delay come back to it. A test feeds payloads in through receive, advances the
 * clock, and then reads the listener's records or the unwrapped messages. The recorders write into
 * vectors the rig owns, so the entry has to end before those do.
 */
#pragma once

#include "../devices/SysexTestSupport.h"
#include "FakeV2Clock.h"

#include "Communication/V2/V2Handler.h"
#include "Sensor/DeviceEntryHost.h"
#include "Sensor/MidiDeviceEntry.h"

#include <memory>
#include <string>
#include <vector>

namespace tambrix::test {

// What a second-generation handler reported, one line per call.
class RecordingV2Listener final : public V2Handler::Listener
{
public:
    // One log for all kinds of call, so a test can check the order between them. The vectors below
    // keep values that the text leaves out.
    std::vector<std::string> events;
    std::vector<V2Handler::Device> devices;
    std::vector<uint8_t> validation;
    std::vector<int> progress;
    std::vector<int> results;

    void onHandshakeDone(MidiDeviceEntry*) override { events.push_back("handshakeDone"); }
    void onPolledStatus(MidiDeviceEntry*, uint32_t status) override
    {
        events.push_back("polled " + std::to_string(status));
    }
    void onDeviceInformation(MidiDeviceEntry*, const V2Handler::Device* records, uint32_t count) override
    {
        events.push_back("deviceInformation " + std::to_string(count));
        // Replaces the earlier list, so devices holds the last report only, while events keeps one
        // line for each.
        devices.assign(records, records + count);
    }
    void onSessionValidation(MidiDeviceEntry*, const uint8_t* data, uint32_t length) override
    {
        events.push_back("sessionValidation " + std::to_string(length));
        validation.assign(data, data + length);
    }
    void onFOTAStarted(MidiDeviceEntry*) override { events.push_back("fotaStarted"); }
    void onFOTAProgress(MidiDeviceEntry*, int percent) override
    {
        events.push_back("progress " + std::to_string(percent));
        progress.push_back(percent);
    }
    void onFOTAResult(MidiDeviceEntry*, int code) override
    {
        events.push_back("result " + std::to_string(code));
        results.push_back(code);
    }
    void onFOTAEnded(MidiDeviceEntry*) override { events.push_back("fotaEnded"); }
    // The text is dropped; only the fact of the call is recorded.
    void onFOTADebug(MidiDeviceEntry*, const char*) override { events.push_back("debug"); }
    void onRotateEvent(int16_t device, double yaw, double pitch) override
    {
        // The angles go into rotations as numbers, which lets a test compare them with a tolerance
        // instead of matching formatted text.
        events.push_back("rotate " + std::to_string(device));
        rotations.push_back({ yaw, pitch });
    }
    void onMoveEvent(int16_t device, int16_t x, int16_t y, int16_t z) override
    {
        events.push_back("move " + std::to_string(device) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                         std::to_string(z));
    }
    void onButtonEvent(int16_t device, int16_t button, bool pressed) override
    {
        events.push_back("button " + std::to_string(device) + " " + std::to_string(button) + " " +
                         std::to_string(pressed));
    }
    // The device is the fifth value here, in the arguments and in the text, whereas the move and
    // button lines begin with it.
    void onHitEvent(int16_t x, int16_t y, int16_t z, int16_t extraA, int16_t device, int16_t extraB) override
    {
        events.push_back("hit " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + " " +
                         std::to_string(extraA) + " " + std::to_string(device) + " " + std::to_string(extraB));
    }

    struct Rotation
    {
        double yaw, pitch;
    };
    std::vector<Rotation> rotations;
};

// A MIDI output that keeps the SysEx messages sent through it (without F0 and F7).
class RecordingMidiOutput final : public MidiOutputPort
{
public:
    // Keeps a reference, so the messages stay readable in the rig after the entry has destroyed
    // its port. The sink must outlive this object.
    explicit RecordingMidiOutput(std::vector<Bytes>& sink) : sink(sink) {}
    void sendMessageNow(const juce::MidiMessage& message) override
    {
        if (message.isSysEx())
            sink.emplace_back(message.getSysExData(), message.getSysExData() + message.getSysExDataSize());
    }
    void startBackgroundThread() override {}
    void stopBackgroundThread() override {}
    void clearAllPendingMessages() override {}

private:
    std::vector<Bytes>& sink;
};

// A direct link that keeps the marker-and-packed messages handed to it.
class RecordingDirectLink final : public DirectLink
{
public:
    explicit RecordingDirectLink(std::vector<Bytes>& sink) : sink(sink) {}
    // Copies the bytes at once. The length is a uint8_t, so a single message has at most 255
    // bytes.
    void sendMessage(const uint8_t* bytes, uint8_t length) override { sink.emplace_back(bytes, bytes + length); }
    void connectToPeripheral(const juce::String&) override {}
    void disconnect() override {}

private:
    std::vector<Bytes>& sink;
};

// One second-generation entry wired as the device handler wires it, on a fake clock.
class V2TestRig : private DeviceEntryHost
{
public:
    // All members exist before this body runs, and virtual calls the entry makes back to the rig
    // from here already reach the overrides below. Passing false leaves out the direct link, for
    // tests of messages that have nowhere to go.
    explicit V2TestRig(bool withDirectLink = true)
    {
        entry = new MidiDeviceEntry("KV2 Relay", "relay-1", *this);
        entry->setPorts(nullptr, std::make_unique<RecordingMidiOutput>(midiSent));
        if (withDirectLink)
            entry->connectToRawBLE();
    }

    // Pending work can hold a reference to the entry, so releasing the pointer alone may not end
    // it. Clearing the queues here drops those references while listener and sinks still exist.
    // The clock is declared first and would otherwise be destroyed after them.
    ~V2TestRig() override
    {
        entry = nullptr;
        clock.timers.clear();
        clock.posted.clear();
    }

    // The cast holds because createSecondGenerationHandler below makes nothing but a V2Handler.
    V2Handler& handler() { return *static_cast<V2Handler*>(entry->getV2Handler()); }

    // A payload as the sensor system sends it.
    void receive(const Bytes& payload)
    {
        // Goes in through the entry, so its own unpacking and routing are tested along with the
        // handler.
        const auto message = sensorMessage(payload);
        entry->handleSysexData(message.data(), static_cast<uint32_t>(message.size()));
    }

    // Handshake through to the device information, which marks the entry.
    void completeHandshake()
    {
        // No hello answer is fed in, so the hello is the only message this sends. The bare 0x20
        // then completes the handshake with zero devices.
        handler().beginHandshake();
        receive({ 0x20 });
    }

    std::vector<Bytes> midiPayloads() const { return payloads(midiSent); }
    std::vector<Bytes> directPayloads() const { return payloads(directSent); }

    FakeV2Clock clock;
    RecordingV2Listener listener;
    std::vector<Bytes> midiSent;
    std::vector<Bytes> directSent;
    // The rig's reply when it is asked whether an entry still exists.
    bool listed = true;
    MidiDeviceEntry::Ptr entry;

private:
    // Undoes the wrapping of each recorded message, so tests compare plain payloads.
    static std::vector<Bytes> payloads(const std::vector<Bytes>& messages)
    {
        std::vector<Bytes> result;
        for (const auto& message : messages)
            result.push_back(payloadOf(message.data(), message.size()));
        return result;
    }

    bool isMidiDeviceEntryExisting(const MidiDeviceEntry*) const override { return listed; }
    void pushHoverEvent(MidiDeviceEntry&, int, int) override {}
    std::unique_ptr<SecondGenerationHandler> createSecondGenerationHandler(MidiDeviceEntry& newEntry) override
    {
        auto handler = std::make_unique<V2Handler>(newEntry, clock.environment());
        handler->addListener(&listener);
        return handler;
    }
    std::unique_ptr<DirectLink> createDirectLink(MidiDeviceEntry&) override
    {
        return std::make_unique<RecordingDirectLink>(directSent);
    }
    // Filed under an absolute time on the fake clock, so the entry's own delays also wait for a
    // test to advance it.
    void callAfterDelay(int ms, std::function<void()> work) override { clock.timers.emplace(clock.now + ms, std::move(work)); }
    // This is the system clock, which advancing the fake one does not move.
    std::shared_ptr<CommandClock> getCommandClock() override { return CommandClock::system(); }
};

} // namespace tambrix::test
