#pragma once

// The switches of a drum kit that the kit settings change.
enum class DrumKitSettingType
{
    handedness,
    hiHatGesture,
    snareGesture,
    rideGesture,
};

// The switch's column of "drum_kits", which also names it in analytics.
inline const char* drumKitSettingColumn(DrumKitSettingType type)
{
    switch (type)
    {
    case DrumKitSettingType::handedness: return "left_handed";
    case DrumKitSettingType::hiHatGesture: return "use_hi_hat_gesture";
    case DrumKitSettingType::snareGesture: return "use_snare_gesture";
    case DrumKitSettingType::rideGesture: break;
    }
    return "use_ride_gesture";
}
