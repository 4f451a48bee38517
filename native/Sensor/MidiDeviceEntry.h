#pragma once

#include "Communication/DeviceCommHandler.h"
#include "Communication/ListenerSlots.h"
#include "Communication/SysexHandler.h"
#include "Sensor/DeviceEntryHost.h"
#include "Sensor/DirectLink.h"
#include "Sensor/MidiInputPort.h"
#include "Sensor/MidiOutputPort.h"
#include "Sensor/SecondGenerationHandler.h"
#include "Sensor/SharedText.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>

namespace tambrix {

// One opened MIDI device: a first- or second-generation sensor, an electronic kit or any other MIDI device.
// Holds the device's identity and what a sensor reported about itself, owns its ports and protocol objects,
// runs the first-generation handshake and turns each first-generation answer into status and the next
// command. Shared by counted references: the device list and every copy of it hold one each.
//
// Threads: construction, the handshake starts, the configuration commands and `connectToRawBLE` run on the
// message thread; `handleSysexData`, `onCCErrorLegacy` and the answers on the MIDI input thread; time-outs
// on the entry's command thread. The status getters may be called from any thread.
class MidiDeviceEntry : public juce::ReferenceCountedObject,
                        public SysexHandler::Listener,
                        public SysexHandler::MidiSysexSender
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<MidiDeviceEntry>;
    using List = juce::ReferenceCountedArray<MidiDeviceEntry>;

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void handleHoverStateChanged(MidiDeviceEntry* entry, int value, int state) = 0;
        // A first-generation sensor has answered its handshake and is ready.
        virtual void receivedHandshake() = 0;
    };

    enum HandshakeState : int
    {
        handshakeNotStarted = 0,
        handshakeRunning = 1,
        sensorReady = 2,
        handshakeTimedOut = 3,
    };

    MidiDeviceEntry(const juce::String& portName, const juce::String& identifier, DeviceEntryHost& host);
    ~MidiDeviceEntry() override;

    // Whether the name, with leading white space removed, carries a sensor's "KV1 " or "KV2 " prefix.
    static bool hasSensorPrefix(const juce::String& name);
    // Sensor ports of one name are told apart by a random suffix.
    static juce::String makeEntryName(const juce::String& portName);

    // The entry owns the ports from then on. Message thread, before the entry is listed.
    void setPorts(std::unique_ptr<MidiInputPort> input, std::unique_ptr<MidiOutputPort> output);
    MidiInputPort* getMidiInput() const { return midiInput.get(); }
    MidiOutputPort* getMidiOutput() const { return midiOutput.get(); }

    juce::String getName() const { return name; }
    juce::String getIdentifier() const { return identifier; }
    int getBattery() const { return battery.load(); }
    bool getIsFootSensor() const { return footSensor.load(); }
    bool getIsKorvantaSensor() const { return korvantaSensor.load(); }
    bool getIsLegacy() const { return legacy.load(); }
    juce::String getMacAddress() const { return macAddress.get(); }
    juce::String getFirmwareVersion() const { return firmwareVersion.get(); }
    juce::String getHardwareVersion() const { return hardwareVersion.get(); }
    int getHandshakeState() const { return handshakeState.load(); }
    SysexHandler* getSysexHandler() const { return sysexHandler.get(); }
    bool getIsV2() const { return v2.load(); }
    void setV2(bool isV2) { v2.store(isV2); }
    SecondGenerationHandler* getV2Handler() const { return v2Handler.get(); }

    void addListener(Listener* listener) { listeners.add(listener); }
    void removeListener(Listener* listener) { listeners.remove(listener); }

    // A SysEx message of this device without its start and end bytes. MIDI input thread.
    void handleSysexData(const uint8_t* bytes, uint32_t size);
    // A controller 21 message of this device: a first-generation error code. MIDI input thread.
    void onCCErrorLegacy(int value);

    // One payload through the SysEx handler; over the direct link when `overDirectLink`. Result: 0 when
    // handed over (also over a direct link that does not exist), negative when nothing was sent: -1 for a
    // device that left the list, -2 for a payload over 512 bytes or a message too long for the direct
    // link's one-byte length (255 bytes).
    int32_t sendRawData(const uint8_t* bytes, int32_t length, bool overDirectLink);

    void performKorvantaHandshake();
    void performKorvantaV2Handshake();

    // The configuration commands; each does nothing until the device has shown itself a sensor.
    void sendPadConfig(uint8_t pad, int32_t pitch, int32_t yaw, uint8_t noteNormal, uint8_t noteLeft,
                       uint8_t noteRight, uint8_t spareA, uint8_t ccPitch, uint8_t spareB, uint8_t slot,
                       uint32_t colour, const juce::String& padName);
    void sendPadRemove(uint8_t pad);
    void setIsFootSensor(bool isFootSensor);
    void commitSensorConfig();

    // Opens the direct link anew and connects it 300 ms later, if the entry is still listed then.
    void connectToRawBLE();

    void sendMessageNow(const juce::MidiMessage& message);

    // SysexHandler::Listener: the first-generation answers.
    void handleHello(const uint8_t* handshake, uint8_t extra) override;
    void handleStatusStatic(const kv_comm_status_static_t& record) override;
    void handleStatusDynamic(const kv_comm_status_dynamic_t& record) override;
    void handleCrashDumpGet(const uint8_t* bytes, uint16_t length) override;
    void handlePadConfigGet(const kv_comm_pad_config_t& record) override;
    void handlePadConfigSet(uint8_t pad) override;
    void handlePadRemove(uint8_t pad) override;
    void handlePadConfigList(uint16_t value) override;
    void handleKitConfigSet() override;
    void handleKitConfigGet(const kv_comm_kit_config_t& record) override;
    void handleConfigHashGet(uint32_t hash) override;
    void handleConfigCommit() override;
    void handleConfigLoad() override;
    void handleEnterDFU() override;
    void handleReset() override;
    void handleDebug(uint32_t first, uint32_t second) override;
    void handleError(uint8_t code) override;

    // SysexHandler::MidiSysexSender.
    int32_t sendSysexData(const uint8_t* bytes, uint32_t length, bool overDirectLink) override;
    void handleSysexTimeout() override;
    bool isStillListed() const override;

    static juce::String formatMacAddress(const uint8_t* bytes); // 6 bytes

