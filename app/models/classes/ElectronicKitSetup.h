#pragma once

#include "models/database/Assignment.h"
#include "models/enums/AssignmentType.h"

#include <array>
#include <utility>
#include <vector>

// A user's own MIDI set-up of an electronic kit: for each of the ten drum parts, the notes (0 to 127, at
// most three) that play it, in the order they were given.
struct ElectronicKitSetup
{
    static constexpr size_t partCount = 10;
    static constexpr size_t maximumNotes = 3;

    std::array<std::vector<int>, partCount> notes {};

    std::vector<int>& of(AssignmentType part) { return notes[static_cast<size_t>(part)]; }
    const std::vector<int>& of(AssignmentType part) const { return notes[static_cast<size_t>(part)]; }

    // The stored rows of an own set-up, in stored order, each note in the row of its part id. Rows of other
    // part ids, notes outside 0 to 127 and notes beyond the third of a part are dropped.
    static ElectronicKitSetup fromAssignments(const std::vector<Assignment>& rows);
    // Every part holds at least one note.
    bool complete() const;
    // The parts in table order with their notes, as the sensors model stores them.
    std::vector<std::pair<AssignmentType, std::vector<int>>> notesPerPad() const;

    static bool isMidiNote(int note) { return note >= 0 && note <= 127; }

    bool operator==(const ElectronicKitSetup&) const = default;
};
