/*
 * In-memory MIDI ports for the tests, tied together by a shared registry of what is open. The
 * provider creates a port from its current lists, the port enters itself in the registry when
 * constructed and leaves it when destroyed, and tests or the fake sensor find it there by
 * identifier. Registry, provider and output each guard their own state with their own mutex, and
 * lists are handed out as copies.
 */
#include "FakeMidiPorts.h"

#include <algorithm>

namespace tambrix::test {

void FakePortRegistry::add(FakeMidiInput* input)
{
    std::lock_guard lock(mutex);
    inputs.push_back(input);
}

void FakePortRegistry::remove(FakeMidiInput* input)
{
    std::lock_guard lock(mutex);
    inputs.erase(std::remove(inputs.begin(), inputs.end(), input), inputs.end());
    // Records the closing thread for inputs only, so that a test can check on which thread an
    // entry released its port.
    closeThreads.push_back(std::this_thread::get_id());
}

void FakePortRegistry::add(FakeMidiOutput* output)
{
    std::lock_guard lock(mutex);
    outputs.push_back(output);
}

void FakePortRegistry::remove(FakeMidiOutput* output)
{
    std::lock_guard lock(mutex);
    outputs.erase(std::remove(outputs.begin(), outputs.end(), output), outputs.end());
}

// Gives null when no such input is open; of two with the same identifier, the one opened first
// wins. The pointer is not owned and is good only while that port stays open.
FakeMidiInput* FakePortRegistry::findInput(const juce::String& identifier)
{
    std::lock_guard lock(mutex);
    for (auto* input : inputs)
        if (input->getIdentifier() == identifier)
            return input;
    return nullptr;
}

FakeMidiOutput* FakePortRegistry::findOutput(const juce::String& identifier)
{
    std::lock_guard lock(mutex);
    for (auto* output : outputs)
        if (output->getIdentifier() == identifier)
            return output;
    return nullptr;
}

int FakePortRegistry::openInputCount()
{
    std::lock_guard lock(mutex);
    return static_cast<int>(inputs.size());
}

int FakePortRegistry::openOutputCount()
{
    std::lock_guard lock(mutex);
    return static_cast<int>(outputs.size());
}

std::vector<std::thread::id> FakePortRegistry::inputCloseThreads()
{
    std::lock_guard lock(mutex);
    return closeThreads;
}

FakeMidiInput::FakeMidiInput(const MidiPortInfo& info, MidiInputPortCallback& callbackToUse,
                             std::shared_ptr<FakePortRegistry> registryToUse)
    : identifier(info.identifier), callback(callbackToUse), registry(std::move(registryToUse))
{
    name.set(info.name);
    // Registered last, so whoever finds the port through the registry sees its name and callback
    // already set.
    registry->add(this);
}

FakeMidiInput::~FakeMidiInput()
{
    registry->remove(this);
}

void FakeMidiInput::deliver(const juce::MidiMessage& message)
{
    // The callback runs directly on the caller's thread, with no lock of this class held.
    if (started)
        callback.handleIncomingMidiMessage(*this, message);
}

FakeMidiOutput::FakeMidiOutput(const MidiPortInfo& info, std::shared_ptr<FakePortRegistry> registryToUse)
    : identifier(info.identifier), registry(std::move(registryToUse))
{
    registry->add(this);
}

FakeMidiOutput::~FakeMidiOutput()
{
    registry->remove(this);
}

void FakeMidiOutput::sendMessageNow(const juce::MidiMessage& message)
{
    // The hook is copied under the lock and called after it is released. The mutex is not
    // recursive, so a hook that called sentMessages() or setOnSend() with the lock held would
    // deadlock. The message is stored first, so the hook already finds it among the sent ones.
    std::function<void(const juce::MidiMessage&)> hook;
    {
        std::lock_guard lock(mutex);
        sent.push_back(message);
        hook = onSend;
    }
    if (hook)
        hook(message);
}

std::vector<juce::MidiMessage> FakeMidiOutput::sentMessages()
{
    std::lock_guard lock(mutex);
    return sent;
}

void FakeMidiOutput::setOnSend(std::function<void(const juce::MidiMessage&)> hook)
{
    std::lock_guard lock(mutex);
    onSend = std::move(hook);
}

juce::Array<MidiPortInfo> FakeMidiPortProvider::getAvailableInputs()
{
    ++inputListReads;
    std::lock_guard lock(mutex);
    return inputs;
}

juce::Array<MidiPortInfo> FakeMidiPortProvider::getAvailableOutputs()
{
    std::lock_guard lock(mutex);
    return outputs;
}

// The index refers to the list as it is now, and one outside it gives null. The new port delivers
// nothing until start() is called.
std::unique_ptr<MidiInputPort> FakeMidiPortProvider::openInput(int index, MidiInputPortCallback& callback)
{
    std::lock_guard lock(mutex);
    if (!juce::isPositiveAndBelow(index, inputs.size()))
        return nullptr;
    return std::make_unique<FakeMidiInput>(inputs.getReference(index), callback, registry);
}

std::unique_ptr<MidiOutputPort> FakeMidiPortProvider::openOutput(int index)
{
    std::lock_guard lock(mutex);
    // The range check has to come first: the lookup of the identifier needs a valid index.
    if (!juce::isPositiveAndBelow(index, outputs.size()) ||
        failingOutputs.count(outputs.getReference(index).identifier) > 0)
        return nullptr;
    auto output = std::make_unique<FakeMidiOutput>(outputs.getReference(index), registry);
    // Runs with the provider's mutex held, so the hook must not call the provider's listing,
    // opening or editing methods. It comes before the caller receives the port, so no message can
    // be sent ahead of it.
    if (onOutputOpened)
        onOutputOpened(*output);
    return output;
}

void FakeMidiPortProvider::addDevice(const juce::String& name, const juce::String& identifier)
{
    std::lock_guard lock(mutex);
    inputs.add({ name, identifier });
    outputs.add({ name, identifier });
}

// Changes only what is listed. Ports already open stay open and registered until their owner
// destroys them.
void FakeMidiPortProvider::removeDevice(const juce::String& identifier)
{
    std::lock_guard lock(mutex);
    inputs.removeIf([&](const MidiPortInfo& port) { return port.identifier == identifier; });
    outputs.removeIf([&](const MidiPortInfo& port) { return port.identifier == identifier; });
}

// Takes the two lists separately, so a test can have a port that exists in one direction only.
void FakeMidiPortProvider::setPorts(juce::Array<MidiPortInfo> newInputs, juce::Array<MidiPortInfo> newOutputs)
{
    std::lock_guard lock(mutex);
    inputs = std::move(newInputs);
    outputs = std::move(newOutputs);
}

} // namespace tambrix::test
