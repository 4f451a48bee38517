#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>

// One firmware image that is newer than the installed one.
struct FirmwareImageInfo
{
    int version = 0;
    QString releaseNotes;

    bool operator==(const FirmwareImageInfo&) const = default;
};

// The newer images per kind; a missing or null key means no newer image of that kind.
struct FirmwareUpdateResponse
{
    std::optional<FirmwareImageInfo> sensorApp;
    std::optional<FirmwareImageInfo> sensorBoot;
    std::optional<FirmwareImageInfo> relayApp;
    std::optional<FirmwareImageInfo> relayBoot;
    std::optional<FirmwareImageInfo> softDevice;

    static FirmwareUpdateResponse fromJson(const nlohmann::ordered_json& json);
};
