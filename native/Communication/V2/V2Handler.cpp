#include "V2Handler.h"

#include "Communication/V2/V2Messages.h"
#include "Sensor/MidiDeviceEntry.h"

#include <cstring>

namespace tambrix {

namespace {

// The yaw and pitch the sensors assume for the application's pads 2 to 7.
constexpr int32_t defaultPadYaw[] = { 50, -50, 50, 0, -50, -50 };
constexpr int32_t defaultPadPitch[] = { 15, 50, 65, 45, 45, -25 };
constexpr int32_t firstPadWithDefaults = 2;

constexpr uint32_t verificationBlock = 16;
constexpr uint32_t helloAnswerBytes = 4;
constexpr uint32_t pollStatusBytes = 4;

bool isPedalNote(int32_t note) { return note == 36 || note == 44; }

} // namespace

V2Handler::V2Handler(MidiDeviceEntry& deviceEntry, V2Environment env)
    : entry(&deviceEntry), entryName(deviceEntry.getName()), sysex(deviceEntry.getSysexHandler()),
      environment(env), fota(std::move(env))
{
    fota.setListener(this);
    fota.setMidiDeviceEntry(&deviceEntry);
}

std::unique_ptr<SecondGenerationHandler> V2Handler::createForEntry(MidiDeviceEntry& entry, Listener* listener)
{
    auto handler = std::make_unique<V2Handler>(entry);
    handler->addListener(listener);
    return handler;
}

V2Handler::~V2Handler()
{
    lifetime.reset();
    listeners.clear();
}

int32_t V2Handler::send(const std::vector<uint8_t>& message, bool direct)
{
    if (sysex == nullptr)
        return -1;
    return sysex->sendRawData(message.data(), static_cast<int32_t>(message.size()), direct);
}

juce::String V2Handler::logPrefix() const
{
    return "V2Handler " + juce::String(static_cast<juce::int64>(reinterpret_cast<uintptr_t>(this))) + " " + entryName;
}

uint8_t V2Handler::contentTypeFor(FOTAType_t type)
{
    return type >= 2 && type <= 6 ? static_cast<uint8_t>(type + 1) : 1;
}

// --- handshake and device information -----------------------------------------------------------------

void V2Handler::beginHandshake()
{
    int expected = ready;
    if (!state.compare_exchange_strong(expected, handshaking))
        return;
    if (sysex != nullptr)
        sysex->setSysexDataListener(this, nullptr);
    send(v2::helloMessage(), false);
}

void V2Handler::updateDeviceInformation()
{
    if (state.load() == ready)
        send(v2::deviceInformationUpdate(), false);
}

void V2Handler::onSysexData(void*, const uint8_t* payload, uint32_t length)
{
    if (payload == nullptr || length == 0)
        return;
    if (fota.onSysexData(payload, length))
        return;
    const uint8_t* rest = payload + 1;
    const uint32_t restLength = length - 1;
    switch (payload[0])
    {
    case v2::kindHello: onHelloAnswer(rest, restLength); break;
    case v2::kindDeviceInformation: onDeviceInformation(rest, restLength); break;
    case v2::kindSession: onSessionAcknowledgement(rest, restLength); break;
    case v2::kindSessionVerification: onSessionVerification(rest, restLength); break;
    case v2::kindStatusPoll: onStatusPoll(rest, restLength); break;
    default:
        fota.d_comms_sysex_rx(payload, static_cast<uint16_t>(std::min<uint32_t>(length, 0xFFFF)));
        break;
    }
}

void V2Handler::onHelloAnswer(const uint8_t* bytes, uint32_t length)
{
    if (state.load() != handshaking)
        return;
    if (length >= helloAnswerBytes && std::memcmp(bytes, v2::handshakeExpectedAnswer, helloAnswerBytes) == 0)
    {
        send(v2::deviceInformationRequest(), false);
        return;
    }
    juce::Logger::writeToLog(logPrefix() + " handshake answer not recognised");
    state.store(ready);
}

void V2Handler::onDeviceInformation(const uint8_t* bytes, uint32_t length)
{
    int expected = handshaking;
    if (state.compare_exchange_strong(expected, ready))
    {
        entry->setV2(true);
        fota.setSecondGeneration(true);
        notify([this](Listener& listener) { listener.onHandshakeDone(entry); });
    }
    const uint32_t count = DeviceInformationReader::read(bytes, length, records);
    notify([this, count](Listener& listener) { listener.onDeviceInformation(entry, records, count); });
}

// --- session exchange and poll ------------------------------------------------------------------------

void V2Handler::sendSessionRequest(const uint8_t* data, uint32_t length)
{
    entry->connectToRawBLE();
    if (length > v2::sessionBufferBytes || (data == nullptr && length > 0))
    {
        juce::Logger::writeToLog(logPrefix() + " session data of " + juce::String(length) +
                                 " bytes refused: at most " + juce::String(v2::sessionBufferBytes));
        return;
    }
    std::vector<uint8_t> copy(data, data + length);
    environment.callAfterDelay(sessionDelayMs, [alive = std::weak_ptr<int>(lifetime), this, copy = std::move(copy)] {
        if (alive.lock() != nullptr)
            beginSessionExchange(copy);
    });
}

void V2Handler::beginSessionExchange(const std::vector<uint8_t>& data)
{
    int expected = ready;
    if (!state.compare_exchange_strong(expected, sessionExchange))
        return;
    std::memcpy(sessionBuffer, data.data(), data.size());
    sessionLength.store(static_cast<uint32_t>(data.size()));
    sendSessionPacket(0);
}

void V2Handler::sendSessionPacket(uint32_t index)
{
    send(v2::sessionPacket(sessionBuffer, sessionLength.load(), index), true);
}

void V2Handler::onSessionAcknowledgement(const uint8_t* bytes, uint32_t length)
{
    if (state.load() != sessionExchange || length < 1)
        return;
    const uint8_t mask = bytes[0];
    juce::Logger::writeToLog(logPrefix() + " rxSessionKey rx mask:" + juce::String::toHexString(static_cast<int>(mask)));
    uint32_t missing = 0;
    while (missing < 8 && (mask & (1u << missing)) != 0)
        ++missing;
    const uint32_t packets = std::min(v2::sessionPacketCount(sessionLength.load()), v2::sessionPacketsMax);
    if (missing >= packets)
    {
        state.store(ready);
        return;
    }
    // Direct-link writes belong to the message thread.
    environment.postToMessageThread([alive = std::weak_ptr<int>(lifetime), this, missing] {
        if (alive.lock() != nullptr && state.load() == sessionExchange)
            sendSessionPacket(missing);
    });
}

void V2Handler::onSessionVerification(const uint8_t* bytes, uint32_t length)
{
    const uint32_t whole = length - length % verificationBlock;
    notify([this, bytes, whole](Listener& listener) { listener.onSessionValidation(entry, bytes, whole); });
}

void V2Handler::onStatusPoll(const uint8_t* bytes, uint32_t length)
{
    juce::Logger::writeToLog(logPrefix() + " rxAppPoll");
    if (length < pollStatusBytes)
        return;
    const uint32_t status = v2::readBigEndian32(bytes);
    notify([this, status](Listener& listener) { listener.onPolledStatus(entry, status); });
}

// --- transfer, link and settings ----------------------------------------------------------------------

void V2Handler::startFOTA(const uint8_t* image, uint32_t size, FOTAType_t type, uint32_t version)
{
    fota.start(image, size, contentTypeFor(type), version);
}

void V2Handler::connectToRawBLE() { entry->connectToRawBLE(); }

void V2Handler::setPedalPlayingStyle(bool heelUp, int32_t a, int32_t b, int32_t c)
{
    fota.setPedalPlayingStyle(heelUp, a, b, c);
}

void V2Handler::setHaptics(int32_t strength) { fota.setHaptics(strength); }

void V2Handler::setPedalDrumkitRole(int32_t role, int32_t pedal) { fota.setPedalDrumkitRole(role, pedal); }

void V2Handler::setAlgorithm(uint8_t algorithm) { fota.setAlgorithm(algorithm); }

void V2Handler::setDrumKitPadV2(int32_t padIndex, int32_t note0, int32_t note1, int32_t note2, int32_t note3,
                                int32_t leftX, int32_t leftY, int32_t leftZ, int32_t rightX, int32_t rightY,
                                int32_t rightZ, int32_t radius, int32_t, bool enabled)
{
    int32_t yaw = 0, pitch = 0;
    const int32_t slot = padIndex - firstPadWithDefaults;
    if (slot >= 0 && slot < static_cast<int32_t>(std::size(defaultPadYaw)))
    {
        yaw = defaultPadYaw[slot];
        pitch = defaultPadPitch[slot];
    }
    setDrumKitPad(padIndex, note0, note1, note2, note3, leftX, leftY, leftZ, rightX, rightY, rightZ, yaw, pitch, radius,
                  0, enabled);
}

void V2Handler::setDrumKitPad(int32_t padIndex, int32_t note0, int32_t note1, int32_t note2, int32_t note3,
                              int32_t leftX, int32_t leftY, int32_t leftZ, int32_t rightX, int32_t rightY,
                              int32_t rightZ, int32_t yaw, int32_t pitch, int32_t radius, int32_t, bool enabled)
{
    drum_t pad;
    pad.notes[0] = static_cast<uint8_t>(note0);
    pad.notes[1] = static_cast<uint8_t>(note1);
    pad.notes[2] = static_cast<uint8_t>(note2);
    pad.notes[3] = static_cast<uint8_t>(note3);
    pad.enabled = enabled ? 1 : 0;
    pad.pedal = isPedalNote(note0) ? 1 : 0;
    const auto side = [yaw, pitch](float (&out)[5], int32_t x, int32_t y, int32_t z) {
        out[0] = static_cast<float>(x);
        out[1] = static_cast<float>(y);
        out[2] = static_cast<float>(z);
        out[3] = static_cast<float>(yaw);
        out[4] = static_cast<float>(pitch);
    };
    side(pad.left, leftX, leftY, leftZ);
    side(pad.right, rightX, rightY, rightZ);
    pad.radius = static_cast<float>(radius);
    fota.kv_comms_set_drum(static_cast<uint8_t>(padIndex), pad);
}

// --- forwarding ---------------------------------------------------------------------------------------

void V2Handler::onFOTAStarted()
{
    notify([this](Listener& listener) { listener.onFOTAStarted(entry); });
}

void V2Handler::onFOTAProgress(int percent)
{
    notify([this, percent](Listener& listener) { listener.onFOTAProgress(entry, percent); });
}

void V2Handler::onFOTAResult(int code)
{
    notify([this, code](Listener& listener) { listener.onFOTAResult(entry, code); });
}

void V2Handler::onFOTAEnded()
{
    notify([this](Listener& listener) { listener.onFOTAEnded(entry); });
}

void V2Handler::onFOTADebug(const char*) {} // the transfer's debug texts are not passed on

void V2Handler::onRotateEvent(int16_t device, double yaw, double pitch)
{
    notify([=](Listener& listener) { listener.onRotateEvent(device, yaw, pitch); });
}

void V2Handler::onMoveEvent(int16_t device, int16_t x, int16_t y, int16_t z)
{
    notify([=](Listener& listener) { listener.onMoveEvent(device, x, y, z); });
}

void V2Handler::onButtonEvent(int16_t device, int16_t button, bool pressed)
{
    notify([=](Listener& listener) { listener.onButtonEvent(device, button, pressed); });
}

void V2Handler::onHitEvent(int16_t x, int16_t y, int16_t z, int16_t extraA, int16_t device, int16_t extraB)
{
    notify([=](Listener& listener) { listener.onHitEvent(x, y, z, extraA, device, extraB); });
}

} // namespace tambrix
