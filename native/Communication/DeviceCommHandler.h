#pragma once

#include "Communication/CommandClock.h"
#include "Communication/ConfigRequest.h"
#include "Communication/SysexHandler.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <deque>
#include <memory>

namespace tambrix {

// The command queue of one device: a thread that sends the queued requests one at a time through the
// device's SysEx handler and waits up to 500 ms for the sensor's answer before it sends the next one.
// Answers are not matched to requests: any answer the entry signals ends the wait of whatever request waits.
//
// Lifetime: created by the entry; `stopOrDelete` hands it over to itself. A queue whose thread never ran is
// deleted at once; otherwise the thread ends after its current request and the object is deleted on the
// message thread. It keeps its own reference to the SysEx handler, so a request under way never outlives it.
class DeviceCommHandler : private juce::Thread, private juce::AsyncUpdater
{
public:
    static constexpr int answerTimeoutMs = 500;
    static constexpr int answerPollMs = 100;
    static constexpr int idleWakeMs = 1000;

    DeviceCommHandler(SysexHandler::Ptr sysexHandler, const juce::String& deviceName,
                      std::shared_ptr<CommandClock> clock = CommandClock::system());

    // Takes the request and wakes the thread, starting it at the first call. Any thread.
    void sendConfigRequest(std::unique_ptr<ConfigRequest> request);

    // The sensor answered: ends the wait of the request under way. MIDI input thread.
    void signalGotResponse();

    // The entry ends; the object must not be used after this call.
    void stopOrDelete();

    // The live queues of the process, for diagnosis and tests.
    static int getLiveCount();
    static bool isLive(const DeviceCommHandler* handler);

private:
    ~DeviceCommHandler() override;

    void run() override;
    void handleAsyncUpdate() override;
    void sendOne(ConfigRequest& request);
    std::unique_ptr<ConfigRequest> takeNext();
    bool shouldEnd() const { return threadShouldExit() || stopRequested.load(); }
    // Unlists and deletes this object.
    void tidy();

    const SysexHandler::Ptr sysexHandler;
    const std::shared_ptr<CommandClock> clock;
    CommandClock::WakeSignal wakeSignal;

    juce::CriticalSection queueLock;
    std::deque<std::unique_ptr<ConfigRequest>> queue;
    bool started = false;

    juce::CriticalSection answerLock;
    std::atomic<bool> awaiting { false };
    std::atomic<bool> stopRequested { false };

    JUCE_DECLARE_NON_COPYABLE(DeviceCommHandler)
};

} // namespace tambrix
