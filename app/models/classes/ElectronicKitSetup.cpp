/*
 * Turns stored rows into notes per part and back into a list of parts. The numeric value of an
 * AssignmentType is its index in the notes array, so the enum's order and partCount must stay in
 * step.
 */
#include "ElectronicKitSetup.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<AssignmentType> partOf(int partId)
{
    for (size_t index = 0; index < ElectronicKitSetup::partCount; ++index)
        if (assignmentPartId(static_cast<AssignmentType>(index)) == partId)
            return static_cast<AssignmentType>(index);
    return std::nullopt;
}

} // namespace

ElectronicKitSetup ElectronicKitSetup::fromAssignments(const std::vector<Assignment>& rows)
{
    ElectronicKitSetup setup;
    for (const Assignment& row : rows)
    {
        const std::optional<AssignmentType> part = partOf(row.assignmentPartId);
        // The part is tested first because the size check dereferences it. Duplicates are kept and
        // use up places: 38, 38, 40, 42 stores 38, 38, 40.
        if (!part || !isMidiNote(row.midiNote) || setup.of(*part).size() >= maximumNotes)
            continue;
        setup.of(*part).push_back(row.midiNote);
    }
    return setup;
}

bool ElectronicKitSetup::complete() const
{
    return std::all_of(notes.begin(), notes.end(), [](const std::vector<int>& part) { return !part.empty(); });
}

std::vector<std::pair<AssignmentType, std::vector<int>>> ElectronicKitSetup::notesPerPad() const
{
    std::vector<std::pair<AssignmentType, std::vector<int>>> parts;
    // Parts without notes are included with an empty list.
    for (size_t index = 0; index < partCount; ++index)
        parts.emplace_back(static_cast<AssignmentType>(index), notes[index]);
    return parts;
}
