/*
 * Finds an item's type by comparing its name with a fixed table of eight names.
 */
#include "DrumKitItem.h"

#include <array>
#include <utility>

std::optional<DrumKitItemType> DrumKitItem::itemType() const
{
    static const std::array<std::pair<const char*, DrumKitItemType>, 8> names { {
        { "HiHat", DrumKitItemType::hiHat },
        { "Crash 1", DrumKitItemType::crash1 },
        { "Ride", DrumKitItemType::ride },
        { "Hi Tom", DrumKitItemType::hiTom },
        { "Low Tom", DrumKitItemType::lowTom },
        { "Low Floor Tom", DrumKitItemType::lowFloorTom },
        { "Kick", DrumKitItemType::kick },
        { "Snare", DrumKitItemType::snare },
    } };
    // Whole names are compared, case included, so "Crash 1" gives crash1 while "crash 1" or
    // "Crash" runs through the table and gives none.
    for (const auto& [itemName, type] : names)
        if (name == QLatin1String(itemName))
            return type;
    return std::nullopt;
}
