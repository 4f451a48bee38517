#pragma once

#include "Interop/EngineParts.h"

#include <mutex>
#include <string>
#include <vector>

// Engine parts that write every call the facade makes into one shared log, as "part.operation(args)".
class EngineCallLog
{
public:
    void add(std::string entry);
    // Returns a copy, so a caller can search or compare it while later calls are still being
    // added.
    std::vector<std::string> entries() const;
    size_t size() const;
    void clear();

private:
    // Mutable so that the const readers can lock it too.
    mutable std::mutex mutex;
    std::vector<std::string> log;
};

// A device whose answers come from its constructor arguments and public fields. Its log entries
// carry its name, as in "device.commitSensorConfig(KV1 right)", so that several devices stay apart
// in one log.
class RecordingDevice : public EngineDevice
{
public:
    RecordingDevice(EngineCallLog& log, juce::String name, juce::String mac = {}, juce::String hardware = "1.0");

    juce::String getName() const override { return name; }
    juce::String getMacAddress() const override { return mac; }
    // Derived from the name alone: "Kit" gives "id-Kit", and two devices of the same name share an
    // identifier.
    juce::String getIdentifier() const override { return "id-" + name; }
    int getBattery() const override { return battery; }
    bool isFootSensor() const override { return foot; }
    juce::String getFirmwareVersion() const override { return "2.1"; }
    juce::String getHardwareVersion() const override { return hardware; }
    void setIsFootSensor(bool isFoot) override;
    void commitSensorConfig() override;
    bool addSecondGenerationListener(SecondGenerationListener* listener) override;

    int battery = 80;
    bool foot = false;
    bool hasSecondGenerationHandler = false;
    // Plain pointers that the device does not own.
    std::vector<SecondGenerationListener*> secondGenerationListeners;

private:
    EngineCallLog& log;
    juce::String name;
    juce::String mac;
    juce::String hardware;
};

class RecordingDeviceHandler : public EngineDeviceHandler
{
public:
    explicit RecordingDeviceHandler(EngineCallLog& log) : log(log) {}

    void setSecondGenerationListener(SecondGenerationListener* listener) override;
    // Hands out whatever the test last put into connected; the list starts empty, which stands for
    // no device.
    EngineDeviceList getConnectedMidiDevices() override { return connected; }
    void connectAvailableDevices() override;
    // The entry holds the result: "devices.tryEnter(false)" while listBusy is set,
    // "devices.tryEnter(true)" otherwise. Only a successful entry is to be followed by
    // exitAccessMidiDeviceList().
    bool tryEnterAccessMidiDeviceListNonBlocking() override;
    void exitAccessMidiDeviceList() override;
    void pollSensor() override;
    void updateDeviceInformation() override;
    void sendSessionRequest(EngineBuffer session) override;
    // The image is logged as text, so the bytes "img" with type 2 and version 7 give
    // "devices.startFota(img,2,7)".
    void startFota(EngineBuffer image, int type, int version) override;
    void connectToRawBLE() override;
    void setPedalPlayingStyle(bool heelUp, int a, int b, int c) override;
    void setHaptics(int strength) override;
    void setPedalDrumkitRole(int role, int pedal) override;
    void setAlgorithm(int algorithm) override;
    void setDrumKitPad(const PadZone& zone) override;

    EngineDeviceList connected;
    bool listBusy = false;
    SecondGenerationListener* secondGenerationListener = nullptr;

private:
    EngineCallLog& log;
};

// A stand-in for an audio callback; only its identity matters.
class SilentCallback : public juce::AudioIODeviceCallback
{
public:
    // Leaves the output buffers untouched.
    void audioDeviceIOCallbackWithContext(const float* const*, int, float* const*, int, int,
                                          const juce::AudioIODeviceCallbackContext&) override
    {
    }
    void audioDeviceAboutToStart(juce::AudioIODevice*) override {}
    void audioDeviceStopped() override {}
};

class RecordingAudioOutput : public EngineAudioOutput
{
public:
    explicit RecordingAudioOutput(EngineCallLog& log) : log(log) {}

    void initialise() override;
    // The entry does not say which callback was meant; a test that needs to know compares the
    // addresses in callbacks.
    void addAudioCallback(juce::AudioIODeviceCallback* callback) override;
    void removeAudioCallback(juce::AudioIODeviceCallback* callback) override;
    void addChangeListener(juce::ChangeListener* listener) override;
    // Neither logged nor applied, so changeListener keeps its value and no expected call list can
    // contain a removal.
    void removeChangeListener(juce::ChangeListener*) override {}
    bool hasOpenDevice() const override { return deviceOpen; }
    juce::AudioDeviceManager::AudioDeviceSetup getAudioDeviceSetup() const override { return setup; }
    void setAudioDeviceSetup(const juce::AudioDeviceManager::AudioDeviceSetup& newSetup) override;
    // One list of names for each device type, in the order the test gave them.
    std::vector<juce::StringArray> outputDeviceNamesByType() override { return namesByType; }
    juce::Array<int> availableBufferSizes() const override { return bufferSizes; }
    void closeAudioDevice() override;
    void restartLastAudioDevice() override;

    bool deviceOpen = false;
    juce::AudioDeviceManager::AudioDeviceSetup setup;
    std::vector<juce::StringArray> namesByType;
    juce::Array<int> bufferSizes;
    std::vector<juce::AudioIODeviceCallback*> callbacks;
    juce::ChangeListener* changeListener = nullptr;

private:
    EngineCallLog& log;
};

class RecordingEngineParts : public EngineParts
{
public:
    explicit RecordingEngineParts(EngineCallLog& log);

    EngineDeviceHandler& deviceHandler() override { return devices; }
    std::unique_ptr<EngineRecorder> createRecorder() override;
    std::unique_ptr<EngineSynthesiser> createSynthesiser(EngineRecorder& recorder) override;
    std::unique_ptr<EngineDrumKitConfigurator> createDrumKitConfigurator() override;
    std::unique_ptr<EngineSampleLoader> createSampleLoader(EngineSynthesiser& synthesiser) override;
    std::unique_ptr<EngineSongPlayer> createSongPlayer(EngineSynthesiser& synthesiser) override;
    std::unique_ptr<EngineMidiFileLoader> createMidiFileLoader() override;
    std::unique_ptr<EngineAudioOutput> createAudioOutput() override;

    // Declared ahead of devices, so the reference is bound before the handler is built.
    EngineCallLog& log;
    RecordingDeviceHandler devices;
    // Set once the facade created them; owned by the facade.
    RecordingAudioOutput* audioOutput = nullptr;
    // The listeners are the facade's own objects, so these pointers are valid only as long as the
    // facade lives.
    SynthesiserListener* synthesiserListener = nullptr;
    SongPlayerListener* songPlayerListener = nullptr;
    MidiFileLoaderListener* midiFileLoaderListener = nullptr;
    // Three separate objects, so that their addresses tell the callbacks apart. They live in this
    // factory, which therefore has to outlive the facade that registers them.
    SilentCallback synthesiserCallback;
    SilentCallback vocalTrackCallback;
    SilentCallback instrumentalTrackCallback;
    juce::String recordingPath = "/home/user/Documents/Recording 1.wav";
};
