/*
 * Turns a device's SysEx messages into listener calls, and commands into packed messages for the
 * sender. Incoming bytes are checked, unpacked into one shared receive area, shown raw to the data
 * listener and then decoded by command byte into a record for the listeners; the unpacking and the
 * calls happen under receiveLock. A command starts as a zeroed record that a codec writes into a
 * shared send area; sendLocked packs it behind the marker and hands it over, under sendLock. The
 * two locks are separate, so a long delivery does not by itself hold up a send.
 */
#include "SysexHandler.h"

#include <cstring>

namespace tambrix {

namespace {

// Every first-generation message and request is at most this long after unpacking.
constexpr int32_t maxPayload = SYSEX_MAX_PAYLOAD;

// Command byte of a message that is none of the first-generation answers.
constexpr uint8_t unknownCommandCode = 255;

// Must name the same commands as the cases of dispatch. It only decides about a log line: a
// command handled there but absent here would be logged as unknown when no data listener is set,
// although the listeners still get it.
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

// Replaces a value outside the 7-bit MIDI range instead of masking it: 128 and 255 become 0, 127
// stays 127. Masking would turn 255 into 127, a valid note.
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
    // juce::CriticalSection is re-entrant, so a call from inside onSysexData does not wait for
    // that delivery: the listener being replaced is then still running when this returns.
    const juce::ScopedLock lock(receiveLock);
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
    // The length is tested before bytes[0] is read, which also keeps the subtraction below from
    // wrapping to a huge unsigned number.
    if (bytes == nullptr || length == 0 || bytes[0] != KV_SYSEX_MARKER)
    {
        logDropped("not a sensor message", length);
        return;
    }
    const uint32_t packedLength = length - 1;
    // Limits the packed bytes; unpacking gets maxPayload as its own limit. Passing this test also
    // keeps the casts to int32_t below lossless.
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

    // Taken only now, because the checks above read nothing but the caller's bytes. From here on
    // the shared receivePayload is in use.
    const juce::ScopedLock lock(receiveLock);
    const int32_t payloadLength =
        unpack_sysex_to_8bit(receivePayload, maxPayload, packed, static_cast<int32_t>(packedLength));
    // Covers an unpacking error as well as an empty result, so that payload[0] exists for
    // everything that follows.
    if (payloadLength <= 0)
    {
        logDropped("no payload", length);
        return;
    }

    // Still under the receive lock: the listener cannot be replaced, and so not deleted, during the call.
    if (dataListener != nullptr)
        dataListener->onSysexData(dataListenerContext, receivePayload, static_cast<uint32_t>(payloadLength));
    else if (!isFirstGenerationCommand(receivePayload[0]))
        logDropped("unknown command", length); // no second-generation handler takes it either

