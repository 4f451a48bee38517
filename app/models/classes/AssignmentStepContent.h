#pragma once

#include "models/enums/AssignmentStepType.h"

#include <array>

// How the guided hit test's top-down picture draws each step.
class AssignmentStepContent
{
public:
    // The drawing order, bottom first.
    static constexpr std::array<AssignmentStepType, 7> layers { AssignmentStepType::snare, AssignmentStepType::hiHat,
        AssignmentStepType::crash, AssignmentStepType::hiTom, AssignmentStepType::lowTom,
        AssignmentStepType::lowFloorTom, AssignmentStepType::ride };

    // The height of the step's target on the picture: cymbals are drawn at 0.7 of their size, drums at 0.895.
    static double targetHeight(AssignmentStepType step);
};
