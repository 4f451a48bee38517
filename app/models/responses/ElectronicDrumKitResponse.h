#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>

// One preset assignment of an electronic kit model as the server gives it; the answer is a list of them.
struct ElectronicDrumKitResponse
{
    QString deviceName;
    // Some presets have no maker (null or missing): stored without one.
    std::optional<QString> manufacturerName;
    int assignmentPartId = 0;
    int midiNote = 0;

    static ElectronicDrumKitResponse fromJson(const nlohmann::ordered_json& json);
};
