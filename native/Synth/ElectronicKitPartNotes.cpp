#include "ElectronicKitPartNotes.h"

#include <array>

std::optional<int> ElectronicKitPartNotes::noteForPart(int partId)
{
    static constexpr std::array<int, 23> notes = {
        46, 46,         // 0, 1: open hi-hat
        44,             // 2: pedal hi-hat
        42, 42,         // 3, 4: closed hi-hat
        51, 51,         // 5, 6: ride
        53,             // 7: ride bell
        49, 49, 49,     // 8 to 10: crash
        38,             // 11: snare
        36,             // 12: bass drum
        50,             // 13: high tom
        45,             // 14: low tom
        41,             // 15: low floor tom
        44,             // 16: pedal hi-hat
        38,             // 17: snare
        46,             // 18: open hi-hat
        42,             // 19: closed hi-hat
        36,             // 20: bass drum
        46, 46,         // 21, 22: open hi-hat
    };
    if (partId < 0 || partId >= static_cast<int>(notes.size()))
        return std::nullopt;
    return notes[static_cast<std::size_t>(partId)];
}
