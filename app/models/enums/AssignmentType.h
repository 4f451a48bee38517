#pragma once

#include <array>
#include <cstddef>

// The pads of the electronic-kit set-up wizard, in the order the wizard asks for them.
enum class AssignmentType
{
    kick,
    snare,
    closedHiHat,
    openHiHat,
    hiHatPedal,
    highTom,
    lowTom,
    floorTom,
    crash,
    ride,
};

// The engine's drum part that a wizard pad plays.
inline int assignmentPartId(AssignmentType type)
{
    constexpr std::array<int, 10> partIds { 12, 11, 3, 0, 2, 13, 14, 15, 8, 5 };
    return partIds[static_cast<std::size_t>(type)];
}
