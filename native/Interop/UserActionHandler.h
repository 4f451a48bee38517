#pragma once

#include "EngineParts.h"
#include "HostInteropSender.h"
#include "MidiFileLoaderListener.h"
#include "SongPlayerListener.h"
#include "SynthesiserListener.h"
#include "UserActionHandlerListener.h"

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>
#include <vector>

class PadTriggerGate;

// The engine's one entry object: builds and owns every part of the engine, takes every exported call on
// the message thread, and turns what the parts report into engine messages. Also runs the device poll.
class UserActionHandler : public juce::ChangeListener,
                          private juce::Timer,
                          private MidiFileLoaderListener,
                          private SongPlayerListener,
                          public SynthesiserListener
{
public:
    // Blocks the calling (loader) thread for at least the given time.
    using Pause = std::function<void(int milliseconds)>;
    static void waitOnMillisecondCounter(int milliseconds);

    static constexpr int devicePollIntervalMs = 1000;
    static constexpr int songDataPauseMs = 50;

    // Builds the whole engine on the message thread, in a fixed order.
    UserActionHandler(EngineParts& parts, const EngineMessageTarget& target,
                      Pause pause = &UserActionHandler::waitOnMillisecondCounter);
    ~UserActionHandler() override;

    HostInteropSender& messageSender() { return *sender; }
    // The audio callback waits at a block's start for a key on its way; playNote closes it.
    void setPadTriggerGate(PadTriggerGate* gate);

    // Operations of the exported calls, all on the message thread.
    void stopRequestingDevices();
    void requestSensors();
    void performHandshake();
    void setupDrumKit(const juce::String& json, const juce::String& deviceAddress = {});
    void loadMidiFile(EngineBuffer file);
    void loadMusicFiles(EngineBuffer vocal, EngineBuffer instrumental, bool tutorial);
    void playSong();
    void pauseSong();
    void stopSongWithFadeOut(int length);
    void startTutorialCrossFade();
    void stopSong();
    void sendAssignmentStarted(int note);
    void sendAssignmentStopped();
    void sendDrumKitAssignment(const juce::String& json);
    void setSongPosition(double seconds);
    void setSongSection(double start, double duration);
    void setVolume(int kind, double gain);
    void setPlaybackSpeed(double ratio);
    void setSensorPlacement(bool foot, const juce::String& deviceAddress);
    void prepareRecording();
    void startRecording();
    void sendMessage(const uint8_t* bytes, int length);
    void stopRecording();
    void playNote(int note);
    void connectToRawBLE();
    void setPedalPlayingStyle(bool heelUp, int a, int b, int c);
    void setHaptics(int strength);
    void setPedalDrumkitRole(int role, int pedal);
    void setAlgorithm(int algorithm);
    void setDrumKitPad(const EngineDeviceHandler::PadZone& zone);
    void loadInstruments(const juce::String& json);
    void updateDeviceInformation();
    void sendSessionRequest(EngineBuffer session);
    void startFota(EngineBuffer image, int type, int version);
    void selectAudioSetup(int bufferSize, const juce::String& outputDeviceName);
    void requestAudioSettings();
    void applicationMoveToBackground();
    void applicationMoveToForeground();

    // One tick of the device poll; the timer runs it every second once requestSensors started it.
    void pollDevices();
    bool isPollingDevices() const { return isTimerRunning(); }

    // The electronic-kit assignments of a JSON array text; anything else yields none.
    static std::vector<EngineSynthesiser::KitPartAssignment> parseKitPartAssignments(const juce::String& json);

    // juce::ChangeListener: the audio device set-up changed.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    // SynthesiserListener
    void handleDrumkitLoaded(double progress) override;
    void handleAvailableMidiDevicesUpdated(EngineDeviceList devices) override;
    void handleDevicesEmpty() override;
    void handleHoverStateChanged(EngineDevice* device, int a, int b) override;
    void handleNoteOn(const juce::String& deviceAddress, int channel, int note, float velocity,
                      double time) override;
    void handleControllerMessage(const juce::String& deviceName, int channel, int controller, int value,
                                 double time) override;
    void handleLogMessage(const juce::String& message) override;
    void handleSampleRateUpdate(double sampleRate) override;

    // The loader's and player's reports, public so the parts' adapters and tests can reach them.
    MidiFileLoaderListener& midiFileLoaderListener() { return *this; }
    SongPlayerListener& songPlayerListener() { return *this; }

private:
    void timerCallback() override;

    void startSendingMidi() override;
    void sentAllMidi() override;
    void addMidiData(int index, double start, double duration, int note, int velocity) override;
    void addTimeSignatures(std::vector<SongTempoEvent> tempos,
                           std::vector<SongTimeSignatureEvent> timeSignatures) override;
    void sequenceLoaded(std::unique_ptr<juce::MidiMessageSequence> sequence) override;

    void musicTimeUpdated(double position, double total, double sectionStart, double sectionDuration) override;
    void processMidiMessage(const juce::MidiMessage& message) override;

    void attachSongCallbacks();
    void detachSongCallbacks();
    // Song-data listeners hear reports from the most recently added to the first.
    template <typename Report> void forEachSongDataListener(Report report);

    EngineDeviceHandler& deviceHandler;
    Pause pause;

    std::unique_ptr<EngineSynthesiser> synthesiser;
    PadTriggerGate* padTriggers = nullptr;
    std::unique_ptr<HostInteropSender> sender;
    std::unique_ptr<EngineDrumKitConfigurator> drumKitConfigurator;
    std::unique_ptr<EngineSampleLoader> sampleLoader;
    std::unique_ptr<EngineRecorder> recorder;
    std::unique_ptr<EngineSongPlayer> songPlayer;
    std::unique_ptr<EngineMidiFileLoader> midiFileLoader;
    std::unique_ptr<EngineAudioOutput> audioOutput;

    bool callbacksAttached = false;
    bool songPlaying = false;
    std::vector<UserActionHandlerListener*> songDataListeners;
    double vocalTrackGain = 1.0;
    double instrumentalTrackGain = 1.0;
    bool inBackground = false;
};
