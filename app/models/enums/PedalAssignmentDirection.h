/*
 * Turns a pedal side into its qualified text; the test names only left, so a value other than left
 * reads as right.
 */
#pragma once

#include <QString>

// Which of the two pedals.
enum class PedalAssignmentDirection
{
    left,
    right,
};

// "PedalAssignmentDirection.left", "PedalAssignmentDirection.right".
inline QString pedalAssignmentDirectionText(PedalAssignmentDirection direction)
{
    return direction == PedalAssignmentDirection::left ? QStringLiteral("PedalAssignmentDirection.left")
                                                       : QStringLiteral("PedalAssignmentDirection.right");
}
