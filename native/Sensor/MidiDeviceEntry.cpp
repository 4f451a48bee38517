#include "MidiDeviceEntry.h"

#include <juce_events/juce_events.h>

#include <cstring>

namespace tambrix {

namespace {

// The controller message with which a device that never answered is probed for the legacy firmware:
// controller 120 (all sound off), value 0, on MIDI channel 2.
constexpr int legacyProbeChannel = 2;
constexpr int legacyProbeController = 120;
// The error code with which a legacy sensor answers the probe on controller 21.
constexpr int legacyErrorCode = 3;

// A debug answer with only this bit set in its first value carries a hover change.
constexpr uint32_t hoverEventMarker = 0x80000000u;

// The direct link takes the length of a message as one byte.
constexpr uint32_t maxDirectLinkMessage = 255;

constexpr int directLinkConnectDelayMs = 300;

} // namespace

// What the entry releases last, in this order; released on the message thread, where the ports and the
// direct link belong, also when the last reference to the entry goes on another thread.
struct MidiDeviceEntry::OwnedParts
{
    std::unique_ptr<DirectLink> directLink;
    std::unique_ptr<SecondGenerationHandler> v2Handler;
    SysexHandler::Ptr sysexHandler;
    std::unique_ptr<MidiOutputPort> midiOutput;
    std::unique_ptr<MidiInputPort> midiInput;

