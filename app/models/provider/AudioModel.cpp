/*
 * Reconciles what the engine reports about audio output with what the user chose earlier, and
 * silences or restores the application's drums around an electronic kit. A report first sets the
 * current device or buffer size; a differing stored choice is then selected again if it is
 * offered, or forgotten if it is not. Selecting either half stores it and sends the pair to the
 * engine once both halves are known. The kit preference decides whether connecting a kit mutes the
 * mixer's drums, and the volume saved beforehand is what disconnecting puts back.
 */
#include "AudioModel.h"

#include "VolumeModel.h"
#include "services/TambrixInteropSender.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "widgets/TambrixNotification.h"

#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

using namespace std::chrono_literals;

AudioModel::AudioModel(Dependencies dependencies)
    : settings(dependencies.settings != nullptr ? *dependencies.settings : SettingsStore::instance())
    , sender(dependencies.sender)
    , showSettingsChangedBanner(std::move(dependencies.showSettingsChangedBanner))
{
    Scheduler& scheduler = dependencies.scheduler != nullptr ? *dependencies.scheduler : Scheduler::shared();
    // Queued to run from the event loop after construction; until then the getters return the
    // defaults set in the class.
    QMetaObject::invokeMethod(this, &AudioModel::loadStoredSettings, Qt::QueuedConnection);
    // The one request of the process: the engine reports its devices, then its buffer sizes.
    scheduler.schedule(1s, this, [this] { sender().requestAudioSettings(); });
}

void AudioModel::updateAudioDevices(const QStringList& devices)
{
    if (devices.isEmpty())
        return;
    outputDevice = devices.front();
    const std::optional<QString> stored = settings.getString(outputDeviceKey);
    // The first entry is the current device and is skipped; it is offered only if the report names
    // it again. A report of A, A, B, B makes A current and offers A and B.
    QStringList offered;
    for (qsizetype i = 1; i < devices.size(); ++i)
        if (!offered.contains(devices[i]))
            offered << devices[i];

    // The kit's device takes precedence: the general stored choice is considered only when no kit
    // device is set or the kit's device is already current.
    if (kitOutputDevice && *kitOutputDevice != *outputDevice)
    {
        if (offered.contains(*kitOutputDevice))
            selectAudioOutputDevice(*kitOutputDevice);
        else
            settings.remove(outputDevicePreferenceKey);
    }
    else if (stored && *stored != *outputDevice)
    {
        if (offered.contains(*stored))
            selectAudioOutputDevice(*stored);
        else
            settings.remove(outputDeviceKey);
    }
    offeredDevices = offered;
    emit changed();
}

void AudioModel::selectAudioOutputDevice(const QString& name)
{
    outputDevice = name;
    const std::optional<int> size = bufferSize;
    settings.setString(outputDeviceKey, name);
    // Under any preference but the default the device is also remembered as the kit's, which is
    // what the next kit connection reads back.
    if (preference != EKitPreference::defaultSetting)
        settings.setString(outputDevicePreferenceKey, name);
    // Without a buffer size there is no complete set-up to send: the choice is kept and stored,
    // but the engine is not told and no change is signalled.
    if (!size)
        return;
    sender().selectAudioSetup(*size, name);
    emit changed();
}

void AudioModel::updateBufferSizes(const QList<int>& sizes)
{
    if (sizes.isEmpty())
        return;
    bufferSize = sizes.front();
    const QList<int> offered = sizes.mid(1);
    const std::optional<qint64> stored = settings.getInt(bufferSizeKey);
    // With a report of 512, 256, 512 and a stored 256, the size is first 512 and then 256 is
    // selected. A stored 1024 is not offered, so its key is removed and 512 stays.
    if (stored && *stored != *bufferSize)
    {
        if (offered.contains(*stored))
            selectBufferSize(static_cast<int>(*stored));
        else
            settings.remove(bufferSizeKey);
    }
    offeredBufferSizes = offered;
    emit changed();
}

