// Lifetimes across threads: a device entry that ends while the MIDI input thread is delivering one of its
// messages, and a hover event that waits in the synthesiser's queue after its entry has left the list.
#include "LifetimeTestHost.h"
#include "NativeTestSupport.h"
#include "SysexTestSupport.h"

#include "Communication/DeviceCommHandler.h"
#include "Synth/TambrixSynth.h"

#include <gtest/gtest.h>

#include <thread>

namespace tambrix::test {
namespace {

// Stays inside its call until released, so that the test can act while a message is being delivered.
class BlockingDataListener : public SysexHandler::SysexDataListener
{
public:
    void onSysexData(void*, const uint8_t*, uint32_t) override
    {
        inside.store(true);
        entered.signal();
        release.wait(5000);
        inside.store(false);
    }

    juce::WaitableEvent entered;
    juce::WaitableEvent release;
    std::atomic<bool> inside { false };
};

// A first-generation answer that every entry takes without a log line or a reply.
Bytes errorAnswer()
{
    kv_comm_error_t record {};
    record.code = 1;
    return sensorMessage(answerPayload(record, kv_comm_codec_error));
}

void deliver(SysexHandler& handler, const Bytes& message)
{
    handler.handleSysexData(message.data(), static_cast<uint32_t>(message.size()));
}

class DeviceLifetimeTest : public ::testing::Test
{
protected:
    ~DeviceLifetimeTest() override
    {
        // Each entry's command queue ends itself on the message thread.
        EXPECT_TRUE(runMainLoopUntil([&] { return DeviceCommHandler::getLiveCount() == queuesBefore; }));
    }

    LifetimeTestHost host;
    const int queuesBefore = DeviceCommHandler::getLiveCount();
};

TEST_F(DeviceLifetimeTest, ClearingTheDataListenerWaitsForTheMessageBeingDelivered)
{
    SysexHandler::Ptr handler = new SysexHandler(nullptr);
    BlockingDataListener listener;
    handler->setSysexDataListener(&listener, nullptr);
    const auto message = errorAnswer();

    std::thread midiInput([&] { deliver(*handler, message); });
    const bool entered = listener.entered.wait(5000);

    std::atomic<bool> insideWhenCleared { true };
    juce::WaitableEvent cleared;
    std::thread messageThread([&] {
        handler->setSysexDataListener(nullptr, nullptr);
        insideWhenCleared.store(listener.inside.load());
        cleared.signal();
    });
    // Clearing must not return while the delivery is still blocked; it gets the chance to, then the
    // delivery goes on.
    cleared.wait(200);
    listener.release.signal();
    midiInput.join();
    messageThread.join();

    EXPECT_TRUE(entered);
    EXPECT_FALSE(insideWhenCleared.load()) << "the listener could be deleted while the MIDI thread was in it";
}

TEST_F(DeviceLifetimeTest, EntryEndingWhileItsMessagesArriveNeverDeletesTheSecondGenerationHandlerInUse)
{
    const auto message = errorAnswer();
    const int failuresBefore = ProbeSecondGenerationHandler::destroyedDuringCall.load();

    for (int round = 0; round < 100; ++round)
    {
        MidiDeviceEntry::Ptr entry = new MidiDeviceEntry("KV2 Stick", "20-" + juce::String(round), host);
        entry->performKorvantaV2Handshake(); // the probe becomes the data listener
        // What a thread that keeps only the SysEx handler holds, like the command queue does.
        SysexHandler::Ptr sysex = entry->getSysexHandler();

        std::atomic<bool> stop { false };
        const int deliveredBefore = ProbeSecondGenerationHandler::deliveries.load();
        std::thread midiInput([&] {
            while (!stop.load())
                deliver(*sysex, message);
        });
        while (ProbeSecondGenerationHandler::deliveries.load() == deliveredBefore)
            std::this_thread::yield();

        entry = nullptr; // the device list lets it go on the message thread
        stop.store(true);
        midiInput.join();
    }

    EXPECT_EQ(ProbeSecondGenerationHandler::destroyedDuringCall.load(), failuresBefore);
}

class HoverRecordingListener : public TambrixSynth::Listener
{
public:
    void handleDrumkitLoaded(double) override {}
    void handleAvailableMidiDevicesUpdated(const MidiDeviceEntryList&) override {}
    void handleDevicesEmpty() override {}
    void handleHoverStateChanged(MidiDeviceEntry* device, int value, int) override
    {
        deviceNames.push_back(device != nullptr ? device->getName() : juce::String());
        values.push_back(value);
    }
    void handleNoteOn(const juce::String&, int, int, float, double) override {}
    void handleControllerMessage(const juce::String&, int, int, int, double) override {}
    void handleLogMessage(const juce::String&) override {}
    void handleSampleRateUpdate(double) override {}

    std::vector<juce::String> deviceNames;
    std::vector<int> values;
};

TEST_F(DeviceLifetimeTest, QueuedHoverEventKeepsItsEntryUntilTheMessageThreadTakesIt)
{
    TambrixSynth synth;
    HoverRecordingListener listener;
    synth.addListener(&listener);

    MidiDeviceEntry::Ptr entry = new MidiDeviceEntry("KV1 Stick", "20-0", host);
    const auto name = entry->getName();
    {
        // As the MIDI input thread queues it: from the entry it has in hand.
        AsyncMidiEvent event;
        event.kind = AsyncMidiEvent::hoverChange;
        event.device = entry.get();
        event.hoverValue = 42;
        event.hoverStateValue = 3;
        synth.pushAsyncMidiEvent(event);
    }
    EXPECT_EQ(entry->getReferenceCount(), 2) << "the queued event must hold the entry";

    entry = nullptr; // the device list drops it before the queue is drained
    ASSERT_TRUE(runMainLoopUntil([&] { return !listener.deviceNames.empty(); }));
    EXPECT_EQ(listener.deviceNames[0], name);
    EXPECT_EQ(listener.values[0], 42);
    synth.shutdown();
}

} // namespace
} // namespace tambrix::test
