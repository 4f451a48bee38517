#pragma once

#include "VolumeTarget.h"
#include "models/enums/VolumeType.h"
#include "services/EngineSender.h"

#include <QObject>
#include <QString>

#include <array>

class Scheduler;
class SettingsStore;
class TambrixInteropSender;

// The application's mixer: a volume and a mute flag per channel, kept in the settings store and sent to the
// engine as linear gains (0 when muted, volume × 2 otherwise, so the default 0.5 plays at 1.0). The stored
// values are read on the event loop's next turn; the five gains then go to the engine, and again 1 s later.
class VolumeModel : public VolumeTarget
{
    Q_OBJECT

public:
    struct Dependencies
    {
        SettingsStore* settings = nullptr;      // none: the process's store
        TambrixInteropSender* sender = nullptr; // none: the process bridge's
        Scheduler* scheduler = nullptr;         // none: the process's
    };

    explicit VolumeModel(Dependencies dependencies);
    VolumeModel() : VolumeModel(Dependencies {}) {}

    double volume(VolumeType channel) const { return channelVolume(channel); }
    bool muted(VolumeType channel) const { return channelMuted(channel); }

    double vocalsVolume() const { return volume(VolumeType::vocalTrack); }
    double instrumentalsVolume() const { return volume(VolumeType::instrumentalTrack); }
    double metronomeVolume() const { return volume(VolumeType::metronome); }
    double drumsVolume() const { return volume(VolumeType::drums); }
    double drumsPlaybackVolume() const { return volume(VolumeType::drumsPlayback); }
    bool vocalsMuted() const { return muted(VolumeType::vocalTrack); }
    bool instrumentalsMuted() const { return muted(VolumeType::instrumentalTrack); }
    bool metronomeMuted() const override { return muted(VolumeType::metronome); }
    bool drumsMuted() const { return muted(VolumeType::drums); }
    bool drumsPlaybackMuted() const { return muted(VolumeType::drumsPlayback); }

    // The gain the engine gets for the channel now.
    double gain(VolumeType channel) const;

    void muteVolume(VolumeType channel, bool mute);
    void muteMetronome(bool mute) override { muteVolume(VolumeType::metronome, mute); }
    // Keeps the mute flag: a muted channel stays silent at its new volume.
    void updateVolume(VolumeType channel, double value);
    // The five gains, metronome first: 2, 3, 4, 1, 0. Stores nothing, does not notify.
    void updateAllVolumes();
    // Flips the metronome's flag in memory only and sends its gain: neither stored nor announced (the menu's
    // "toggle metronome").
    void toggleMetronomeSilently();

    static QString volumeKey(VolumeType channel);
    static QString mutedKey(VolumeType channel);
    static double defaultVolume(VolumeType channel);
    static bool defaultMuted(VolumeType channel);
    static QString volumeChangedEvent(VolumeType channel);

private:
    void loadStoredLevels();
    void sendGain(VolumeType channel);
    double& channelVolume(VolumeType channel) { return volumes[static_cast<size_t>(channel)]; }
    double channelVolume(VolumeType channel) const { return volumes[static_cast<size_t>(channel)]; }
    bool& channelMuted(VolumeType channel) { return mutes[static_cast<size_t>(channel)]; }
    bool channelMuted(VolumeType channel) const { return mutes[static_cast<size_t>(channel)]; }

    SettingsStore& settings;
    EngineSender sender;
    Scheduler& scheduler;
    std::array<double, volumeTypeCount> volumes;
    std::array<bool, volumeTypeCount> mutes;
};
