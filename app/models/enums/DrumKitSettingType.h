#pragma once

// The switches of a drum kit that the kit settings change.
enum class DrumKitSettingType
{
    handedness,
    hiHatGesture,
    snareGesture,
    rideGesture,
};
