#pragma once

#include "Communication/ListenerSlots.h"
#include "Communication/SysexHandler.h"
#include "Communication/V2/DeviceInformationReader.h"
#include "Communication/V2/FOTAHandler.h"
#include "Communication/V2/V2Environment.h"
#include "Communication/V2/V2Protocol.h"
#include "Sensor/SecondGenerationHandler.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <cstdint>
#include <memory>

namespace tambrix {

class MidiDeviceEntry;

// The host's side of a second-generation sensor system behind one device entry: the handshake, the device
// information, the relay of the session exchange, the status poll, and (through its FOTAHandler) the
// streams, settings and firmware transfer. Owned by the entry; its events leave through its listeners.
//
// Threads: the operations and every timer on the message thread; `onSysexData` and the answers it handles
// on the MIDI input thread. Messages go out through the entry's SysEx handler, never through the entry,
// so a timer that fires after the entry has gone sends nothing.
class V2Handler final : public SecondGenerationHandler,
                        public SysexHandler::SysexDataListener,
                        private FOTAHandler::Listener
{
public:
    using Device = DeviceInformationReader::Device;

    // Which image a firmware transfer carries, as the application numbers it.
    using FOTAType_t = int32_t;

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void onHandshakeDone(MidiDeviceEntry* entry) = 0;
        virtual void onPolledStatus(MidiDeviceEntry* entry, uint32_t status) = 0;
        virtual void onDeviceInformation(MidiDeviceEntry* entry, const Device* records, uint32_t count) = 0;
        virtual void onSessionValidation(MidiDeviceEntry* entry, const uint8_t* data, uint32_t length) = 0;
        virtual void onFOTAStarted(MidiDeviceEntry* entry) = 0;
        virtual void onFOTAProgress(MidiDeviceEntry* entry, int percent) = 0;
        virtual void onFOTAResult(MidiDeviceEntry* entry, int code) = 0;
        virtual void onFOTAEnded(MidiDeviceEntry* entry) = 0;
        virtual void onFOTADebug(MidiDeviceEntry* entry, const char* text) = 0;
        virtual void onRotateEvent(int16_t device, double yaw, double pitch) = 0;
        virtual void onMoveEvent(int16_t device, int16_t x, int16_t y, int16_t z) = 0;
        virtual void onButtonEvent(int16_t device, int16_t button, bool pressed) = 0;
        virtual void onHitEvent(int16_t x, int16_t y, int16_t z, int16_t extraA, int16_t device, int16_t extraB) = 0;
    };

    enum ExchangeState : int
    {
        handshaking = 0,
        ready = 1,
        sessionExchange = 2,
    };

    static constexpr int sessionDelayMs = 600;

    V2Handler(MidiDeviceEntry& entry, V2Environment environment = V2Environment::system());
    ~V2Handler() override;

    // What the device handler's second-generation factory does: one handler per entry, reporting to the
    // engine's listener.
    static std::unique_ptr<SecondGenerationHandler> createForEntry(MidiDeviceEntry& entry, Listener* listener);

    void addListener(Listener* listener) { listeners.add(listener); }
    void removeListener(Listener* listener) { listeners.remove(listener); }
    int getExchangeState() const { return state.load(); }
    // The transfer's 15 ms period (driven by its own timer; public for tests).
    void runTransferPeriod() { fota.timerCallback(); }

    // SecondGenerationHandler, message thread.
    void beginHandshake() override;
    void updateDeviceInformation() override;
    // The data is copied at once; more than 384 bytes are refused.
    void sendSessionRequest(const uint8_t* data, uint32_t length) override;
    void startFOTA(const uint8_t* image, uint32_t size, FOTAType_t type, uint32_t version) override;
    void connectToRawBLE() override;
    void setPedalPlayingStyle(bool heelUp, int32_t a, int32_t b, int32_t c) override;
    void setHaptics(int32_t strength) override;
    void setPedalDrumkitRole(int32_t role, int32_t pedal) override;
    void setAlgorithm(uint8_t algorithm) override;
    void setDrumKitPadV2(int32_t padIndex, int32_t note0, int32_t note1, int32_t note2, int32_t note3, int32_t leftX,
                         int32_t leftY, int32_t leftZ, int32_t rightX, int32_t rightY, int32_t rightZ, int32_t radius,
                         int32_t flags, bool enabled) override;
    void setDrumKitPad(int32_t padIndex, int32_t note0, int32_t note1, int32_t note2, int32_t note3, int32_t leftX,
                       int32_t leftY, int32_t leftZ, int32_t rightX, int32_t rightY, int32_t rightZ, int32_t yaw,
                       int32_t pitch, int32_t radius, int32_t reserved, bool enabled) override;

    // SysexHandler::SysexDataListener, MIDI input thread.
    void onSysexData(void* context, const uint8_t* payload, uint32_t length) override;

    static uint8_t contentTypeFor(FOTAType_t type);

private:
    // FOTAHandler::Listener.
    void onFOTAStarted() override;
    void onFOTAProgress(int percent) override;
    void onFOTAResult(int code) override;
    void onFOTAEnded() override;
    void onFOTADebug(const char* text) override;
    void onRotateEvent(int16_t device, double yaw, double pitch) override;
    void onMoveEvent(int16_t device, int16_t x, int16_t y, int16_t z) override;
    void onButtonEvent(int16_t device, int16_t button, bool pressed) override;
    void onHitEvent(int16_t x, int16_t y, int16_t z, int16_t extraA, int16_t device, int16_t extraB) override;

    void onHelloAnswer(const uint8_t* bytes, uint32_t length);
    void onDeviceInformation(const uint8_t* bytes, uint32_t length);
    void onSessionAcknowledgement(const uint8_t* bytes, uint32_t length);
    void onSessionVerification(const uint8_t* bytes, uint32_t length);
    void onStatusPoll(const uint8_t* bytes, uint32_t length);
    void beginSessionExchange(const std::vector<uint8_t>& data);
    void sendSessionPacket(uint32_t index);
    int32_t send(const std::vector<uint8_t>& message, bool direct);
    juce::String logPrefix() const;

    template <typename Function>
    void notify(Function&& function)
    {
        listeners.callNewestFirst(function);
    }

    MidiDeviceEntry* const entry;
    const juce::String entryName;
    const SysexHandler::Ptr sysex;
    V2Environment environment;
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
    ListenerSlots<Listener> listeners;
    FOTAHandler fota;

    std::atomic<int> state { ready };
    Device records[DeviceInformationReader::maxRecords] {};
    uint8_t sessionBuffer[v2::sessionBufferBytes] {};
    std::atomic<uint32_t> sessionLength { 0 };

    JUCE_DECLARE_NON_COPYABLE(V2Handler)
};

} // namespace tambrix
