#pragma once

#include "models/enums/DrumKitSettingType.h"

#include <QtGlobal>
#include "utils/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <map>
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
        request.set(type, value);
        return request;
    }

    // A request that changes every given setting.
    static DrumKitUpdateRequest forSettings(const std::map<DrumKitSettingType, bool>& settings)
    {
        DrumKitUpdateRequest request;
        for (const auto& [type, value] : settings)
            request.set(type, value);
        return request;
    }

    void set(DrumKitSettingType type, bool value)
    {
        switch (type)
        {
        case DrumKitSettingType::handedness: leftHanded = value; break;
        case DrumKitSettingType::hiHatGesture: useHiHatGesture = value; break;
        case DrumKitSettingType::snareGesture: useSnareGesture = value; break;
        case DrumKitSettingType::rideGesture: useRideGesture = value; break;
        }
    }

    nlohmann::ordered_json toJson() const
    {
        using JsonWriter::orNull;
        return { { "leftHanded", orNull(leftHanded) }, { "useHiHatGesture", orNull(useHiHatGesture) },
            { "useSnareGesture", orNull(useSnareGesture) }, { "useRideGesture", orNull(useRideGesture) } };
    }
};
