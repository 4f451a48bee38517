#include "DeviceCommHandler.h"

#include <algorithm>

namespace tambrix {

namespace {

// Every live queue of the process, from construction until it deletes itself.
juce::CriticalSection& liveQueuesLock()
{
    static juce::CriticalSection lock;
    return lock;
}

juce::Array<const DeviceCommHandler*>& liveQueues()
{
    static juce::Array<const DeviceCommHandler*> queues;
    return queues;
}

} // namespace

DeviceCommHandler::DeviceCommHandler(SysexHandler::Ptr handler, const juce::String& deviceName,
                                     std::shared_ptr<CommandClock> clockToUse)
    : juce::Thread(deviceName), sysexHandler(std::move(handler)), clock(std::move(clockToUse))
{
    const juce::ScopedLock lock(liveQueuesLock());
    liveQueues().add(this);
}

DeviceCommHandler::~DeviceCommHandler()
{
    cancelPendingUpdate();
}

int DeviceCommHandler::getLiveCount()
{
    const juce::ScopedLock lock(liveQueuesLock());
    return liveQueues().size();
}

bool DeviceCommHandler::isLive(const DeviceCommHandler* handler)
{
    const juce::ScopedLock lock(liveQueuesLock());
    return liveQueues().contains(handler);
}

void DeviceCommHandler::sendConfigRequest(std::unique_ptr<ConfigRequest> request)
{
    if (request == nullptr)
        return;
    {
        const juce::ScopedLock lock(queueLock);
        if (stopRequested.load())
            return; // the entry is ending; the request goes with it
        queue.push_back(std::move(request));
        if (!started)
        {
            started = true;
            startThread();
        }
    }
    clock->raise(wakeSignal);
}

void DeviceCommHandler::signalGotResponse()
{
    const juce::ScopedLock lock(answerLock);
    awaiting.store(false);
    clock->raise(wakeSignal);
}

void DeviceCommHandler::stopOrDelete()
{
    bool wasStarted;
    {
        const juce::ScopedLock lock(queueLock);
        wasStarted = started;
        stopRequested.store(true);
    }
    if (!wasStarted)
    {
        tidy();
        return;
    }
    clock->raise(wakeSignal);
}

std::unique_ptr<ConfigRequest> DeviceCommHandler::takeNext()
{
    const juce::ScopedLock lock(queueLock);
    if (queue.empty())
        return nullptr;
    auto request = std::move(queue.front());
    queue.pop_front();
    return request;
}

void DeviceCommHandler::run()
{
    while (!shouldEnd())
    {
        clock->waitFor(wakeSignal, idleWakeMs);
        while (!shouldEnd())
        {
            auto request = takeNext();
            if (request == nullptr)
                break;
            sendOne(*request);
        }
    }

    {
        const juce::ScopedLock lock(queueLock);
        queue.clear(); // deleted unsent
    }
    triggerAsyncUpdate();
}

void DeviceCommHandler::sendOne(ConfigRequest& request)
{
    // The answer lock is held from setting the flag until the command is out, so that an answer arriving
    // at once can only clear the flag after it was set.
    const juce::ScopedLock lock(answerLock);
    awaiting.store(true);
    const int32_t result = sysexHandler != nullptr ? request.sendCommand(*sysexHandler) : -1;
    if (sysexHandler == nullptr || result < 0 || !ConfigRequest::hasResponse(request.getConfigType()))
        return;

    bool timedOut = false;
    {
        const juce::ScopedUnlock unlock(answerLock);
        const int64_t deadline = clock->nowMs() + answerTimeoutMs;
        while (awaiting.load() && !shouldEnd())
        {
            const int64_t now = clock->nowMs();
            if (now >= deadline)
            {
                timedOut = true;
                break;
            }
            // Never past the deadline, so the time-out is noticed when it is due.
            clock->waitFor(wakeSignal, static_cast<int>(std::min<int64_t>(answerPollMs, deadline - now)));
        }
        if (timedOut)
            sysexHandler->handleSysexTimeout();
    }
}

void DeviceCommHandler::handleAsyncUpdate()
{
    tidy();
}

void DeviceCommHandler::tidy()
{
    {
        const juce::ScopedLock lock(liveQueuesLock());
        if (!liveQueues().contains(this))
            return;
        liveQueues().removeFirstMatchingValue(this);
    }
    // The thread has left `run` or is about to: wait for it before the object goes.
    stopThread(-1);
    delete this;
}

} // namespace tambrix
