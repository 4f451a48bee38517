#pragma once

#include "EngineDeviceHandler.h"
#include "EngineMessageTarget.h"
#include "SecondGenerationListener.h"
#include "UserActionHandlerListener.h"

#include <juce_core/juce_core.h>

// Builds and posts every message the engine sends to the application: an array whose first element is
// the message name, followed by its values. Keeps no state, so every thread may post at the same time;
// the messages of one thread arrive in the order that thread posted them.
class HostInteropSender : public UserActionHandlerListener, public SecondGenerationListener
{
public:
    HostInteropSender(const EngineMessageTarget& target, EngineDeviceHandler& deviceHandler);

    void setupComplete();
    void handleNoteOn(const juce::String& deviceAddress, int channel, int note, float velocity, double time);
    void handleHoverStateChanged(EngineDevice* device, int a, int b);
    void handleDevicesEmpty();
    void handleAvailableMidiDevicesUpdated(EngineDeviceList devices);
    void handleDrumkitLoaded(double progress);
    void stoppedAudioRecording(const juce::String& path);
    void sendAudioOutputDevices(const juce::String& devices);
    void sendBufferSizes(const juce::String& sizes);
    // Reports the first connected device as a log line; the bytes are never read.
    void sendMessageBack(const uint8_t* bytes, int length);
    // The engine's log line to the application.
    void logDbg(const juce::String& text);

    // The device list as the application reads it: members "0", "1", ... in list order.
    static juce::String deviceListJson(const EngineDeviceList& devices);
    // Drops the first entry the application must not see yet (at most one per list).
    static EngineDeviceList withoutFirstHiddenDevice(EngineDeviceList devices);

    // UserActionHandlerListener
    void startSendingMidi() override;
    void sentAllMidi() override;
    void addMidiData(int index, double start, double duration, int note, int velocity) override;
    void musicTimeUpdated(double position, double total, double sectionStart, double sectionDuration) override;
    void startSendingTimeSignatures() override;
    void addedTimeSignature(const SongTimeSignatureEvent& event) override;
    void timeSignaturesSent() override;
    void startSendingTempos() override;
    void addedTempo(const SongTempoEvent& event) override;
    void temposSent() override;

    // SecondGenerationListener
    void onHandshakeDone(EngineDevice* device) override;
    void onPolledStatus(EngineDevice* device, uint32_t status) override;
    void onDeviceInformation(EngineDevice* device, const DeviceRecord* records, uint32_t count) override;
    void onSessionValidation(EngineDevice* device, const uint8_t* data, uint32_t length) override;
    void onFOTAStarted(EngineDevice* device) override;
    void onFOTAProgress(EngineDevice* device, int percent) override;
    void onFOTAResult(EngineDevice* device, int result) override;
    void onFOTAEnded(EngineDevice* device) override;
    void onFOTADebug(EngineDevice* device, const char* text) override;
    void onRotateEvent(int16_t device, double yaw, double pitch) override;
    void onMoveEvent(int16_t device, int16_t x, int16_t y, int16_t z) override;
    void onButtonEvent(int16_t device, int16_t button, bool pressed) override;
    void onHitEvent(int16_t x, int16_t y, int16_t z, int16_t extraA, int16_t device, int16_t extraB) override;

private:
    void post(tambrix::NativeValue::Array message) const;

    const EngineMessageTarget& target;
    EngineDeviceHandler& deviceHandler;
};
