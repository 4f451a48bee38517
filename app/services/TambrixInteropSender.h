#pragma once

#include "InteropSenderItem.h"

#include "MethodChannel.h"
#include "utils/LifeGuard.h"

#include <QByteArray>
#include <QString>
#include <QCoro/QCoroTask>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class SettingsStore;

// Every call of the application into the engine and out to the host window goes through this one sender.
// Engine calls made before the engine reports "setupComplete" are held and replayed in the order they
// were made; method-channel calls go out at once and are never held.
//
// Texts and bytes reach the engine as heap copies (malloc) that the application never touches again: the
// engine frees each one after its last reader.
class TambrixInteropSender
{
public:
    // Finds an export by name in the running process; null when there is none.
    using SymbolLookup = std::function<void*(const char* name)>;
    // The instrument list JSON of the selected sample library.
    using InstrumentListSource = std::function<QCoro::Task<QString>()>;

    static constexpr const char* channelName = "com.tambrix";

    explicit TambrixInteropSender(tambrix::BinaryMessenger& messenger);

    tambrix::MethodChannel& methodChannel() { return channel; }

    // Binds every member once, in declared order. A missing export is logged and its calls do nothing.
    void initializeLookupFunctions(const SymbolLookup& lookup);
    bool isBound(InteropSenderItem item) const { return boundFunctions.count(item) != 0; }

    // The first requests: sensors when a device was ever connected, then the selected library's sounds.
    QCoro::Task<> setupLibrary(SettingsStore& settings, InstrumentListSource instrumentList);

    // "setupComplete" arrived: the held calls run in the order they were made, later ones go straight on.
    void setupCompleted();
    bool initialized() const { return isInitialized; }
    size_t pendingCallCount() const { return pendingCalls.size(); }

    // Engine operations.
    void requestSensors();
    void performHandshake();
    void setSensorPlacement(bool foot, const QString& deviceAddress);
    void setupDrumKit(const QString& json);
    void setupDrumKitWithDevice(const QString& json, const QString& deviceAddress);
    void startBluetoothDiscovery();
    void stopBluetoothDiscovery();
    void prepareRecording();
    void startRecording();
    void stopRecording();
    void playNote(int note);
    void loadInstruments(const QString& json);
    void sendDrumKitAssignment(const QString& json);
    void sendMidiFile(const QByteArray& file);
    // No vocal track: a buffer of length 0 goes out first.
    void sendMusicFiles(const std::optional<QByteArray>& vocal, const QByteArray& instrumental, bool tutorial);
    void playSong();
    void pauseSong();
    void stopSong();
    void setSongPosition(double seconds);
    void setPlaybackSpeed(double ratio);
    void setSongSection(double start, double duration);
    void setVolume(int channel, double volume);
    void sendAssignmentStarted(int note);
    void sendAssignmentStopped();
    void updateDeviceInformation();
    void startFota(const QByteArray& image, int firmwareType, int version);
    void connectToRawBLE();
    void setPedalPlayingStyle(bool heelUp, int a, int b, int c);
    void setHaptics(int strength);
    void setAlgorithm(int algorithm);
    void setPedalDrumkitRole(int role, int pedal);
    // Pad number, four MIDI notes, left x, y, z, right x, y, z, radius, flags; then enabled.
    void setDrumKitPad(const std::array<int, 13>& zone, bool enabled);
    void selectAudioSetup(int bufferSize, const QString& outputDeviceName);
    void requestAudioSettings();

    // Method-channel operations: each completes with the host's reply (an error or "not implemented" when
    // the host has no answer).
    QCoro::Task<tambrix::MethodReply> startPracticeMode();
    QCoro::Task<tambrix::MethodReply> startPerformanceMode();
    QCoro::Task<tambrix::MethodReply> pausedSong();
    QCoro::Task<tambrix::MethodReply> resumedSong();
    QCoro::Task<tambrix::MethodReply> stopPlayingSong();
    QCoro::Task<tambrix::MethodReply> openMacMidiWindow();
    QCoro::Task<tambrix::MethodReply> toggleFingerDrummingOnPlatform(bool enabled);
    // The menu bar's titles in the shown language, by item name (see MenuBarTitles).
    QCoro::Task<tambrix::MethodReply> setMenuTitles(tambrix::EncodableMap titles);
    // The headers are a JSON object of names and values; a success carries the bytes, or null.
    QCoro::Task<tambrix::MethodReply> downloadBinaryFileOnPlatform(const QString& url, const QString& headersJson);
    // Does not wait for the reply; an error reply is logged.
    void recordingStopped(const QString& audioUrl, const QString& videoUrl, int orientation);
    QCoro::Task<tambrix::MethodReply> saveFile(const QString& path);
    QCoro::Task<tambrix::MethodReply> requestAndroidPermissions();
    QCoro::Task<tambrix::MethodReply> openAndroidSettingsScreen();
    // True without asking the host.
    QCoro::Task<bool> isBluetoothPermissionGranted();

private:
    template <InteropSenderItem Item> auto bound() const;
    // The call rule: held until the engine is set up, then the bound function with native arguments.
    template <InteropSenderItem Item, typename... Args> void callEngine(const Args&... args);
    QCoro::Task<tambrix::MethodReply> invokeHost(std::string method, tambrix::EncodableValue arguments = {});

    tambrix::MethodChannel channel;
    bool isInitialized = false;
    std::map<InteropSenderItem, void*> boundFunctions;
    std::deque<std::function<void()>> pendingCalls;
    // Last, so it is the first to go: a coroutine resumed while the members are destroyed finds it cleared.
    LifeGuard life;
};