void AudioModel::selectBufferSize(int size)
{
    bufferSize = size;
    const std::optional<QString> device = outputDevice;
    settings.setInt(bufferSizeKey, size);
    if (!device)
        return;
    sender().selectAudioSetup(size, *device);
    emit changed();
}

void AudioModel::selectEKitPreference(EKitPreference newPreference, VolumeModel& mixer)
{
    const bool ownSound = !silencesOwnDrums(preference);
    // The mixer's drum values are saved only when leaving a preference that does not silence them.
    // Moving between two silencing preferences keeps the earlier save, since the mixer may by then
    // hold the muted zero. This must run before the preference is overwritten below, as both
    // branches test the old one.
    if (ownSound && newPreference != preference)
    {
        savedVolume = mixer.drumsVolume();
        savedMuted = mixer.drumsMuted();
    }
    else if (silencesOwnDrums(preference) && newPreference == EKitPreference::defaultSetting)
        restoreDrums(mixer, savedVolume, savedMuted);
    preference = newPreference;
    settings.setInt(preferenceKey, static_cast<int>(newPreference));
    emit changed();
}

void AudioModel::updateLatencyDelay(int milliseconds)
{
    latency = milliseconds;
    settings.setInt(latencyKey, milliseconds);
    emit changed();
}

void AudioModel::drumKitConnected(VolumeTarget* target)
{
    // Gives null for no target as well as for a target of another class; the banner and the device
    // still apply then, and only the mixer steps are left out.
    auto* mixer = qobject_cast<VolumeModel*>(target);
    if (preference == EKitPreference::defaultSetting)
        return;
    showBanner();
    // Read before the Bluetooth return, so that preference gets its device too. Nothing is sent
    // here; the value takes effect at the next device report.
    kitOutputDevice = settings.getString(outputDevicePreferenceKey);
    if (preference == EKitPreference::defaultBluetooth || mixer == nullptr)
        return;
    mixer->updateVolume(VolumeType::drums, 0);
    mixer->muteVolume(VolumeType::drums, true);
}

void AudioModel::drumKitDisconnected(VolumeTarget* target)
{
    auto* mixer = qobject_cast<VolumeModel*>(target);
    if (preference == EKitPreference::defaultSetting)
        return;
    showBanner();
    if (preference == EKitPreference::defaultBluetooth || mixer == nullptr)
        return;
    // Puts back the values saved when the preference was chosen, or those loaded at start if none
    // have been saved since.
    restoreDrums(*mixer, savedVolume, savedMuted);
}

void AudioModel::loadStoredSettings()
{
    preference = eKitPreferenceFromIndex(settings.getInt(preferenceKey).value_or(0));
    const std::optional<double> drums = settings.getDouble(QStringLiteral("drumsVolume"));
    // A missing, infinite, NaN or negative volume becomes 0.5, so a later restore does not pass
    // such a value to the mixer.
    savedVolume = drums && std::isfinite(*drums) && *drums >= 0 ? *drums : 0.5;
    savedMuted = settings.getBool(QStringLiteral("drumsMuted")).value_or(false);
    const qint64 stored = settings.getInt(latencyKey).value_or(defaultLatencyDelay);
    // A stored latency of -5, or one too large for an int, becomes the default 20; 0 is accepted.
    latency = stored >= 0 && stored <= std::numeric_limits<int>::max() ? static_cast<int>(stored) : defaultLatencyDelay;
}

void AudioModel::showBanner()
{
    if (showSettingsChangedBanner)
    {
        showSettingsChangedBanner();
        return;
    }
    Navigator* column = NavigatorKeys::leftNavigator();
    // Without a tab column there is nowhere to show the banner, so it is dropped, not postponed.
    if (column == nullptr)
        return;
    TambrixNotification::show(
        column, LocalizationHelperStateless::localizations(column).audioSettingsChanged(), QString(), [] {});
}

void AudioModel::restoreDrums(VolumeModel& mixer, double volume, bool muted)
{
    mixer.updateVolume(VolumeType::drums, volume);
    mixer.muteVolume(VolumeType::drums, muted);
}
