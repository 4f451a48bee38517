#pragma once

// The mixer's channels; a member's position is the engine's channel number.
enum class VolumeType
{
    vocalTrack,
    instrumentalTrack,
    metronome,
    drums,
    drumsPlayback,
};

inline constexpr int volumeTypeCount = 5;

inline constexpr int volumeChannel(VolumeType type) { return static_cast<int>(type); }
