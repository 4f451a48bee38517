#include "SysexHandler.h"

#include <cstring>

namespace tambrix {

namespace {

// Every first-generation message and request is at most this long after unpacking.
constexpr int32_t maxPayload = SYSEX_MAX_PAYLOAD;

// Command byte of a message that is none of the first-generation answers.
constexpr uint8_t unknownCommandCode = 255;

bool isFirstGenerationCommand(uint8_t command)
{
    switch (command)
    {
    case KV_COMM_HELLO:
    case KV_COMM_STATUS_STATIC:
    case KV_COMM_STATUS_DYNAMIC:
    case KV_COMM_CRASH_DUMP:
    case KV_COMM_PAD_CONFIG_SET:
    case KV_COMM_PAD_CONFIG_GET:
    case KV_COMM_PAD_REMOVE:
    case KV_COMM_PAD_CONFIG_LIST:
    case KV_COMM_KIT_CONFIG_SET:
    case KV_COMM_KIT_CONFIG_GET:
    case KV_COMM_CONFIG_HASH_GET:
    case KV_COMM_CONFIG_COMMIT:
    case KV_COMM_CONFIG_LOAD:
    case KV_COMM_ENTER_DFU:
    case KV_COMM_RESET:
    case KV_COMM_DEBUG:
    case KV_COMM_ERROR:
        return true;
    default:
        return false;
    }
}

uint8_t zeroWhenAbove7Bits(uint8_t value)
{
    return value >= 128 ? 0 : value;
}

} // namespace

SysexHandler::SysexHandler(MidiSysexSender* senderToUse) : sender(senderToUse) {}

void SysexHandler::detachSender()
{
    const juce::ScopedLock lock(sendLock);
    sender = nullptr;
}

void SysexHandler::setSysexDataListener(SysexDataListener* listener, void* context)
{
    const juce::SpinLock::ScopedLockType lock(dataListenerLock);
    dataListener = listener;
    dataListenerContext = context;
}

void SysexHandler::logDropped(const char* reason, uint32_t length)
{
    juce::Logger::writeToLog(juce::String("SysexHandler: dropped a SysEx message of ") + juce::String(length) +
                             " bytes: " + reason);
}

void SysexHandler::handleSysexData(const uint8_t* bytes, uint32_t length)
{
    if (bytes == nullptr || length == 0 || bytes[0] != KV_SYSEX_MARKER)
    {
        logDropped("not a sensor message", length);
        return;
    }
    const uint32_t packedLength = length - 1;
    if (packedLength > static_cast<uint32_t>(SYSEX_MAX_PACKED))
    {
        logDropped("payload over 512 bytes", length);
        return;
    }
    const uint8_t* packed = bytes + 1;
    if (!sysex_has_only_data_bytes(packed, static_cast<int32_t>(packedLength)))
    {
        logDropped("byte with bit 7 set", length);
        return;
    }

    const juce::ScopedLock lock(receiveLock);
    const int32_t payloadLength =
        unpack_sysex_to_8bit(receivePayload, maxPayload, packed, static_cast<int32_t>(packedLength));
    if (payloadLength <= 0)
    {
        logDropped("no payload", length);
        return;
    }

    SysexDataListener* listener;
    void* context;
    {
        const juce::SpinLock::ScopedLockType dataLock(dataListenerLock);
        listener = dataListener;
        context = dataListenerContext;
    }
    if (listener != nullptr)
        listener->onSysexData(context, receivePayload, static_cast<uint32_t>(payloadLength));
    else if (!isFirstGenerationCommand(receivePayload[0]))
        logDropped("unknown command", length); // no second-generation handler takes it either

    dispatch(receivePayload, payloadLength);
}

void SysexHandler::dispatch(const uint8_t* constPayload, int32_t length)
{
    // The codecs take a writable buffer for both directions; decoding only reads it.
    uint8_t* payload = const_cast<uint8_t*>(constPayload);
    auto failed = [&](int32_t result) {
        if (result >= 0)
            return false;
        logDropped("answer shorter than its fields", static_cast<uint32_t>(length));
        return true;
    };
    auto call = [&](auto&& function) { listeners.callNewestFirst(function); };

    switch (payload[0])
    {
    case KV_COMM_HELLO:
    {
        kv_comm_hello_t record {};
        if (!failed(kv_comm_codec_hello(true, true, &record, payload, length)))
            call([&](Listener& l) { l.handleHello(record.handshake, record.extra); });
        break;
    }
    case KV_COMM_STATUS_STATIC:
    {
        kv_comm_status_static_t record {};
        if (!failed(kv_comm_codec_status_static(true, true, &record, payload, length)))
            call([&](Listener& l) { l.handleStatusStatic(record); });
        break;
    }
    case KV_COMM_STATUS_DYNAMIC:
    {
        kv_comm_status_dynamic_t record {};
        if (!failed(kv_comm_codec_status_dynamic(true, true, &record, payload, length)))
            call([&](Listener& l) { l.handleStatusDynamic(record); });
        break;
    }
    case KV_COMM_CRASH_DUMP:
    {
        kv_comm_crash_dump_t record {};
        if (!failed(kv_comm_codec_crash_dump(true, true, &record, payload, length)))
            call([&](Listener& l) { l.handleCrashDumpGet(record.data, record.length); });
        break;
    }
    case KV_COMM_PAD_CONFIG_SET:
    {
        kv_comm_pad_config_t record {};
        if (!failed(kv_comm_codec_pad_config_set(true, true, &record, payload, length)))
            call([&](Listener& l) { l.handlePadConfigSet(record.config.pad); });
        break;
    }
    case KV_COMM_PAD_CONFIG_GET:
    {
        kv_comm_pad_config_t record {};
        if (!failed(kv_comm_codec_pad_config_get(true, true, &record, payload, length)))
            call([&](Listener& l) { l.handlePadConfigGet(record); });
        break;
    }
    case KV_COMM_PAD_REMOVE:
    {
        kv_comm_pad_remove_t record {};
        if (!failed(kv_comm_codec_pad_remove(true, true, &record, payload, length)))
            call([&](Listener& l) { l.handlePadRemove(record.pad); });
        break;
    }
    case KV_COMM_PAD_CONFIG_LIST:
    {
        kv_comm_pad_config_list_t record {};
        if (!failed(kv_comm_codec_pad_config_list(true, true, &record, payload, length)))
            call([&](Listener& l) { l.handlePadConfigList(record.value); });
        break;
    }
    case KV_COMM_KIT_CONFIG_SET:
    {
        kv_comm_kit_config_t record {};
        if (!failed(kv_comm_codec_kit_config_set(true, true, &record, payload, length)))
            call([&](Listener& l) { l.handleKitConfigSet(); });
        break;
    }
    case KV_COMM_KIT_CONFIG_GET:
    {
        kv_comm_kit_config_t record {};
        if (!failed(kv_comm_codec_kit_config_get(true, true, &record, payload, length)))
            call([&](Listener& l) { l.handleKitConfigGet(record); });
        break;
    }
    case KV_COMM_CONFIG_HASH_GET:
    {
        kv_comm_config_hash_t record {};
        if (!failed(kv_comm_codec_config_hash_get(true, true, &record, payload, length)))
            call([&](Listener& l) { l.handleConfigHashGet(record.hash); });
        break;
    }
    case KV_COMM_CONFIG_COMMIT:
    {
        kv_comm_command_t record {};
        if (!failed(kv_comm_codec_config_commit(true, true, &record, payload, length)))
            call([&](Listener& l) { l.handleConfigCommit(); });
        break;
    }
    case KV_COMM_CONFIG_LOAD:
    {
        kv_comm_command_t record {};
        if (!failed(kv_comm_codec_config_load(true, true, &record, payload, length)))
            call([&](Listener& l) { l.handleConfigLoad(); });
        break;
    }
    case KV_COMM_ENTER_DFU:
    {
        kv_comm_command_t record {};
        if (!failed(kv_comm_codec_enter_dfu(true, true, &record, payload, length)))
            call([&](Listener& l) { l.handleEnterDFU(); });
        break;
    }
    case KV_COMM_RESET:
    {
        kv_comm_command_t record {};
        if (!failed(kv_comm_codec_reset(true, true, &record, payload, length)))
            call([&](Listener& l) { l.handleReset(); });
        break;
    }
    case KV_COMM_DEBUG:
    {
        kv_comm_debug_t record {};
        if (!failed(kv_comm_codec_debug(true, true, &record, payload, length)))
            call([&](Listener& l) { l.handleDebug(record.first, record.second); });
        break;
    }
    case KV_COMM_ERROR:
    {
        kv_comm_error_t record {};
        if (!failed(kv_comm_codec_error(true, true, &record, payload, length)))
            call([&](Listener& l) { l.handleError(record.code); });
        break;
    }
    default:
        // Second-generation messages land here too, after the data listener has seen them; for a sensor
        // with a request under way the error counts as its answer.
        call([](Listener& l) { l.handleError(unknownCommandCode); });
        break;
    }
}

int32_t SysexHandler::sendRawData(const uint8_t* bytes, int32_t length, bool overDirectLink)
{
    const juce::ScopedLock lock(sendLock);
    return sendLocked(bytes, length, overDirectLink);
}

int32_t SysexHandler::sendLocked(const uint8_t* bytes, int32_t length, bool overDirectLink)
{
    if (length < 0)
        return length; // an encoder's error, passed on
    if (length > maxPayload)
        return SYSEX_ERR_NO_ROOM;
    const int32_t packedLength = pack_8bit_to_sysex(sendPacked + 1, SYSEX_MAX_PACKED, bytes, length);
    if (packedLength < 0)
        return packedLength;
    sendPacked[0] = KV_SYSEX_MARKER;
    if (sender == nullptr || !sender->isStillListed())
        return -1;
    return sender->sendSysexData(sendPacked, static_cast<uint32_t>(packedLength + 1), overDirectLink);
}

template <typename Record, typename Codec>
int32_t SysexHandler::sendRequest(Record& record, Codec codec)
{
    const juce::ScopedLock lock(sendLock);
    const int32_t length = codec(false, false, &record, sendPayload, maxPayload);
    return sendLocked(sendPayload, length, false);
}

int32_t SysexHandler::sendHello(const uint8_t* handshake)
{
    if (handshake == nullptr)
        return KV_ERR_MISSING;
    kv_comm_hello_t record {};
    std::memcpy(record.handshake, handshake, KV_HANDSHAKE_LENGTH);
    return sendRequest(record, kv_comm_codec_hello);
}

int32_t SysexHandler::sendStatusStatic()
{
    kv_comm_status_static_t record {};
    return sendRequest(record, kv_comm_codec_status_static);
}

int32_t SysexHandler::sendStatusDynamic()
{
    kv_comm_status_dynamic_t record {};
    return sendRequest(record, kv_comm_codec_status_dynamic);
}

int32_t SysexHandler::sendPadConfigGet(uint8_t pad)
{
    kv_comm_pad_config_t record {};
    record.config.pad = pad;
    return sendRequest(record, kv_comm_codec_pad_config_get);
}

int32_t SysexHandler::sendPadConfigSet(uint8_t pad, int8_t yawLow, int8_t yawHigh, int8_t pitchLow, int8_t pitchHigh,
                                       uint8_t noteNormal, uint8_t noteLeft, uint8_t noteRight, uint8_t spareA,
                                       uint8_t ccPitch, uint8_t spareB, uint8_t slot, uint8_t red, uint8_t green,
                                       uint8_t blue, const uint8_t* name)
{
    kv_comm_pad_config_t record {};
    auto& config = record.config;
    config.pad = pad;
    config.yaw_low = yawLow;
    config.yaw_high = yawHigh;
    config.pitch_low = pitchLow;
    config.pitch_high = pitchHigh;
    // A kit's missing note travels as 255; the sensor takes 0 for "none".
    config.note_normal = zeroWhenAbove7Bits(noteNormal);
    config.note_right = zeroWhenAbove7Bits(noteRight);
    config.note_left = zeroWhenAbove7Bits(noteLeft);
    config.spare_a = zeroWhenAbove7Bits(spareA);
    config.cc_pitch = zeroWhenAbove7Bits(ccPitch);
    config.spare_b = zeroWhenAbove7Bits(spareB);
    config.slot = slot;
    config.red = red;
    config.green = green;
    config.blue = blue;
    if (name != nullptr)
        std::memcpy(config.name, name, KV_NAME_LENGTH);
    return sendRequest(record, kv_comm_codec_pad_config_set);
}

int32_t SysexHandler::sendPadRemove(uint8_t pad)
{
    kv_comm_pad_remove_t record {};
    record.pad = pad;
    return sendRequest(record, kv_comm_codec_pad_remove);
}

int32_t SysexHandler::sendKitConfigSet(const kv_kit_config_t& config)
{
    kv_comm_kit_config_t record {};
    record.config = config;
    return sendRequest(record, kv_comm_codec_kit_config_set);
}

int32_t SysexHandler::sendKitConfigGet()
{
    kv_comm_kit_config_t record {};
    return sendRequest(record, kv_comm_codec_kit_config_get);
}

int32_t SysexHandler::sendConfigCommit()
{
    kv_comm_command_t record {};
    return sendRequest(record, kv_comm_codec_config_commit);
}

int32_t SysexHandler::sendConfigLoad()
{
    kv_comm_command_t record {};
    return sendRequest(record, kv_comm_codec_config_load);
}

int32_t SysexHandler::sendEnterDFU()
{
    kv_comm_command_t record {};
    return sendRequest(record, kv_comm_codec_enter_dfu);
}

int32_t SysexHandler::sendReset()
{
    kv_comm_command_t record {};
    return sendRequest(record, kv_comm_codec_reset);
}

int32_t SysexHandler::sendDebug(uint32_t first, uint32_t second)
{
    kv_comm_debug_t record {};
    record.first = first;
    record.second = second;
    return sendRequest(record, kv_comm_codec_debug);
}

void SysexHandler::handleSysexTimeout()
{
    const juce::ScopedLock lock(sendLock);
    if (sender != nullptr && sender->isStillListed())
        sender->handleSysexTimeout();
}

} // namespace tambrix
