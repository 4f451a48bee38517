/*
 * Turns the engine's device reports into a list of pending firmware images and feeds the next one
 * to the engine. Reports fill the device slots; once a relay is among them, a report starts an
 * update check, whose answer is compared with the installed versions. What differs is written to
 * the settings store, and that store, not a member, decides which image comes next. A session
 * validation then reads the token, downloads an image and starts the transfer under the first
 * pending kind. The network steps are coroutines, so slots, settings and the model itself can
 * change while one is suspended.
 */
#include "FirmwareModel.h"

#include "DrumKitTarget.h"
#include "SharedModels.h"
#include "models/responses/ErrorResponse.h"
#include "services/TambrixInteropSender.h"
#include "services/api/services/FirmwareApiService.h"
#include "utils/Scheduler.h"
#include "utils/SecureStore.h"
#include "utils/SettingsStore.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

Q_LOGGING_CATEGORY(firmwareModelLog, "tambrix.firmware")

namespace {

using namespace std::chrono_literals;

const QString releaseNotesKey = QStringLiteral("release_notes");
const QString tokenKey = QStringLiteral("firmware_token");

// The order in which pending images are installed.
constexpr std::array installOrder { FirmwareType::relayApp, FirmwareType::relayBoot, FirmwareType::relaySoftDevice,
    FirmwareType::sensorApp, FirmwareType::sensorBoot };
// The order in which an update check writes the pending versions.
constexpr std::array writeOrder { FirmwareType::sensorApp, FirmwareType::sensorBoot, FirmwareType::relayApp,
    FirmwareType::relayBoot, FirmwareType::relaySoftDevice };

// Versions are shown in hexadecimal, so an installed 52 reads "34"; an unknown one reads "?".
QString versionText(std::optional<qint64> version)
{
    return version ? QString::number(*version, 16) : QStringLiteral("?");
}

// The reference points into the answer and is valid as long as the answer lives. The static empty
// value gives the remaining kinds something to refer to.
const std::optional<FirmwareImageInfo>& offered(const FirmwareUpdateResponse& answer, FirmwareType type)
{
    static const std::optional<FirmwareImageInfo> none;
    switch (type)
    {
    case FirmwareType::sensorApp: return answer.sensorApp;
    case FirmwareType::sensorBoot: return answer.sensorBoot;
    case FirmwareType::relayApp: return answer.relayApp;
    case FirmwareType::relayBoot: return answer.relayBoot;
    case FirmwareType::relaySoftDevice: return answer.softDevice;
    default: return none;
    }
}

} // namespace

FirmwareModel::FirmwareModel() : FirmwareModel(Services {}) {}

// The parameter hides the member of the same name and has been moved from, so the body reaches the
// member through this->.
FirmwareModel::FirmwareModel(Services services) : services(std::move(services))
{
    resetFota();
    // Listeners hear once that the reset has taken effect, after whoever built the model has connected.
    this->services.devices.schedulerToUse().schedule(0ms, this, [this] { emit changed(); });
}

QCoro::Task<> FirmwareModel::onDeviceInformation(const std::array<qint64, 10>& values)
{
    // A report is dropped unless its role is known, its slot lies in 0 to 4 and its id fits 32
    // unsigned bits. The slot check also guards the array index further down.
    const std::optional<Korvanta2SensorType> role = korvanta2SensorTypeOf(values[0]);
    const qint64 slot = values[8];
    if (!role || slot < 0 || slot >= slotCount || values[1] < 0 || values[1] > 0xFFFFFFFFLL)
    {
        qCInfo(firmwareModelLog) << "A device report out of range was dropped";
        co_return;
    }
    // Slot 0 opens a new round of reports. Emptying the slots here lets devices that are absent
    // from the new round disappear.
    if (slot == 0)
        deviceSlots.fill(std::nullopt);
    Korvanta2Device device;
    device.type = *role;
    device.id = values[1];
    device.appVersion = values[2];
    device.bootVersion = values[3];
    device.softDevVersion = values[4];
    device.charging = values[5] == 1;
    device.battery = values[6];
    device.order = values[9];
    deviceSlots[static_cast<size_t>(slot)] = device;
    qCDebug(firmwareModelLog) << "device" << device.toString();

    // The update request is built around the relay, so a report that comes before the relay's just
    // fills its slot.
    if (!relay())
        co_return;
    // Copied before the await: values refers to the caller's array, which may be gone when the
    // coroutine resumes.
    const qint64 reportCount = values[7];
    // The model may be destroyed during the await. The guarded pointer is then null, and no member
    // may be touched after that.
    QPointer<FirmwareModel> self(this);
    co_await checkForUpdates();
    if (!self)
        co_return;
    // Counted after the check has returned, so slots filled in the meantime are included. With a
    // reported count of 3, a relay and two sticks complete the round.
    const auto filled = std::count_if(deviceSlots.begin(), deviceSlots.end(), [](const auto& entry) { return entry.has_value(); });
    if (reportCount == filled)
        applyReportEnd();
}

