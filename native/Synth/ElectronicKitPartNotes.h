#pragma once

#include <optional>

// The General MIDI percussion note that plays an electronic kit's drum part.
class ElectronicKitPartNotes
{
public:
    // Part ids 0 to 22; nothing for any other id.
    static std::optional<int> noteForPart(int partId);
};
