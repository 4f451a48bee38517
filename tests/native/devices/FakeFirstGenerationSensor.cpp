/*
 * Plays the device's side of the first-generation protocol. A request sent on the matching fake
 * output arrives through the output's send hook, is logged by its command byte, and gets an answer
 * built from the fixed identity. That answer is posted to the worker thread, which delivers it to
 * the open input with the same identifier, so an answer never arrives inside the call that sent
 * the request.
 */
#include "FakeFirstGenerationSensor.h"

#include <cstring>

namespace tambrix::test {

FakeFirstGenerationSensor::FakeFirstGenerationSensor(FakePortRegistry& registryToUse, juce::String portIdentifier,
                                                     Identity sensorIdentity, SerialWorker& worker)
    : registry(registryToUse), identifier(std::move(portIdentifier)), identity(sensorIdentity), midiThread(worker)
{
}

void FakeFirstGenerationSensor::attachIfMine(FakeMidiOutput& output)
{
    // Outputs of other devices are left without a hook. The hook set below captures this object,
    // so the sensor has to outlive every send on the output.
    if (output.getIdentifier() != identifier)
        return;
    output.setOnSend([this](const juce::MidiMessage& message) {
        if (message.isSysEx())
            answer(payloadOf(message.getSysExData(), static_cast<size_t>(message.getSysExDataSize())));
    });
}

// Returns a copy made under the lock, because requests may be logged on the sending thread
// meanwhile.
Bytes FakeFirstGenerationSensor::receivedCommands()
{
    std::lock_guard lock(mutex);
    return commands;
}

void FakeFirstGenerationSensor::answer(const Bytes& request)
{
    // answerTo() reads the first byte without checking, so an empty payload has to stop here.
    if (request.empty())
        return;
    {
        std::lock_guard lock(mutex);
        commands.push_back(request[0]);
    }
    const auto message = sensorMessage(answerTo(request));
    // The input is looked up when the work runs, not when it is posted: if the port has closed by
    // then, the lookup gives null and the answer is dropped.
    midiThread.post([this, message] {
        if (auto* input = registry.findInput(identifier))
            input->deliver(juce::MidiMessage::createSysExMessage(message.data(), static_cast<int>(message.size())));
    });
}

Bytes FakeFirstGenerationSensor::answerTo(const Bytes& request) const
{
    switch (request[0])
    {
    case KV_COMM_HELLO:
    {
        kv_comm_hello_t hello {};
        // Echoes the handshake bytes that follow the command byte, so the request must carry
        // KV_HANDSHAKE_LENGTH of them.
        std::memcpy(hello.handshake, request.data() + 1, KV_HANDSHAKE_LENGTH);
        hello.extra = 1;
        return answerPayload(hello, kv_comm_codec_hello);
    }
    case KV_COMM_STATUS_STATIC:
    {
        kv_comm_status_static_t status {};
        std::memcpy(status.mac_address, identity.macAddress, 6);
        status.hardware_version = identity.hardwareVersion;
        status.firmware_version = identity.firmwareVersion;
        return answerPayload(status, kv_comm_codec_status_static);
    }
    case KV_COMM_KIT_CONFIG_GET:
    {
        kv_comm_kit_config_t kit {};
        // The two values differ only in bit 0, the foot flag.
        kit.config.bytes[KV_KIT_FOOT_FLAG_BYTE] = identity.footSensor ? 0x41 : 0x40;
        kit.config.bytes[KV_KIT_PLACEMENT_BYTE] = identity.footSensor ? KV_PLACEMENT_FOOT : KV_PLACEMENT_STICK;
        kit.config.value = 0xCAFE;
        return answerPayload(kit, kv_comm_codec_kit_config_get);
    }
    case KV_COMM_STATUS_DYNAMIC:
    {
        kv_comm_status_dynamic_t status {};
        status.battery = identity.battery;
        status.temperature = 50;
        return answerPayload(status, kv_comm_codec_status_dynamic);
    }
    case KV_COMM_PAD_CONFIG_SET:
    case KV_COMM_PAD_REMOVE:
        return { request[0], request.size() > 1 ? request[1] : uint8_t { 0 } }; // the pad's acknowledgement
    default:
        return { request[0] }; // the bare acknowledgement of the other commands
    }
}

} // namespace tambrix::test
