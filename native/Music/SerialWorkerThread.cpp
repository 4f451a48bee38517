/*
 * Hands jobs from any thread to one worker through a locked queue and an event. post adds and
 * signals; run takes a job under the lock, runs it unlocked and sleeps when the queue is empty.
 */
#include "SerialWorkerThread.h"

SerialWorkerThread::SerialWorkerThread(const juce::String& threadName) : juce::Thread(threadName)
{
}

SerialWorkerThread::~SerialWorkerThread()
{
    stopAndWait();
}

void SerialWorkerThread::stopAndWait()
{
    {
        const juce::ScopedLock lock(queueLock);
        stopped = true;
    }
    signalThreadShouldExit();
    notify();
    waitForThreadToExit(-1);
    // Declared before the lock, so it is destroyed after it: the dropped jobs' captures are
    // released with the queue unlocked.
    std::deque<std::function<void()>> dropped;
    const juce::ScopedLock lock(queueLock);
    dropped.swap(jobs);
}

void SerialWorkerThread::post(std::function<void()> job)
{
    {
        const juce::ScopedLock lock(queueLock);
        if (stopped)
            return;
        jobs.push_back(std::move(job));
    }
    if (!isThreadRunning())
        startThread();
    notify();
}

bool SerialWorkerThread::isBusy() const
{
    const juce::ScopedLock lock(queueLock);
    return jobRunning || !jobs.empty();
}

void SerialWorkerThread::run()
{
    while (!threadShouldExit())
    {
        std::function<void()> job;
        {
            const juce::ScopedLock lock(queueLock);
            if (!jobs.empty())
            {
                job = std::move(jobs.front());
                jobs.pop_front();
                // Set in the same locked step as the removal, so isBusy never sees the job neither
                // queued nor running.
                jobRunning = true;
            }
        }
        if (!job)
        {
            // A job posted after the look above has signalled the event, so this returns at once.
            wait(-1);
            continue;
        }
        job();
        const juce::ScopedLock lock(queueLock);
        jobRunning = false;
    }
}
