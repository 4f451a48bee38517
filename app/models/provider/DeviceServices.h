#pragma once

#include "services/analytics/AnalyticsParameters.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;
class Scheduler;
class SettingsStore;
class TambrixInteropSender;
struct DrumKitConnectRequest;

// What the connected-inputs models reach outside themselves. Every empty field means the process's own
// (engine bridge, settings store, scheduler, database, wake lock, server, analytics, navigator), so tests put
// in only the parts they watch.
struct DeviceServices
{
    std::function<TambrixInteropSender&()> sender;
    SettingsStore* settings = nullptr;
    Scheduler* scheduler = nullptr;
    // The selected kit's description, or none when it cannot be read.
    std::function<std::optional<QString>()> readSelectedDrumKit;
    std::function<void()> updateWakeLock;
    // Reports a connected electronic kit to the server; not awaited.
    std::function<void(const DrumKitConnectRequest& request)> connectDrumKit;
    std::function<void(const QString& event, const AnalyticsParameters& parameters)> logEvent;
    // Opens the electronic-kit screen over the root navigator; not awaited.
    std::function<void(QWidget* root)> presentDeviceScreen;

    TambrixInteropSender& engine() const;
    SettingsStore& settingsStore() const;
    Scheduler& schedulerToUse() const;
    std::optional<QString> selectedDrumKit() const;
    void keepDisplayAwake() const;
    void reportConnectedDrumKit(const DrumKitConnectRequest& request) const;
    void log(const QString& event, const AnalyticsParameters& parameters) const;
    void presentScreen(QWidget* root) const;
};
