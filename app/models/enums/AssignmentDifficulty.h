#pragma once

#include <QString>

// The picker's three level segments, in their order.
enum class AssignmentDifficulty
{
    beginner,
    intermediate,
    advanced,
};

// "Beginner", "Intermediate", "Advanced": the segment's word, also what a course's name carries.
inline QString assignmentDifficultyWord(AssignmentDifficulty difficulty)
{
    switch (difficulty)
    {
    case AssignmentDifficulty::beginner:
        return QStringLiteral("Beginner");
    case AssignmentDifficulty::intermediate:
        return QStringLiteral("Intermediate");
    case AssignmentDifficulty::advanced:
        return QStringLiteral("Advanced");
    }
    return {};
}