    ~OwnedParts()
    {
        if (directLink != nullptr)
            directLink->disconnect();
        directLink.reset();
        v2Handler.reset();
        sysexHandler = nullptr;
        midiOutput.reset();
        midiInput.reset();
    }
};

MidiDeviceEntry::MidiDeviceEntry(const juce::String& portName, const juce::String& portIdentifier,
                                 DeviceEntryHost& entryHost)
    : host(entryHost), name(makeEntryName(portName)), identifier(portIdentifier),
      sysexHandler(new SysexHandler(this)),
      commandQueue(new DeviceCommHandler(sysexHandler, name, entryHost.getCommandClock()))
{
    sysexHandler->addListener(this);
    v2Handler = host.createSecondGenerationHandler(*this);
}

MidiDeviceEntry::~MidiDeviceEntry()
{
    // From here on no send or time-out of the command thread reaches this entry.
    sysexHandler->detachSender();
    sysexHandler->removeListener(this);
    // Waits for a message the MIDI input thread is delivering (to this entry or to the second-generation
    // handler), since the SysEx handler may outlive the entry in other hands; the handler ends below.
    sysexHandler->setSysexDataListener(nullptr, nullptr);
    commandQueue->stopOrDelete();
    commandQueue = nullptr;

    auto parts = std::make_shared<OwnedParts>();
    {
        const juce::ScopedLock lock(directLinkLock);
        parts->directLink = std::move(directLink);
    }
    parts->v2Handler = std::move(v2Handler);
    parts->sysexHandler = std::move(sysexHandler);
    parts->midiOutput = std::move(midiOutput);
    parts->midiInput = std::move(midiInput);

    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
    if (messageManager != nullptr && !messageManager->isThisTheMessageThread())
        juce::MessageManager::callAsync([parts] {}); // drops the parts there (or here, if posting fails)
}

bool MidiDeviceEntry::hasSensorPrefix(const juce::String& name)
{
    const auto trimmed = name.trimStart();
    return trimmed.contains("KV1 ") || trimmed.contains("KV2 ");
}

juce::String MidiDeviceEntry::makeEntryName(const juce::String& portName)
{
    if (!hasSensorPrefix(portName))
        return portName;
    return portName + "-" + juce::Uuid().toString().substring(0, 8).toLowerCase();
}

void MidiDeviceEntry::setPorts(std::unique_ptr<MidiInputPort> input, std::unique_ptr<MidiOutputPort> output)
{
    midiInput = std::move(input);
    midiOutput = std::move(output);
}

juce::String MidiDeviceEntry::formatMacAddress(const uint8_t* bytes)
{
    juce::StringArray parts;
    for (int i = 0; i < 6; ++i)
        parts.add(juce::String::toHexString(static_cast<int>(bytes[i])));
    return parts.joinIntoString(":");
}

void MidiDeviceEntry::handleSysexData(const uint8_t* bytes, uint32_t size)
{
    // The second-generation handler sees every payload first: once its handshake has begun it is the data
    // listener of the SysEx handler, which offers it each decoded payload before the first-generation
    // dispatch below.

    if (sysexHandler != nullptr)
        sysexHandler->handleSysexData(bytes, size);
}

void MidiDeviceEntry::onCCErrorLegacy(int value)
{
    if (value != legacyErrorCode)
        return;
    bool expected = true;
    if (legacyProbe.compare_exchange_strong(expected, false))
        legacy.store(true);
}

int32_t MidiDeviceEntry::sendRawData(const uint8_t* bytes, int32_t length, bool overDirectLink)
{
    if (sysexHandler == nullptr)
        return -1;
    return sysexHandler->sendRawData(bytes, length, overDirectLink);
}

void MidiDeviceEntry::performKorvantaHandshake()
{
    if (korvantaSensor.load() || v2.load() || handshakeState.load() == handshakeRunning)
        return;
    handshakeState.store(handshakeRunning);
    queue(ConfigRequest::Hello);
}

void MidiDeviceEntry::performKorvantaV2Handshake()
{
    if (korvantaSensor.load() || v2.load() || handshakeState.load() == handshakeRunning)
        return;
    handshakeState.store(handshakeRunning);
    // The second-generation handler ends the handshake itself, through setV2.
    if (v2Handler != nullptr)
        v2Handler->beginHandshake();
}

void MidiDeviceEntry::sendPadConfig(uint8_t pad, int32_t pitch, int32_t yaw, uint8_t noteNormal, uint8_t noteLeft,
                                    uint8_t noteRight, uint8_t spareA, uint8_t ccPitch, uint8_t spareB, uint8_t slot,
                                    uint32_t colour, const juce::String& padName)
{
    if (!korvantaSensor.load())
        return;
    ConfigRequest::PadConfig config;
    config.pad = pad;
    config.pitch = pitch;
    config.yaw = yaw;
    config.noteNormal = noteNormal;
    config.noteLeft = noteLeft;
    config.noteRight = noteRight;
    config.spareA = spareA;
    config.ccPitch = ccPitch;
    config.spareB = spareB;
    config.slot = slot;
    config.colour = colour;
    const char* utf8 = padName.toRawUTF8();
    std::memcpy(config.name, utf8, strnlen(utf8, KV_NAME_LENGTH));
    queue(ConfigRequest::padConfigSet(config));
}

void MidiDeviceEntry::sendPadRemove(uint8_t pad)
{
    if (!korvantaSensor.load())
        return;
    queue(ConfigRequest::forPad(ConfigRequest::PadRemove, pad));
}

void MidiDeviceEntry::setIsFootSensor(bool isFootSensor)
{
    if (!korvantaSensor.load() || handshakeState.load() != sensorReady)
        return;
    footSensor.store(isFootSensor);
    kv_kit_config_t copy;
    {
        const juce::SpinLock::ScopedLockType lock(kitConfigLock);
        auto& flags = kitConfig.bytes[KV_KIT_FOOT_FLAG_BYTE];
        flags = static_cast<uint8_t>(isFootSensor ? (flags | 1u) : (flags & ~1u));
        kitConfig.bytes[KV_KIT_PLACEMENT_BYTE] = isFootSensor ? KV_PLACEMENT_FOOT : KV_PLACEMENT_STICK;
        copy = kitConfig;
    }
    queue(ConfigRequest::kitConfigSet(copy));
}

void MidiDeviceEntry::commitSensorConfig()
{
    if (!korvantaSensor.load() || handshakeState.load() != sensorReady)
        return;
    queue(ConfigRequest::ConfigCommit);
}

void MidiDeviceEntry::connectToRawBLE()
{
    {
        const juce::ScopedLock lock(directLinkLock);
        directLink = host.createDirectLink(*this); // the previous link ends here
    }
    // The reference keeps the entry alive until the delayed step has run; it acts only while listed.
    host.callAfterDelay(directLinkConnectDelayMs, [self = Ptr(this)] {
        if (!self->host.isMidiDeviceEntryExisting(self.get()))
            return;
        const juce::ScopedLock lock(self->directLinkLock);
        if (self->directLink != nullptr)
            self->directLink->connectToPeripheral(self->name);
    });
}

void MidiDeviceEntry::sendMessageNow(const juce::MidiMessage& message)
{
    if (midiOutput != nullptr)
        midiOutput->sendMessageNow(message);
}

void MidiDeviceEntry::queue(std::unique_ptr<ConfigRequest> request)
{
    if (commandQueue != nullptr)
        commandQueue->sendConfigRequest(std::move(request));
}

void MidiDeviceEntry::signal()
{
    if (commandQueue != nullptr)
        commandQueue->signalGotResponse();
}

void MidiDeviceEntry::signalIfSensor()
{
    if (korvantaSensor.load())
        signal();
}

void MidiDeviceEntry::handleHello(const uint8_t* handshake, uint8_t)
{
    signal();
    if (std::memcmp(handshake, KV_HANDSHAKE_VALUE, KV_HANDSHAKE_LENGTH) != 0)
        return; // not one of our sensors; its later answers are not used
    korvantaSensor.store(true);
    queue(ConfigRequest::StatusStatic);
}

void MidiDeviceEntry::handleStatusStatic(const kv_comm_status_static_t& record)
{
    if (!korvantaSensor.load())
        return;
    signal();
    macAddress.set(formatMacAddress(record.mac_address));
    firmwareVersion.set(juce::String(static_cast<int>(record.firmware_version)));
    hardwareVersion.set(juce::String(static_cast<int>(record.hardware_version)));
    queue(ConfigRequest::KitConfigGet);
}

void MidiDeviceEntry::handleKitConfigGet(const kv_comm_kit_config_t& record)
{
    if (!korvantaSensor.load())
        return;
    signal();
    footSensor.store((record.config.bytes[KV_KIT_FOOT_FLAG_BYTE] & 1u) != 0);
    {
        const juce::SpinLock::ScopedLockType lock(kitConfigLock);
        kitConfig = record.config;
    }
    queue(ConfigRequest::StatusDynamic);
}

void MidiDeviceEntry::handleStatusDynamic(const kv_comm_status_dynamic_t& record)
{
    if (!korvantaSensor.load())
        return;
    signal();
    battery.store(record.battery);
    if (handshakeState.exchange(sensorReady) != sensorReady)
        listeners.callNewestFirst([](Listener& listener) { listener.receivedHandshake(); });
}

void MidiDeviceEntry::handleDebug(uint32_t first, uint32_t second)
{
    if (!korvantaSensor.load())
        return;
    if (first != hoverEventMarker)
    {
        signal();
        return;
    }
    // A hover change is no answer to a request.
    const int value = static_cast<int>(second & 0xFFu);
    const int state = static_cast<int>((second >> 8) & 0x1Fu);
    host.pushHoverEvent(*this, value, state);
}

void MidiDeviceEntry::handlePadConfigGet(const kv_comm_pad_config_t&)
{
    signal();
}

void MidiDeviceEntry::handleCrashDumpGet(const uint8_t*, uint16_t) { signalIfSensor(); }
void MidiDeviceEntry::handlePadConfigSet(uint8_t) { signalIfSensor(); }
void MidiDeviceEntry::handlePadRemove(uint8_t) { signalIfSensor(); }
void MidiDeviceEntry::handlePadConfigList(uint16_t) { signalIfSensor(); }
void MidiDeviceEntry::handleKitConfigSet() { signalIfSensor(); }
void MidiDeviceEntry::handleConfigHashGet(uint32_t) { signalIfSensor(); }
void MidiDeviceEntry::handleConfigCommit() { signalIfSensor(); }
void MidiDeviceEntry::handleConfigLoad() { signalIfSensor(); }
void MidiDeviceEntry::handleEnterDFU() { signalIfSensor(); }
void MidiDeviceEntry::handleReset() { signalIfSensor(); }
void MidiDeviceEntry::handleError(uint8_t) { signalIfSensor(); }

int32_t MidiDeviceEntry::sendSysexData(const uint8_t* bytes, uint32_t length, bool overDirectLink)
{
    if (overDirectLink)
    {
        const juce::ScopedLock lock(directLinkLock);
        if (directLink == nullptr)
            return 0;
        if (length > maxDirectLinkMessage)
        {
            // Its one-byte length field would cut the message.
            juce::Logger::writeToLog("MidiDeviceEntry: message of " + juce::String(length) +
                                     " bytes too long for the direct link, not sent");
            return SYSEX_ERR_NO_ROOM;
        }
        directLink->sendMessage(bytes, static_cast<uint8_t>(length));
        return 0;
    }
    sendMessageNow(juce::MidiMessage::createSysExMessage(bytes, static_cast<int>(length)));
    return 0;
}

void MidiDeviceEntry::handleSysexTimeout()
{
    int expected = handshakeRunning;
    if (!handshakeState.compare_exchange_strong(expected, handshakeTimedOut))
        return;
    // No first-generation answer: ask whether it is a sensor with the legacy firmware (it answers on
    // controller 21).
    legacyProbe.store(true);
    legacy.store(false);
    sendMessageNow(juce::MidiMessage::controllerEvent(legacyProbeChannel, legacyProbeController, 0));
}

bool MidiDeviceEntry::isStillListed() const
{
    return host.isMidiDeviceEntryExisting(this);
}

} // namespace tambrix
