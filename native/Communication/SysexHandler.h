#pragma once

#include "Communication/Config/kv_protocol.h"
#include "Communication/Config/sysex_formatter.h"
#include "Communication/ListenerSlots.h"

#include <juce_core/juce_core.h>

#include <cstdint>

namespace tambrix {

// The SysEx side of one device: decodes every incoming message of the device (marker 0x66, 8-bit payload
// packed 7 bits per byte), offers the payload to the second-generation handler, dispatches first-generation
// answers to its listener (the device entry), and packs and sends commands and raw payloads through the
// entry. Shared by counted references, so that the device's command thread can keep it while the entry
// ends; once the entry has detached itself, sends and time-outs go nowhere.
class SysexHandler : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<SysexHandler>;

    // First-generation answers, called on the MIDI input thread.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void handleHello(const uint8_t* handshake, uint8_t extra) = 0; // handshake: 4 bytes
        virtual void handleStatusStatic(const kv_comm_status_static_t& record) = 0;
        virtual void handleStatusDynamic(const kv_comm_status_dynamic_t& record) = 0;
        // `bytes` points into the decoded message and is valid during the call only.
        virtual void handleCrashDumpGet(const uint8_t* bytes, uint16_t length) = 0;
        virtual void handlePadConfigGet(const kv_comm_pad_config_t& record) = 0;
        virtual void handlePadConfigSet(uint8_t pad) = 0;
        virtual void handlePadRemove(uint8_t pad) = 0;
        virtual void handlePadConfigList(uint16_t value) = 0;
        virtual void handleKitConfigSet() = 0;
        virtual void handleKitConfigGet(const kv_comm_kit_config_t& record) = 0;
        virtual void handleConfigHashGet(uint32_t hash) = 0;
        virtual void handleConfigCommit() = 0;
        virtual void handleConfigLoad() = 0;
        virtual void handleEnterDFU() = 0;
        virtual void handleReset() = 0;
        virtual void handleDebug(uint32_t first, uint32_t second) = 0;
        virtual void handleError(uint8_t code) = 0;
    };

    // Where packed messages go out (the device entry).
    class MidiSysexSender
    {
    public:
        virtual ~MidiSysexSender() = default;
        // The marker and the packed bytes, without SysEx framing; over the direct link or the MIDI output.
        virtual int32_t sendSysexData(const uint8_t* bytes, uint32_t length, bool overDirectLink) = 0;
        // The command queue waited in vain for an answer.
        virtual void handleSysexTimeout() = 0;
        // Whether the device is still in the device handler's list; a device that left it gets nothing.
        virtual bool isStillListed() const = 0;
    };

    // Every decoded payload, whatever its command byte (the second-generation protocol). Called on the MIDI
    // input thread; the payload is valid during the call only.
    class SysexDataListener
    {
    public:
        virtual ~SysexDataListener() = default;
        virtual void onSysexData(void* context, const uint8_t* payload, uint32_t length) = 0;
    };

    explicit SysexHandler(MidiSysexSender* sender);

    // The sender ends: waits for a send or time-out under way, then nothing reaches it any more.
    void detachSender();

    // One incoming SysEx message without its start and end bytes (MIDI input thread). Messages that are not
    // the sensors' (no marker), garbled (a byte with bit 7 set), too long (payload over 512 bytes) or too
    // short for their command are dropped with a log line. A command byte that is no first-generation answer
    // reaches the listener as the error 255 (and is logged when no second-generation handler listens).
    void handleSysexData(const uint8_t* bytes, uint32_t length);

    // Packs and sends one payload of at most 512 bytes. Result: 0 when handed over, a negative `length`
    // unchanged, -1 when the device has left the list (or has no sender), -2 when it does not fit.
    int32_t sendRawData(const uint8_t* bytes, int32_t length, bool overDirectLink);

    int32_t sendHello(const uint8_t* handshake); // 4 bytes
    int32_t sendStatusStatic();
    int32_t sendStatusDynamic();
    int32_t sendPadConfigGet(uint8_t pad);
    // Notes, spare bytes and the pitch controller of 128 and up are sent as 0; name: 20 bytes.
    int32_t sendPadConfigSet(uint8_t pad, int8_t yawLow, int8_t yawHigh, int8_t pitchLow, int8_t pitchHigh,
                             uint8_t noteNormal, uint8_t noteLeft, uint8_t noteRight, uint8_t spareA,
                             uint8_t ccPitch, uint8_t spareB, uint8_t slot, uint8_t red, uint8_t green, uint8_t blue,
                             const uint8_t* name);
    int32_t sendPadRemove(uint8_t pad);
    int32_t sendKitConfigSet(const kv_kit_config_t& config);
    int32_t sendKitConfigGet();
    int32_t sendConfigCommit();
    int32_t sendConfigLoad();
    int32_t sendEnterDFU();
    int32_t sendReset();
    int32_t sendDebug(uint32_t first, uint32_t second);

    // The command queue's answer time-out: passed to the sender while the device is still listed.
    void handleSysexTimeout();

    void addListener(Listener* listener) { listeners.add(listener); }
    void removeListener(Listener* listener) { listeners.remove(listener); }

    // Set on the message thread while messages may already arrive: the two become visible together. Waits
    // for a message being delivered, so that once this returns the previous listener is no longer called
    // and may be deleted (the entry ends its second-generation handler right after clearing it).
    void setSysexDataListener(SysexDataListener* listener, void* context);

private:
    // Encodes one request into the send area with `codec` and sends it.
    template <typename Record, typename Codec>
    int32_t sendRequest(Record& record, Codec codec);
    int32_t sendLocked(const uint8_t* bytes, int32_t length, bool overDirectLink);
    void dispatch(uint8_t* payload, int32_t length);
    // Decodes one answer with its codec and hands the record to every listener through `call`.
    template <typename Record, typename Codec, typename Call>
    void decodeAndCall(Codec codec, uint8_t* payload, int32_t length, Call call);
    void logDropped(const char* reason, uint32_t length);

    juce::CriticalSection sendLock; // the sender and the send areas
    MidiSysexSender* sender;
    uint8_t sendPayload[SYSEX_MAX_PAYLOAD] {};
    uint8_t sendPacked[1 + SYSEX_MAX_PACKED] {}; // the marker, then the packed payload

    // The receive area and the data listener: held for the whole delivery of a message, so that changing
    // the listener waits until no call reaches the previous one.
    juce::CriticalSection receiveLock;
    uint8_t receivePayload[SYSEX_MAX_PAYLOAD] {};
    SysexDataListener* dataListener = nullptr;
    void* dataListenerContext = nullptr;

    ListenerSlots<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE(SysexHandler)
};

} // namespace tambrix
