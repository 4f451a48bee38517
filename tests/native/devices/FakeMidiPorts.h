#pragma once

#include "Sensor/MidiPortProvider.h"
#include "Sensor/SharedText.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace tambrix::test {

// Runs closures one after another on a thread of its own: the stand-in for the MIDI input thread.
class SerialWorker
{
public:
    SerialWorker() : thread([this] { run(); }) {}
    ~SerialWorker()
    {
        post({});
        thread.join();
    }

    // An empty function ends the worker.
    void post(std::function<void()> work)
    {
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(work));
        }
        condition.notify_one();
    }

private:
    void run()
    {
        for (;;)
        {
            std::function<void()> work;
            {
                std::unique_lock lock(mutex);
                condition.wait(lock, [&] { return !queue.empty(); });
                work = std::move(queue.front());
                queue.pop_front();
            }
            if (!work)
                return;
            work();
        }
    }

    std::mutex mutex;
    std::condition_variable condition;
    std::deque<std::function<void()>> queue;
    std::thread thread;
};

class FakeMidiInput;
class FakeMidiOutput;

// The fake ports that are open right now, shared by the provider and its ports.
class FakePortRegistry
{
public:
    void add(FakeMidiInput* input);
    void remove(FakeMidiInput* input);
    void add(FakeMidiOutput* output);
    void remove(FakeMidiOutput* output);

    FakeMidiInput* findInput(const juce::String& identifier);
    FakeMidiOutput* findOutput(const juce::String& identifier);
    int openInputCount();
    int openOutputCount();
    // The threads on which inputs were closed.
    std::vector<std::thread::id> inputCloseThreads();

private:
    friend class FakeMidiInput;
    std::mutex mutex;
    std::vector<FakeMidiInput*> inputs;
    std::vector<FakeMidiOutput*> outputs;
    std::vector<std::thread::id> closeThreads;
};

class FakeMidiInput final : public MidiInputPort
{
public:
    FakeMidiInput(const MidiPortInfo& info, MidiInputPortCallback& callback, std::shared_ptr<FakePortRegistry> registry);
    ~FakeMidiInput() override;

    juce::String getName() const override { return name.get(); }
    void setName(const juce::String& newName) override { name.set(newName); }
    juce::String getIdentifier() const override { return identifier; }
    void start() override { started = true; }
    void stop() override { started = false; }
    bool isStarted() const { return started.load(); }

    // Delivers a message as the MIDI input thread would, on the calling thread; dropped while stopped.
    void deliver(const juce::MidiMessage& message);

private:
    SharedText name;
    const juce::String identifier;
    MidiInputPortCallback& callback;
    std::shared_ptr<FakePortRegistry> registry;
    std::atomic<bool> started { false };
};

class FakeMidiOutput final : public MidiOutputPort
{
public:
    FakeMidiOutput(const MidiPortInfo& info, std::shared_ptr<FakePortRegistry> registry);
    ~FakeMidiOutput() override;

    void sendMessageNow(const juce::MidiMessage& message) override;
    void startBackgroundThread() override { backgroundThread = true; }
    void stopBackgroundThread() override { backgroundThread = false; }
    void clearAllPendingMessages() override { cleared = true; }

    std::vector<juce::MidiMessage> sentMessages();
    juce::String getIdentifier() const { return identifier; }
    // Called with every message sent, on the sending thread.
    void setOnSend(std::function<void(const juce::MidiMessage&)> hook);

    std::atomic<bool> backgroundThread { false };
    std::atomic<bool> cleared { false };

private:
    const juce::String identifier;
    std::shared_ptr<FakePortRegistry> registry;
    std::mutex mutex;
    std::vector<juce::MidiMessage> sent;
    std::function<void(const juce::MidiMessage&)> onSend;
};

// Lists the ports the test sets and opens fake ones; ports listed in the failing sets cannot be opened.
class FakeMidiPortProvider final : public MidiPortProvider
{
public:
    juce::Array<MidiPortInfo> getAvailableInputs() override;
    juce::Array<MidiPortInfo> getAvailableOutputs() override;
    std::unique_ptr<MidiInputPort> openInput(int index, MidiInputPortCallback& callback) override;
    std::unique_ptr<MidiOutputPort> openOutput(int index) override;

    // A device with an input and an output of the same name and identifier.
    void addDevice(const juce::String& name, const juce::String& identifier);
    void removeDevice(const juce::String& identifier);
    void setPorts(juce::Array<MidiPortInfo> inputs, juce::Array<MidiPortInfo> outputs);

    std::shared_ptr<FakePortRegistry> registry = std::make_shared<FakePortRegistry>();
    std::set<juce::String> failingOutputs; // identifiers
    // Called with every output as it opens, before anything is sent on it.
    std::function<void(FakeMidiOutput&)> onOutputOpened;
    std::atomic<int> inputListReads { 0 };

private:
    std::mutex mutex;
    juce::Array<MidiPortInfo> inputs;
    juce::Array<MidiPortInfo> outputs;
};

} // namespace tambrix::test
