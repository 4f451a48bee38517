#pragma once

#include "Communication/V2/SecondGenerationListenerBridge.h"
#include "EngineDeviceHandler.h"
#include "Sensor/MidiDeviceHandler.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// The process-wide MIDI device handler as the facade drives it. Device entries reach the facade and the
// sender as `EngineDevice`s; every second-generation handler the device handler makes reports to the
// engine's listener; the buffers the application handed over stay alive for as long as the
// second-generation protocol reads them. Lives as long as the device handler's entries.
class MidiDeviceHandlerEngineAdapter : public EngineDeviceHandler
{
public:
    // Runs work on the message thread after a delay; the default is a one-shot JUCE timer.
    using DelayedCall = std::function<void(int delayMs, std::function<void()> work)>;

    // A session is read 600 ms after its request; it is kept a little longer than that.
    static constexpr int sessionKeepAliveMs = 1000;

    explicit MidiDeviceHandlerEngineAdapter(tambrix::MidiDeviceHandler& handler, DelayedCall delayedCall = {});

    tambrix::MidiDeviceHandler& handler() { return devices; }
    SecondGenerationListener* secondGenerationListener() const { return listener.load(); }

    void setSecondGenerationListener(SecondGenerationListener* listener) override;

    EngineDeviceList getConnectedMidiDevices() override;
    void connectAvailableDevices() override;

    bool tryEnterAccessMidiDeviceListNonBlocking() override;
    void exitAccessMidiDeviceList() override;
    void pollSensor() override;

    void updateDeviceInformation() override;
    void sendSessionRequest(EngineBuffer session) override;
    void startFota(EngineBuffer image, int type, int version) override;
    void connectToRawBLE() override;
    void setPedalPlayingStyle(bool heelUp, int a, int b, int c) override;
    void setHaptics(int strength) override;
    void setPedalDrumkitRole(int role, int pedal) override;
    void setAlgorithm(int algorithm) override;
    void setDrumKitPad(const PadZone& zone) override;

private:
    tambrix::MidiDeviceHandler& devices;
    DelayedCall delayedCall;
    std::atomic<SecondGenerationListener*> listener { nullptr };
    // One per listener ever set: handlers made for it keep reporting through it.
    std::vector<std::unique_ptr<tambrix::SecondGenerationListenerBridge>> bridges;
    // The transfer reads the image until it ends; the next image takes its place.
    EngineBuffer firmwareImage;
};
