#pragma once

#include <juce_core/juce_core.h>

#include <deque>
#include <functional>

// A named thread that runs posted jobs one after another, in the order they were posted. The queue's lock
// is held only to add or take a job, never while a job runs, so posting never waits for the work. The
// thread starts with the first job and then waits for more; destruction finishes the running job and
// drops the ones still queued.
class SerialWorkerThread : private juce::Thread
{
public:
    explicit SerialWorkerThread(const juce::String& threadName);
    ~SerialWorkerThread() override;

    void post(std::function<void()> job);

    // True while a job is queued or running.
    bool isBusy() const;
    // Lets the running job finish, drops the queued ones and ends the thread; later posts are dropped.
    void stopAndWait();

private:
    void run() override;

    mutable juce::CriticalSection queueLock;
    std::deque<std::function<void()>> jobs;
    bool jobRunning = false;
    bool stopped = false;
};