QCoro::Task<> FirmwareModel::checkForUpdates()
{
    // Requires a relay in the slots, which the caller has just tested. The task runs straight up
    // to its first suspension, so nothing can empty the slots in between.
    const Korvanta2Device relayDevice = *relay();
    FirmwareUpdateRequest request;
    request.relay = relayDevice.toRelayDevice();
    const auto sensorOf = [](const std::optional<Korvanta2Device>& device) -> std::optional<SensorDevice> {
        return device ? std::optional(device->toSensorDevice()) : std::nullopt;
    };
    request.rightPedal = sensorOf(rightPedal());
    request.leftPedal = sensorOf(leftPedal());
    request.stickA = sensorOf(stickA());
    request.stickB = sensorOf(stickB());

    QPointer<FirmwareModel> self(this);
    std::optional<FirmwareUpdateResponse> answer;
    try
    {
        // One co_await per statement: g++ 12 mishandles co_await inside a conditional expression.
        if (services.checkUpdates)
            answer = co_await services.checkUpdates(std::move(request));
        else
            answer = co_await FirmwareApiService::getFirmwareUpdates(std::move(request));
    }
    catch (const std::exception& error)
    {
        // Not shown: the check runs again at the next report.
        qCInfo(firmwareModelLog) << "The firmware update check failed:" << error.what();
    }
    // A failed check leaves the answer empty, and the pending versions stay as they were.
    if (self && answer)
        storeCheck(*answer);
}

