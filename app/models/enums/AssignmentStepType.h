#pragma once

// The drums of the guided hit test, in the order the learner hits them.
enum class AssignmentStepType
{
    snare,
    hiHat,
    ride,
    crash,
    hiTom,
    lowTom,
    lowFloorTom,
};
