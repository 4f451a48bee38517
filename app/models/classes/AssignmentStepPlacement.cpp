/*
 * Keeps one fixed table of the test's drums; following `next` from the snare visits all seven and
 * ends at the floor tom.
 */
#include "AssignmentStepPlacement.h"

#include <array>

const AssignmentStepPlacement& AssignmentStepPlacement::of(AssignmentStepType step)
{
    using Step = AssignmentStepType;
    // The low tom is the kit's middle tom, and the page says so.
    static const std::array<AssignmentStepPlacement, 7> table { {
        { { 388, 215 }, 170, 38, "Snare Drum", Step::hiHat },
        { { 165, 210 }, 190, 42, "Hi-Hat", Step::ride },
        { { 694, 155 }, 250, 51, "Ride Cymbal", Step::crash },
        { { 155, 0 }, 200, 49, "Crash Cymbal", Step::hiTom },
        { { 407, 72 }, 130, 50, "High Tom", Step::lowTom },
        { { 580, 100 }, 150, 45, "Mid Tom", Step::lowFloorTom },
        { { 555, 265 }, 170, 41, "Floor Tom", std::nullopt },
    } };
    // The step's numeric value is the row index, so the rows must stay in the order of the enum's
    // values. The table is static, and the returned reference stays valid.
    return table[static_cast<size_t>(step)];
}

QString AssignmentStepPlacement::name(std::optional<AssignmentStepType> step)
{
    return step ? QString::fromLatin1(of(*step).englishName) : QString();
}
