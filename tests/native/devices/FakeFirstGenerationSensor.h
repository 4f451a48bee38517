#pragma once

#include "FakeMidiPorts.h"
#include "SysexTestSupport.h"

namespace tambrix::test {

// A first-generation sensor behind fake ports: answers every request that reaches its output, on the
// stand-in MIDI input thread, as the firmware does.
class FakeFirstGenerationSensor
{
public:
    struct Identity
    {
        uint8_t macAddress[6] { 0x0A, 0x00, 0xFF, 0x10, 0x01, 0x02 };
        uint8_t hardwareVersion = 3;
        uint8_t firmwareVersion = 17;
        uint8_t battery = 88;
        bool footSensor = true;
    };

    FakeFirstGenerationSensor(FakePortRegistry& registry, juce::String identifier, Identity identity,
                              SerialWorker& midiThread);

    // Makes the sensor listen on an output that has just opened, when it is the sensor's own.
    void attachIfMine(FakeMidiOutput& output);

    // The command bytes of the requests it received, in order.
    Bytes receivedCommands();

private:
    void answer(const Bytes& request);
    Bytes answerTo(const Bytes& request) const;

    FakePortRegistry& registry;
    const juce::String identifier;
    const Identity identity;
    SerialWorker& midiThread;
    std::mutex mutex;
    Bytes commands;
};

} // namespace tambrix::test
