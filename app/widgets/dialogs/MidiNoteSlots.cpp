/*
 * Keeps up to three notes and the selected slot, and turns wheel rows into notes. Slots given to
 * select() and rows given to choose() are clamped, so neither can write outside the entries.
 */
#include "MidiNoteSlots.h"

#include <algorithm>

MidiNoteSlots::MidiNoteSlots(const std::vector<int>& notes)
{
    for (size_t i = 0; i < entries.size() && i < notes.size(); ++i)
        if (notes[i] >= 0 && notes[i] <= 127)
            entries[i] = notes[i];
}

int MidiNoteSlots::select(int slot)
{
    selectedSlot = std::clamp(slot, 0, slotCount - 1);
    return selectedRow();
}

std::vector<int> MidiNoteSlots::choose(int row)
{
    row = std::clamp(row, 0, rowCount - 1);
    // Row 0 empties the slot; row 61 stores note 60.
    entries[size_t(selectedSlot)] = row == 0 ? std::nullopt : std::optional<int>(row - 1);
    return notes();
}

std::vector<int> MidiNoteSlots::notes() const
{
    std::vector<int> filled;
    for (const auto& slot : entries)
        if (slot)
            filled.push_back(*slot);
    return filled;
}
