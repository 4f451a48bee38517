#pragma once

#include "FirmwareTarget.h"
#include "DeviceServices.h"
#include "models/classes/Korvanta2Device.h"
#include "models/enums/connection/FirmwareType.h"
#include "models/enums/connection/UpdateErrorType.h"
#include "models/requests/FirmwareRequest.h"
#include "models/requests/FirmwareUpdateRequest.h"
#include "models/responses/FirmwareUpdateResponse.h"

#include <QByteArray>
#include <QCoroTask>

#include <array>
#include <functional>
#include <optional>

class SecureStore;

// The second-generation sensor system's five device slots, which firmware images are pending, and the
// download that hands the next pending image to the engine for transfer.
class FirmwareModel : public FirmwareTarget
{
    Q_OBJECT
public:
    // Everything outside the model; an empty field means the process's own.
    struct Services
    {
        DeviceServices devices;
        SecureStore* secrets = nullptr;
        std::function<QCoro::Task<FirmwareUpdateResponse>(FirmwareUpdateRequest)> checkUpdates;
        std::function<QCoro::Task<QByteArray>(FirmwareRequest, std::function<void(double)>)> download;
    };

    static constexpr int slotCount = 5;
    static constexpr int pedalAssignmentsVersion = 52;

    // Discards what a previous run left pending and asks for the devices again 5 s later.
    explicit FirmwareModel(Services services);
    FirmwareModel();

    QCoro::Task<> onDeviceInformation(const std::array<qint64, 10>& values) override;
    QCoro::Task<> onSessionValidation(const QByteArray& data) override;
    void fotaResult(int resultCode) override;
    // Forgets the pending versions (and the devices unless told otherwise); the engine reports again 5 s later.
    void resetFota(bool includingDevices = true);

    bool updateAvailable() const { return isUpdateAvailable; }
    const std::array<std::optional<Korvanta2Device>, slotCount>& devices() const { return deviceSlots; }
    std::optional<UpdateErrorType> errorType() const { return lastErrorType; }
    std::optional<int> errorCode() const { return lastErrorCode; }

    std::optional<Korvanta2Device> relay() const { return firstOf(Korvanta2SensorType::roleRelay); }
    std::optional<Korvanta2Device> stickA() const { return firstOf(Korvanta2SensorType::roleStickA); }
    std::optional<Korvanta2Device> stickB() const { return firstOf(Korvanta2SensorType::roleStickB); }
    std::optional<Korvanta2Device> leftPedal() const { return firstOf(Korvanta2SensorType::roleLeftPedal); }
    std::optional<Korvanta2Device> rightPedal() const { return firstOf(Korvanta2SensorType::roleRightPedal); }

    std::optional<qint64> relayAppVersionInt() const;
    bool supportsPedalAssignments() const { return relayAppVersionInt().value_or(0) >= pedalAssignmentsVersion; }
    QString relayAppVersion() const;
    QString relayBootVersion() const;
    QString sensorAppVersion() const;
    QString sensorBootVersion() const;

    // The first kind with a stored pending version, in install order: relay application, relay boot, soft
    // device, sensor application, sensor boot.
    std::optional<FirmwareType> nextUpdateType() const;
    std::optional<qint64> getUpdateVersion(FirmwareType type) const;

private:
    enum class Field
    {
        app,
        boot,
    };

    std::optional<Korvanta2Device> firstOf(Korvanta2SensorType type) const;
    // The smallest version of that field among the relays, or among every other device.
    std::optional<qint64> smallest(Field field, bool relays) const;
    QCoro::Task<> checkForUpdates();
    void storeCheck(const FirmwareUpdateResponse& answer);
    void applyReportEnd();
    QCoro::Task<> download(QString token, QByteArray validation);
    void recordDownloadError(const QString& message);

    Services services;
    bool isUpdateAvailable = false;
    std::array<std::optional<Korvanta2Device>, slotCount> deviceSlots;
    std::optional<UpdateErrorType> lastErrorType;
    std::optional<int> lastErrorCode;
};