    // Runs whether or not a data listener took the payload, and still under the lock because the
    // codecs read receivePayload in place. A second-generation message is thus delivered twice:
    // raw to the data listener and as error 255 to the listeners.
    dispatch(receivePayload, payloadLength);
}

// The record lives on this stack frame. Pointers taken from it, such as the handshake given to
// handleHello, end with the call, so a listener must copy what it wants to keep.
template <typename Record, typename Codec, typename Call>
void SysexHandler::decodeAndCall(Codec codec, uint8_t* payload, int32_t length, Call call)
{
    Record record {};
    // One codec serves both directions: with true, true it fills the record from the payload, with
    // false, false in sendRequest it writes the payload from the record. A negative result returns
    // before a listener can see a partly filled record.
    if (codec(true, true, &record, payload, length) < 0)
    {
        logDropped("answer shorter than its fields", static_cast<uint32_t>(length));
        return;
    }
    listeners.callNewestFirst([&](Listener& listener) { call(listener, record); });
}

// Needs at least one byte, which handleSysexData has checked. In each case the record type, codec
// and listener method must belong together; the compiler does not notice a mix-up between codecs
// that share a record, such as those for commit and reset.
void SysexHandler::dispatch(uint8_t* payload, int32_t length)
{
    switch (payload[0])
    {
    case KV_COMM_HELLO:
        return decodeAndCall<kv_comm_hello_t>(kv_comm_codec_hello, payload, length, [](Listener& l, const auto& r) {
            l.handleHello(r.handshake, r.extra);
        });
    case KV_COMM_STATUS_STATIC:
        return decodeAndCall<kv_comm_status_static_t>(kv_comm_codec_status_static, payload, length,
                                                      [](Listener& l, const auto& r) { l.handleStatusStatic(r); });
    case KV_COMM_STATUS_DYNAMIC:
        return decodeAndCall<kv_comm_status_dynamic_t>(kv_comm_codec_status_dynamic, payload, length,
                                                       [](Listener& l, const auto& r) { l.handleStatusDynamic(r); });
    case KV_COMM_CRASH_DUMP:
        return decodeAndCall<kv_comm_crash_dump_t>(kv_comm_codec_crash_dump, payload, length,
                                                   [](Listener& l, const auto& r) {
                                                       l.handleCrashDumpGet(r.data, r.length);
                                                   });
    // Passes on the pad index alone, while the GET answer below hands over the whole record.
    case KV_COMM_PAD_CONFIG_SET:
        return decodeAndCall<kv_comm_pad_config_t>(kv_comm_codec_pad_config_set, payload, length,
                                                   [](Listener& l, const auto& r) { l.handlePadConfigSet(r.config.pad); });
    case KV_COMM_PAD_CONFIG_GET:
        return decodeAndCall<kv_comm_pad_config_t>(kv_comm_codec_pad_config_get, payload, length,
                                                   [](Listener& l, const auto& r) { l.handlePadConfigGet(r); });
    case KV_COMM_PAD_REMOVE:
        return decodeAndCall<kv_comm_pad_remove_t>(kv_comm_codec_pad_remove, payload, length,
                                                   [](Listener& l, const auto& r) { l.handlePadRemove(r.pad); });
    case KV_COMM_PAD_CONFIG_LIST:
        return decodeAndCall<kv_comm_pad_config_list_t>(kv_comm_codec_pad_config_list, payload, length,
                                                        [](Listener& l, const auto& r) { l.handlePadConfigList(r.value); });
    // The contents are not passed on, but decoding must still succeed: an answer that is too short
    // is logged and does not count as a confirmation.
    case KV_COMM_KIT_CONFIG_SET:
        return decodeAndCall<kv_comm_kit_config_t>(kv_comm_codec_kit_config_set, payload, length,
                                                   [](Listener& l, const auto&) { l.handleKitConfigSet(); });
    case KV_COMM_KIT_CONFIG_GET:
        return decodeAndCall<kv_comm_kit_config_t>(kv_comm_codec_kit_config_get, payload, length,
                                                   [](Listener& l, const auto& r) { l.handleKitConfigGet(r); });
    case KV_COMM_CONFIG_HASH_GET:
        return decodeAndCall<kv_comm_config_hash_t>(kv_comm_codec_config_hash_get, payload, length,
                                                    [](Listener& l, const auto& r) { l.handleConfigHashGet(r.hash); });
    case KV_COMM_CONFIG_COMMIT:
        return decodeAndCall<kv_comm_command_t>(kv_comm_codec_config_commit, payload, length,
                                                [](Listener& l, const auto&) { l.handleConfigCommit(); });
    case KV_COMM_CONFIG_LOAD:
        return decodeAndCall<kv_comm_command_t>(kv_comm_codec_config_load, payload, length,
                                                [](Listener& l, const auto&) { l.handleConfigLoad(); });
    case KV_COMM_ENTER_DFU:
        return decodeAndCall<kv_comm_command_t>(kv_comm_codec_enter_dfu, payload, length,
                                                [](Listener& l, const auto&) { l.handleEnterDFU(); });
    case KV_COMM_RESET:
        return decodeAndCall<kv_comm_command_t>(kv_comm_codec_reset, payload, length,
                                                [](Listener& l, const auto&) { l.handleReset(); });
    case KV_COMM_DEBUG:
        return decodeAndCall<kv_comm_debug_t>(kv_comm_codec_debug, payload, length, [](Listener& l, const auto& r) {
            l.handleDebug(r.first, r.second);
        });
    case KV_COMM_ERROR:
        return decodeAndCall<kv_comm_error_t>(kv_comm_codec_error, payload, length,
                                              [](Listener& l, const auto& r) { l.handleError(r.code); });
    default:
        // Second-generation messages land here too, after the data listener has seen them; for a sensor
        // with a request under way the error counts as its answer.
        listeners.callNewestFirst([](Listener& l) { l.handleError(unknownCommandCode); });
        return;
    }
}

int32_t SysexHandler::sendRawData(const uint8_t* bytes, int32_t length, bool overDirectLink)
{
    const juce::ScopedLock lock(sendLock);
    return sendLocked(bytes, length, overDirectLink);
}

// The caller must hold sendLock, because this fills sendPacked and uses the sender. Size check and
// packing come first, so an oversized payload gives SYSEX_ERR_NO_ROOM even when no sender is left.
int32_t SysexHandler::sendLocked(const uint8_t* bytes, int32_t length, bool overDirectLink)
{
    if (length < 0)
        return length; // an encoder's error, passed on
    if (length > maxPayload)
        return SYSEX_ERR_NO_ROOM;
    // Packs from the second byte on, leaving the first for the marker: 7 payload bytes become 8
    // packed ones, and 9 bytes go to the sender.
    const int32_t packedLength = pack_8bit_to_sysex(sendPacked + 1, SYSEX_MAX_PACKED, bytes, length);
    if (packedLength < 0)
        return packedLength;
    sendPacked[0] = KV_SYSEX_MARKER;
    if (sender == nullptr || !sender->isStillListed())
        return -1;
    return sender->sendSysexData(sendPacked, static_cast<uint32_t>(packedLength + 1), overDirectLink);
}

// Encoding and sending share one lock, since another thread's request could otherwise overwrite
// sendPayload between the two steps. An encoding error needs no check here: its negative length
// passes through sendLocked unchanged and becomes the result.
template <typename Record, typename Codec>
int32_t SysexHandler::sendRequest(Record& record, Codec codec)
{
    const juce::ScopedLock lock(sendLock);
    const int32_t length = codec(false, false, &record, sendPayload, maxPayload);
    return sendLocked(sendPayload, length, false);
}

int32_t SysexHandler::sendHello(const uint8_t* handshake)
{
    // A missing handshake is refused before anything is sent; otherwise exactly
    // KV_HANDSHAKE_LENGTH bytes are read from the pointer.
    if (handshake == nullptr)
        return KV_ERR_MISSING;
    kv_comm_hello_t record {};
    std::memcpy(record.handshake, handshake, KV_HANDSHAKE_LENGTH);
    return sendRequest(record, kv_comm_codec_hello);
}

int32_t SysexHandler::sendStatusStatic()
{
    // The zeroed record carries no values; the codec alone decides which command is sent.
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

// Many neighbouring parameters have the same type, so swapped arguments compile unnoticed: the
// left note comes before the right one, and spareA stands between the notes and ccPitch.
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
    // Slot and colours keep all 8 bits, since packing carries bit 7 along: a red of 255 is sent as
    // 255, unlike a note.
    config.slot = slot;
    config.red = red;
    config.green = green;
    config.blue = blue;
    // Without a name the field stays zero from the initialisation. With one, KV_NAME_LENGTH bytes
    // are copied whatever they hold, so the caller must pad a shorter string.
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
    // Copied because the codec takes a record it could also write to, while the caller's settings
    // are const.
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
    // Commit, load, DFU and reset all use this record type; only the codec passed along tells them
    // apart.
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
    // Needed although no send area is used: it is held during the call, so detachSender cannot
    // return while the sender is still handling the time-out.
    const juce::ScopedLock lock(sendLock);
    if (sender != nullptr && sender->isStillListed())
        sender->handleSysexTimeout();
}

} // namespace tambrix
