/*
 * Scales each drum's base size by the factor of its kind, so a hi-hat of 190 comes out at 133.
 */
#include "AssignmentStepContent.h"

double AssignmentStepContent::targetHeight(AssignmentStepType step)
{
    constexpr double cymbal = 0.7;
    constexpr double drum = 0.895;
    switch (step)
    {
    case AssignmentStepType::hiHat: return 190 * cymbal;
    case AssignmentStepType::ride: return 250 * cymbal;
    case AssignmentStepType::crash: return 200 * cymbal;
    case AssignmentStepType::hiTom: return 130 * drum;
    case AssignmentStepType::lowTom: return 150 * drum;
    // The snare and the floor tom share the fallback size of 170.
    case AssignmentStepType::snare:
    case AssignmentStepType::lowFloorTom: break;
    }
    return 170 * drum;
}
