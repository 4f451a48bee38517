#pragma once

#include <QString>
#include "utils/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <optional>

// Body of the report of a connected electronic kit; the preset's names are null when no preset matched.
struct DrumKitConnectRequest
{
    std::optional<QString> deviceName;
    std::optional<QString> manufacturerName;
    QString midiDeviceName;

    nlohmann::ordered_json toJson() const
    {
        using JsonWriter::orNull;
        return { { "deviceName", orNull(deviceName) }, { "manufacturerName", orNull(manufacturerName) },
            { "midiDeviceName", midiDeviceName.toStdString() } };
    }
};
