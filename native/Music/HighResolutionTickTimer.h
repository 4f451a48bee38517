#pragma once

#include "TickTimer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

// The real TickTimer: one thread per timer, idle while stopped, paced by the steady clock.
class HighResolutionTickTimer final : public TickTimer
{
public:
    HighResolutionTickTimer(std::string threadName, Callback callback);
    ~HighResolutionTickTimer() override;

    static Factory factory(std::string threadName);

    void start(int periodMs) override;
    void stop() override;
    bool isRunning() const override { return currentPeriod.load() != 0; }
    int period() const override { return currentPeriod.load(); }
    bool isCurrentTick() const override { return tickGeneration == generation.load(); }

private:
    void run();

    const std::string name;
    const Callback onTick;
    std::mutex mutex;
    std::condition_variable wakeUp;
    std::chrono::steady_clock::time_point nextTick;
    std::atomic<int> currentPeriod { 0 };
    std::atomic<std::uint64_t> generation { 0 };
    std::uint64_t tickGeneration = 0; // written and read on the timer's own thread only
    bool quitting = false;
    std::thread thread;
};
