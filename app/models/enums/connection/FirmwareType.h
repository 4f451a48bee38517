#pragma once

#include <QString>

#include <optional>

// A firmware image kind. The number is the firmware type the engine receives with a transfer, so the values
// are fixed; the first three are kinds this application never produces.
enum class FirmwareType
{
    unused0 = 0,
    unused1 = 1,
    unused2 = 2,
    sensorApp = 3,
    sensorBoot = 4,
    relayApp = 5,
    relayBoot = 6,
    relaySoftDevice = 7,
};

// The settings key that holds the offered version of a pending kind; none for the unused kinds.
inline std::optional<QString> firmwarePendingKey(FirmwareType type)
{
    switch (type)
    {
    case FirmwareType::sensorApp: return QStringLiteral("updateSensorAppVersion");
    case FirmwareType::sensorBoot: return QStringLiteral("updateSensorBootVersion");
    case FirmwareType::relayApp: return QStringLiteral("updateRelayAppVersion");
    case FirmwareType::relayBoot: return QStringLiteral("updateRelayBootVersion");
    case FirmwareType::relaySoftDevice: return QStringLiteral("updateSoftDeviceVersion");
    default: return std::nullopt;
    }
}

inline QString firmwareTypeText(FirmwareType type)
{
    static const char* const names[] = { "unused0", "unused1", "unused2", "sensorApp", "sensorBoot", "relayApp",
        "relayBoot", "relaySoftDevice" };
    return QStringLiteral("FirmwareType.") + QLatin1String(names[static_cast<int>(type)]);
}
