/*
 * Implements the MIDI port interfaces on top of JUCE's devices. Ports are listed as name and
 * identifier but opened by index, which is looked up in a list fetched afresh at that moment. Each
 * opened port owns its JUCE device, and incoming messages go to the callback given at opening.
 */
#include "JuceMidiPortProvider.h"

#include "Sensor/SharedText.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace tambrix {

namespace {

juce::Array<MidiPortInfo> toPortInfos(const juce::Array<juce::MidiDeviceInfo>& devices)
{
    juce::Array<MidiPortInfo> ports;
    for (const auto& device : devices)
        ports.add({ device.name, device.identifier });
    return ports;
}

// JUCE's input with its callback turned into ours. The name lives here, so that it can be read on the MIDI
// input thread while the message thread renames the port.
class JuceMidiInputPort final : public MidiInputPort, private juce::MidiInputCallback
{
public:
    explicit JuceMidiInputPort(MidiInputPortCallback& callbackToUse) : callback(callbackToUse) {}

    ~JuceMidiInputPort() override
    {
        // The input is null when opening failed. Otherwise it is stopped before the members that
        // the message callback uses are destroyed.
        if (input != nullptr)
            input->stop();
    }

    bool open(const juce::String& identifier)
    {
        input = juce::MidiInput::openDevice(identifier, this);
        if (input == nullptr)
            return false;
        // The device's own name is only the starting value; setName changes this copy and leaves
        // the device alone.
        name.set(input->getName());
        return true;
    }

    juce::String getName() const override { return name.get(); }
    void setName(const juce::String& newName) override { name.set(newName); }
    // This and the calls below need an open input, which holds because openInput hands out a port
    // only after open succeeded.
    juce::String getIdentifier() const override { return input->getIdentifier(); }
    void start() override { input->start(); }
    void stop() override { input->stop(); }

private:
    void handleIncomingMidiMessage(juce::MidiInput*, const juce::MidiMessage& message) override
    {
        // Passes this port in place of JUCE's input, so the receiver sees the name set through
        // setName.
        callback.handleIncomingMidiMessage(*this, message);
    }

    MidiInputPortCallback& callback;
    std::unique_ptr<juce::MidiInput> input;
    SharedText name;
};

class JuceMidiOutputPort final : public MidiOutputPort
{
public:
    explicit JuceMidiOutputPort(std::unique_ptr<juce::MidiOutput> outputToUse) : output(std::move(outputToUse)) {}

    // Sends on the calling thread, without going through the background thread's queue.
    void sendMessageNow(const juce::MidiMessage& message) override { output->sendMessageNow(message); }
    void startBackgroundThread() override { output->startBackgroundThread(); }
    void stopBackgroundThread() override { output->stopBackgroundThread(); }
    void clearAllPendingMessages() override { output->clearAllPendingMessages(); }

private:
    std::unique_ptr<juce::MidiOutput> output;
};

} // namespace

juce::Array<MidiPortInfo> JuceMidiPortProvider::getAvailableInputs()
{
    return toPortInfos(juce::MidiInput::getAvailableDevices());
}

juce::Array<MidiPortInfo> JuceMidiPortProvider::getAvailableOutputs()
{
    return toPortInfos(juce::MidiOutput::getAvailableDevices());
}

std::unique_ptr<MidiInputPort> JuceMidiPortProvider::openInput(int index, MidiInputPortCallback& callback)
{
    // An index taken from an earlier listing can mean another port here if devices came or went in
    // between.
    const auto devices = juce::MidiInput::getAvailableDevices();
    // With two devices, 0 and 1 are accepted, while -1 and 2 give null.
    if (!juce::isPositiveAndBelow(index, devices.size()))
        return nullptr;
    auto port = std::make_unique<JuceMidiInputPort>(callback);
    if (!port->open(devices.getReference(index).identifier))
        return nullptr;
    return port;
}

std::unique_ptr<MidiOutputPort> JuceMidiPortProvider::openOutput(int index)
{
    // Outputs are numbered in their own list, so a device's input index need not match its output
    // index.
    const auto devices = juce::MidiOutput::getAvailableDevices();
    if (!juce::isPositiveAndBelow(index, devices.size()))
        return nullptr;
    auto output = juce::MidiOutput::openDevice(devices.getReference(index).identifier);
    if (output == nullptr)
        return nullptr;
    return std::make_unique<JuceMidiOutputPort>(std::move(output));
}

} // namespace tambrix
