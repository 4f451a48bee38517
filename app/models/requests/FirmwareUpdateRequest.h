#pragma once

#include <QString>
#include "utils/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

// One installed firmware version.
struct TypeVersion
{
    int version = 0;

    nlohmann::ordered_json toJson() const { return { { "version", version } }; }
};

// A device id as the server knows it: lower-case hexadecimal, padded with "0" to eight characters.
inline QString firmwareDeviceId(uint32_t id)
{
    return QStringLiteral("%1").arg(id, 8, 16, QLatin1Char('0'));
}

struct SensorDevice
{
    QString id;
    TypeVersion app;
    TypeVersion boot;

    nlohmann::ordered_json toJson() const
    {
        return { { "id", id.toStdString() }, { "app", app.toJson() }, { "boot", boot.toJson() } };
    }
};

struct RelayDevice
{
    QString id;
    TypeVersion app;
    TypeVersion boot;
    TypeVersion softDevice;

    nlohmann::ordered_json toJson() const
    {
        return { { "id", id.toStdString() }, { "app", app.toJson() }, { "boot", boot.toJson() },
            { "softDevice", softDevice.toJson() } };
    }
};

// The installed versions of one sensor system; absent sensors are sent as null.
struct FirmwareUpdateRequest
{
    RelayDevice relay;
    std::optional<SensorDevice> rightPedal;
    std::optional<SensorDevice> leftPedal;
    std::optional<SensorDevice> stickA;
    std::optional<SensorDevice> stickB;

    nlohmann::ordered_json toJson() const
    {
        using JsonWriter::orNull;
        return { { "relay", relay.toJson() }, { "rightPedal", orNull(rightPedal) }, { "leftPedal", orNull(leftPedal) },
            { "stickA", orNull(stickA) }, { "stickB", orNull(stickB) } };
    }
};