private:
    struct OwnedParts;

    void queue(std::unique_ptr<ConfigRequest> request);
    void queue(ConfigRequest::ConfigType type) { queue(std::make_unique<ConfigRequest>(type)); }
    // A known sensor's answer: ends the wait of the request under way.
    void signalIfSensor();
    void signal();

    DeviceEntryHost& host;
    const juce::String name;
    const juce::String identifier;

    std::atomic<bool> korvantaSensor { false };
    std::atomic<bool> legacy { false };
    std::atomic<bool> legacyProbe { false };
    std::atomic<bool> footSensor { false };
    std::atomic<bool> v2 { false };
    std::atomic<int> handshakeState { handshakeNotStarted };
    std::atomic<int> battery { 0 };
    SharedText firmwareVersion;
    SharedText hardwareVersion;
    SharedText macAddress;

    juce::SpinLock kitConfigLock;
    kv_kit_config_t kitConfig {};

    SysexHandler::Ptr sysexHandler;
    DeviceCommHandler* commandQueue; // ends itself after stopOrDelete
    std::unique_ptr<SecondGenerationHandler> v2Handler;
    std::unique_ptr<MidiInputPort> midiInput;
    std::unique_ptr<MidiOutputPort> midiOutput;
    juce::CriticalSection directLinkLock;
    std::unique_ptr<DirectLink> directLink;

    ListenerSlots<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE(MidiDeviceEntry)
};

} // namespace tambrix
