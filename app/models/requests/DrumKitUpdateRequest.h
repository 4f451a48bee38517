#pragma once

#include "models/enums/DrumKitSettingType.h"

#include <QtGlobal>
#include "utils/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <optional>

// Body of a kit-settings save: only the settings that change carry a value, the others are null.
struct DrumKitUpdateRequest
{
    std::optional<bool> leftHanded;
    std::optional<bool> useHiHatGesture;
    std::optional<bool> useSnareGesture;
    std::optional<bool> useRideGesture;

    // A request that changes the one setting of the given kind.
    static DrumKitUpdateRequest forSetting(DrumKitSettingType type, bool value)
    {
        DrumKitUpdateRequest request;
        switch (type)
        {
        case DrumKitSettingType::handedness: request.leftHanded = value; break;
        case DrumKitSettingType::hiHatGesture: request.useHiHatGesture = value; break;
        case DrumKitSettingType::snareGesture: request.useSnareGesture = value; break;
        case DrumKitSettingType::rideGesture: request.useRideGesture = value; break;
        }
        return request;
    }

    nlohmann::ordered_json toJson() const
    {
        using JsonWriter::orNull;
        return { { "leftHanded", orNull(leftHanded) }, { "useHiHatGesture", orNull(useHiHatGesture) },
            { "useSnareGesture", orNull(useSnareGesture) }, { "useRideGesture", orNull(useRideGesture) } };
    }
};