void FirmwareModel::storeCheck(const FirmwareUpdateResponse& answer)
{
    // Looked up again because a new round or a reset may have emptied the slots while the request
    // was under way.
    const std::optional<Korvanta2Device> relayDevice = relay();
    if (!relayDevice)
        return;
    // The order matters: the serials are stored by these indices further down.
    const std::array<std::optional<Korvanta2Device>, 4> sensors { leftPedal(), rightPedal(), stickA(), stickB() };
    // One sensor with another version is enough to make the shared sensor image pending; empty
    // slots are passed over.
    const auto anySensorDiffers = [&sensors](const std::optional<FirmwareImageInfo>& image, Field field) {
        return image && std::any_of(sensors.begin(), sensors.end(), [&](const auto& sensor) {
            return sensor && (field == Field::app ? sensor->appVersion : sensor->bootVersion) != image->version;
        });
    };
    // Any difference counts, not just a higher number: with 52 installed, an offered 50 is as
    // pending as an offered 53. An image that was not offered is not pending.
    const auto differs = [](const std::optional<FirmwareImageInfo>& image, qint64 installed) {
        return image && installed != image->version;
    };
    const std::map<FirmwareType, bool> pending {
        { FirmwareType::relayApp, differs(answer.relayApp, relayDevice->appVersion) },
        { FirmwareType::relayBoot, differs(answer.relayBoot, relayDevice->bootVersion) },
        { FirmwareType::relaySoftDevice, differs(answer.softDevice, relayDevice->softDevVersion) },
        { FirmwareType::sensorApp, anySensorDiffers(answer.sensorApp, Field::app) },
        { FirmwareType::sensorBoot, anySensorDiffers(answer.sensorBoot, Field::boot) },
    };

    SettingsStore& settings = services.devices.settingsStore();
    const auto serialOf = [](const std::optional<Korvanta2Device>& device) {
        return device ? device->serialText() : QString();
    };
    // A device that is missing from the slots overwrites its earlier serial with an empty text.
    settings.setString(QStringLiteral("leftPedal"), serialOf(sensors[0]));
    settings.setString(QStringLiteral("rightPedal"), serialOf(sensors[1]));
    settings.setString(QStringLiteral("stickA"), serialOf(sensors[2]));
    settings.setString(QStringLiteral("stickB"), serialOf(sensors[3]));
    settings.setString(QStringLiteral("relay"), relayDevice->serialText());
    // A kind can be pending only if its image was offered, so reading the version here needs no
    // further test.
    for (FirmwareType type : writeOrder)
        if (pending.at(type))
            settings.setInt(*firmwarePendingKey(type), offered(answer, type)->version);

    // Must follow the writes above, because the next kind is read back from the settings. It may
    // stem from an earlier check and have no image in this answer, hence the test of the offer.
    const std::optional<FirmwareType> next = nextUpdateType();
    if (next && *next != FirmwareType::relaySoftDevice && offered(answer, *next))
        settings.setString(releaseNotesKey, offered(answer, *next)->releaseNotes);

    // A pending soft device does not raise this flag by itself, though nextUpdateType() does
    // return it.
    isUpdateAvailable = pending.at(FirmwareType::relayApp) || pending.at(FirmwareType::relayBoot)
        || pending.at(FirmwareType::sensorApp) || pending.at(FirmwareType::sensorBoot);
}

void FirmwareModel::applyReportEnd()
{
    // The stored haptics and pedal settings reach the sensors once the whole system has reported.
    if (DrumKitTarget* drumKit = SharedModels::find<DrumKitTarget>())
    {
        drumKit->initKorvantaHapticsSettings();
        QPointer<DrumKitTarget> kit(drumKit);
        // The pedal settings follow the haptics after 49 ms, and listeners are notified after
        // both. The drum kit may disappear in that time, so it is held by a guarded pointer.
        services.devices.schedulerToUse().schedule(49ms, this, [this, kit] {
            if (kit)
                kit->initKorvantaPedalSettings();
            emit changed();
        });
        // The scheduled call notifies on this path; going on would notify twice.
        return;
    }
    emit changed();
}

QCoro::Task<> FirmwareModel::onSessionValidation(const QByteArray& data)
{
    emit changed();
    QPointer<FirmwareModel> self(this);
    SecureStore& secrets = services.secrets != nullptr ? *services.secrets : SecureStore::instance();
    const std::optional<QString> token = co_await secrets.read(tokenKey);
    // Without a stored token there is nothing to authorise a download, and the validation is
    // dropped.
    if (!self || !token)
        co_return;
    co_await download(*token, data);
}

// The token and the data are taken by value so that they live in the coroutine for the whole
// download.
QCoro::Task<> FirmwareModel::download(QString token, QByteArray validation)
{
    QPointer<FirmwareModel> self(this);
    FirmwareRequest request;
    request.token = std::move(token);
    request.validation = std::move(validation);
    // The fraction is ignored; progress just triggers a notification, and does nothing once the
    // model is gone.
    auto progress = [self](double) {
        if (self)
            emit self->changed();
    };
    QByteArray image;
    try
    {
        if (services.download)
            image = co_await services.download(std::move(request), progress);
        else
            image = co_await FirmwareApiService::downloadFirmware(std::move(request), progress);
    }
    catch (const ErrorResponse& error)
    {
        if (self)
            recordDownloadError(error.message());
        co_return;
    }
    catch (const std::exception& error)
    {
        qCInfo(firmwareModelLog) << "The firmware download ended:" << error.what();
        co_return;
    }
    if (!self || image.isEmpty())
        co_return;
    // The kind is chosen after the download, by install order: with relay boot and sensor
    // application both pending, the image is sent as relay boot.
    const std::optional<FirmwareType> type = nextUpdateType();
    if (!type)
        co_return;
    const std::optional<qint64> version = getUpdateVersion(*type);
    if (!version)
        co_return;
    emit changed();
    services.devices.engine().startFota(image, static_cast<int>(*type), static_cast<int>(*version));
}

