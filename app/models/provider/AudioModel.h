#pragma once

#include "AudioTarget.h"
#include "models/enums/EKitPreference.h"
#include "services/EngineSender.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class Scheduler;
class SettingsStore;
class TambrixInteropSender;
class VolumeModel;

// The audio side of the settings: the output devices and buffer sizes the engine offers and those in use,
// the latency every run subtracts from hit times, and what happens to the application's own drum sound
// while an electronic kit is connected. The engine is told about a device or buffer choice only once the
// other half of the set-up is known.
class AudioModel : public AudioTarget
{
    Q_OBJECT

public:
    static inline const QString preferenceKey = QStringLiteral("selectedAudioPreference");
    static inline const QString latencyKey = QStringLiteral("latencyDelay");
    static inline const QString outputDeviceKey = QStringLiteral("audioOutputDevice");
    static inline const QString outputDevicePreferenceKey = QStringLiteral("audioOutputDevicePreference");
    static inline const QString bufferSizeKey = QStringLiteral("bufferSize");
    static constexpr int defaultLatencyDelay = 20;

    struct Dependencies
    {
        SettingsStore* settings = nullptr;      // none: the process's store
        TambrixInteropSender* sender = nullptr; // none: the process bridge's
        Scheduler* scheduler = nullptr;         // none: the process's
        // Shows the banner that the audio settings changed; none: on the tab column when it exists.
        std::function<void()> showSettingsChangedBanner;
    };

    explicit AudioModel(Dependencies dependencies);
    AudioModel() : AudioModel(Dependencies {}) {}

    std::optional<QString> selectedOutputDevice() const { return outputDevice; }
    std::optional<int> selectedBufferSize() const { return bufferSize; }
    const QStringList& outputDevices() const { return offeredDevices; }
    const QList<int>& bufferSizes() const { return offeredBufferSizes; }
    double savedDrumsVolume() const { return savedVolume; }
    bool savedDrumsMuted() const { return savedMuted; }
    EKitPreference selectedEKitPreference() const { return preference; }
    std::optional<QString> eKitOutputDevice() const { return kitOutputDevice; }
    int latencyDelay() const override { return latency; }

    // The engine's report: the current device first, then the offered ones.
    void updateAudioDevices(const QStringList& devices) override;
    void selectAudioOutputDevice(const QString& name);
    // The engine's report: the current size first, then the offered ones.
    void updateBufferSizes(const QList<int>& sizes) override;
    void selectBufferSize(int size);
    void selectEKitPreference(EKitPreference newPreference, VolumeModel& mixer);
    void updateLatencyDelay(int milliseconds);
    // The mixer is the shared VolumeModel, or none.
    void drumKitConnected(VolumeTarget* mixer) override;
    void drumKitDisconnected(VolumeTarget* mixer) override;

private:
    void loadStoredSettings();
    void showBanner();
    static void restoreDrums(VolumeModel& mixer, double volume, bool muted);

    SettingsStore& settings;
    EngineSender sender;
    std::function<void()> showSettingsChangedBanner;

    std::optional<QString> outputDevice;
    std::optional<int> bufferSize;
    QStringList offeredDevices;
    QList<int> offeredBufferSizes;
    double savedVolume = 0.5;
    bool savedMuted = false;
    EKitPreference preference = EKitPreference::defaultSetting;
    std::optional<QString> kitOutputDevice;
    int latency = defaultLatencyDelay;
};
