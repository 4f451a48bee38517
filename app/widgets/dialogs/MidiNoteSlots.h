#pragma once

#include <array>
#include <optional>
#include <vector>

// The three note entries of a pad in the MIDI note editor and the wheel row that shows each: row 0 is "no
// note", row k is note k − 1. A note outside 0..127 counts as no note.
class MidiNoteSlots
{
public:
    static constexpr int slotCount = 3;
    static constexpr int rowCount = 129;

    // The first three of the pad's notes.
    explicit MidiNoteSlots(const std::vector<int>& notes);

    std::optional<int> note(int slot) const { return entries[size_t(slot)]; }
    int selected() const { return selectedSlot; }
    // Selects a slot; gives the wheel row of its note.
    int select(int slot);
    int selectedRow() const { return rowOf(entries[size_t(selectedSlot)]); }
    // The wheel stopped on a row: the selected slot takes its note; gives the pad's new notes (the filled
    // entries in slot order).
    std::vector<int> choose(int row);
    std::vector<int> notes() const;

    static int rowOf(std::optional<int> note) { return note ? *note + 1 : 0; }

private:
    std::array<std::optional<int>, slotCount> entries {};
    int selectedSlot = 0;
};
