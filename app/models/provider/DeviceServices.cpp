/*
 * Sends each outside call of a model either to the replacement put into the struct or to the
 * process's shared object. The choice is made anew at each call and nothing is remembered, so a
 * field set later takes effect at once and a shared object is reached only when its field is
 * empty.
 */
#include "DeviceServices.h"

#include "models/requests/DrumKitConnectRequest.h"
#include "services/TambrixInterop.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/api/services/DrumKitApiService.h"
#include "services/database/DrumKitDatabaseService.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"
#include "utils/WakeLockHandler.h"
#include "utils/navigation/DeviceDetectedPresenter.h"

#include <QCoroTask>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(deviceServicesLog, "tambrix.devices")

namespace {

// Started and not awaited: a failed report changes nothing but a log line.
QCoro::Task<> reportDetached(DrumKitConnectRequest request)
{
    // The exception has to end here, since no caller keeps the task to receive it. The request is
    // taken by value because the caller's own may be gone before the upload finishes.
    try
    {
        co_await DrumKitApiService::connectDrumKit(std::move(request));
    }
    catch (const std::exception& error)
    {
        qCInfo(deviceServicesLog) << "The connected kit was not reported:" << error.what();
    }
}

} // namespace

TambrixInteropSender& DeviceServices::engine() const
{
    return sender ? sender() : TambrixInterop::instance().sender();
}

SettingsStore& DeviceServices::settingsStore() const
{
    return settings != nullptr ? *settings : SettingsStore::instance();
}

Scheduler& DeviceServices::schedulerToUse() const
{
    return scheduler != nullptr ? *scheduler : Scheduler::shared();
}

std::optional<QString> DeviceServices::selectedDrumKit() const
{
    // A replacement reader is called outside the try block, so its exceptions reach the caller;
    // only a failed database read is turned into no value.
    if (readSelectedDrumKit)
        return readSelectedDrumKit();
    try
    {
        return DrumKitDatabaseService::getSelectedDrumKit(settingsStore());
    }
    catch (const std::exception& error)
    {
        qCWarning(deviceServicesLog) << "Could not read the selected kit:" << error.what();
        return std::nullopt;
    }
}

void DeviceServices::keepDisplayAwake() const
{
    if (updateWakeLock)
        updateWakeLock();
    else
        WakeLockHandler::instance().updateWakeLock();
}

void DeviceServices::reportConnectedDrumKit(const DrumKitConnectRequest& request) const
{
    if (connectDrumKit)
        connectDrumKit(request);
    else
        reportDetached(request);
}

void DeviceServices::log(const QString& event, const AnalyticsParameters& parameters) const
{
    if (logEvent)
        logEvent(event, parameters);
    else
        AnalyticsSink::shared().logEvent(event, parameters);
}

void DeviceServices::presentScreen(QWidget* root) const
{
    if (presentDeviceScreen)
        presentDeviceScreen(root);
    else
        DeviceDetectedPresenter::presentScreen(root);
}