void FirmwareModel::recordDownloadError(const QString& message)
{
    if (message == ErrorResponse::networkIssueCode)
        lastErrorType = UpdateErrorType::serverOffline;
    else
    {
        lastErrorType = UpdateErrorType::requestSupport;
        lastErrorCode = 1;
    }
    AnalyticsParameters parameters { { QStringLiteral("error_type"), updateErrorTypeName(*lastErrorType) } };
    if (lastErrorCode)
        parameters.add(QStringLiteral("error_code"), *lastErrorCode);
    services.devices.log(QStringLiteral("update_errors"), parameters);
    emit changed();
    // Drops the pending versions but keeps the devices, so their versions can still be shown after
    // the error.
    resetFota(false);
}

void FirmwareModel::fotaResult(int resultCode)
{
    // 0: installed; 1: that version was already present. Anything else is a failed transfer.
    if (resultCode == 0 || resultCode == 1)
        services.devices.log(QStringLiteral("update_finished"), {});
    else
        services.devices.log(QStringLiteral("update_errors"), { { QStringLiteral("error_code"), resultCode } });
    emit changed();
}

void FirmwareModel::resetFota(bool includingDevices)
{
    SettingsStore& settings = services.devices.settingsStore();
    // The install order serves here as the list of all kinds that have a pending key; the sequence
    // itself does not matter.
    for (FirmwareType type : installOrder)
        settings.remove(*firmwarePendingKey(type));
    settings.remove(releaseNotesKey);
    isUpdateAvailable = false;
    if (includingDevices)
        deviceSlots.fill(std::nullopt);
    services.devices.schedulerToUse().schedule(5s, this, [this] { services.devices.engine().updateDeviceInformation(); });
}

std::optional<Korvanta2Device> FirmwareModel::firstOf(Korvanta2SensorType type) const
{
    // If two slots hold the same role, the lower slot wins.
    for (const auto& slot : deviceSlots)
        if (slot && slot->type == type)
            return slot;
    return std::nullopt;
}

std::optional<qint64> FirmwareModel::smallest(Field field, bool relays) const
{
    std::optional<qint64> least;
    for (const auto& slot : deviceSlots)
    {
        // Skips empty slots and devices on the wrong side of the relay and sensor divide. Sensors
        // with versions 54 and 52 give 52, so the one furthest behind is reported.
        if (!slot || (slot->type == Korvanta2SensorType::roleRelay) != relays)
            continue;
        const qint64 version = field == Field::app ? slot->appVersion : slot->bootVersion;
        least = least ? std::min(*least, version) : version;
    }
    return least;
}

std::optional<qint64> FirmwareModel::relayAppVersionInt() const { return smallest(Field::app, true); }
QString FirmwareModel::relayAppVersion() const { return versionText(smallest(Field::app, true)); }
QString FirmwareModel::relayBootVersion() const { return versionText(smallest(Field::boot, true)); }
QString FirmwareModel::sensorAppVersion() const { return versionText(smallest(Field::app, false)); }
QString FirmwareModel::sensorBootVersion() const { return versionText(smallest(Field::boot, false)); }

std::optional<FirmwareType> FirmwareModel::nextUpdateType() const
{
    const SettingsStore& settings = services.devices.settingsStore();
    // A stored key marks a kind as pending whatever its value, so a version of 0 counts too.
    for (FirmwareType type : installOrder)
        if (settings.getInt(*firmwarePendingKey(type)))
            return type;
    return std::nullopt;
}

std::optional<qint64> FirmwareModel::getUpdateVersion(FirmwareType type) const
{
    const std::optional<QString> key = firmwarePendingKey(type);
    return key ? services.devices.settingsStore().getInt(*key) : std::nullopt;
}
