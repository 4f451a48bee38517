/*
 * Keeps volume and mute flag apart for each channel and derives the engine's gain from both at the
 * moment of sending. A change goes to memory first, then to the engine, the settings and the
 * listeners. Construction only sets provisional levels; loadStoredLevels replaces them once the
 * event loop runs, so the levels are not the user's until the first changed signal from there.
 */
#include "VolumeModel.h"

#include "services/TambrixInteropSender.h"
#include "services/analytics/AnalyticsSink.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"

#include <QMetaObject>

#include <chrono>
#include <cmath>

using namespace std::chrono_literals;

namespace {

constexpr std::array allChannels { VolumeType::vocalTrack, VolumeType::instrumentalTrack, VolumeType::metronome,
    VolumeType::drums, VolumeType::drumsPlayback };

} // namespace

VolumeModel::VolumeModel(Dependencies dependencies)
    : settings(dependencies.settings != nullptr ? *dependencies.settings : SettingsStore::instance())
    , sender(dependencies.sender)
    , scheduler(dependencies.scheduler != nullptr ? *dependencies.scheduler : Scheduler::shared())
{
    // The arrays have no initial values, so every channel must be set before anything can read a
    // level. The playback channel also gets 0.5 here, and its own default of 0.25 only when the
    // stored levels are loaded.
    for (const VolumeType channel : allChannels)
    {
        channelVolume(channel) = 0.5;
        channelMuted(channel) = channel == VolumeType::drumsPlayback;
    }
    // Queued, so the owner can connect to changed after construction and still hear of the loaded
    // levels. Qt drops the call if the model is destroyed first.
    QMetaObject::invokeMethod(this, &VolumeModel::loadStoredLevels, Qt::QueuedConnection);
}

// A volume of 0.25 gives 0.5 and 1.0 gives 2.0. Muting does not touch the volume, so unmuting
// returns to the old level.
double VolumeModel::gain(VolumeType channel) const { return muted(channel) ? 0.0 : volume(channel) * 2; }

void VolumeModel::muteVolume(VolumeType channel, bool mute)
{
    // Must come before sendGain, which reads the flag back through gain.
    channelMuted(channel) = mute;
    sendGain(channel);
    settings.setBool(mutedKey(channel), mute);
    emit changed();
}

void VolumeModel::updateVolume(VolumeType channel, double value)
{
    channelVolume(channel) = value;
    sendGain(channel);
    // Logged on every call, even when the value stays the same; the event has no parameters, so
    // the level itself is not reported.
    AnalyticsSink::shared().logEvent(volumeChangedEvent(channel), {});
    settings.setDouble(volumeKey(channel), value);
    emit changed();
}

void VolumeModel::updateAllVolumes()
{
    for (const VolumeType channel : { VolumeType::metronome, VolumeType::drums, VolumeType::drumsPlayback,
             VolumeType::instrumentalTrack, VolumeType::vocalTrack })
        sendGain(channel);
}

void VolumeModel::toggleMetronomeSilently()
{
    // The stored flag keeps its old value, so the next start of the application returns to it.
    channelMuted(VolumeType::metronome) = !channelMuted(VolumeType::metronome);
    sendGain(VolumeType::metronome);
}

// These names are where the users' levels are stored; a changed name would make saved levels read
// as missing and fall back to the defaults.
QString VolumeModel::volumeKey(VolumeType channel)
{
    switch (channel)
    {
    case VolumeType::vocalTrack: return QStringLiteral("vocalsVolume");
    case VolumeType::instrumentalTrack: return QStringLiteral("instrumentalsVolume");
    case VolumeType::metronome: return QStringLiteral("metronomeVolume");
    case VolumeType::drums: return QStringLiteral("drumsVolume");
    // Leaves the switch for the return below, so the function returns a value on every path
    // without a default case.
    case VolumeType::drumsPlayback: break;
    }
    return QStringLiteral("drumsPlaybackVolume");
}

QString VolumeModel::mutedKey(VolumeType channel)
{
    switch (channel)
    {
    case VolumeType::vocalTrack: return QStringLiteral("vocalsMuted");
    case VolumeType::instrumentalTrack: return QStringLiteral("instrumentalsMuted");
    case VolumeType::metronome: return QStringLiteral("metronomeMuted");
    case VolumeType::drums: return QStringLiteral("drumsMuted");
    case VolumeType::drumsPlayback: break;
    }
    return QStringLiteral("drumsPlaybackMuted");
}

double VolumeModel::defaultVolume(VolumeType channel) { return channel == VolumeType::drumsPlayback ? 0.25 : 0.5; }

// Matches the flag the constructor sets, so with nothing stored the loading changes no mute state.
bool VolumeModel::defaultMuted(VolumeType channel) { return channel == VolumeType::drumsPlayback; }

QString VolumeModel::volumeChangedEvent(VolumeType channel)
{
    switch (channel)
    {
    case VolumeType::vocalTrack: return QStringLiteral("vocal_volume_changed");
    case VolumeType::instrumentalTrack: return QStringLiteral("instrumental_volume_changed");
    case VolumeType::metronome: return QStringLiteral("metronome_volume_changed");
    case VolumeType::drums: return QStringLiteral("drum_volume_changed");
    case VolumeType::drumsPlayback: break;
    }
    return QStringLiteral("drum_playback_volume_changed");
}

void VolumeModel::loadStoredLevels()
{
    for (const VolumeType channel : allChannels)
    {
        // A value of another type, a negative or a non-finite volume reads as the default; above 0.5 is kept.
        const std::optional<double> stored = settings.getDouble(volumeKey(channel));
        // A stored 0.8 is kept and plays at 1.6, and 0 is a valid silent level; -0.2 or a missing
        // value becomes 0.5, or 0.25 for playback.
        channelVolume(channel) = stored && std::isfinite(*stored) && *stored >= 0 ? *stored : defaultVolume(channel);
        channelMuted(channel) = settings.getBool(mutedKey(channel)).value_or(defaultMuted(channel));
    }
    updateAllVolumes();
    // The gains are worked out when the timer fires, so a change made during that second is sent,
    // not overwritten with the loaded level.
    scheduler.schedule(1s, this, [this] { updateAllVolumes(); });
    emit changed();
}

// The sender is asked for at each use, and the engine gets the finished gain, never the mute flag.
void VolumeModel::sendGain(VolumeType channel) { sender().setVolume(volumeChannel(channel), gain(channel)); }
