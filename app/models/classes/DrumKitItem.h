#pragma once

#include "models/enums/DrumKitItemType.h"

#include <QString>

#include <optional>

// One item of the kit screen: one sound of one pad of the selected kit, where and how it is drawn.
struct DrumKitItem
{
    int id = 0; // the pad's id; a pad with several sounds gives several items with the same id
    QString name;
    QString type;
    double screenX = 0;
    double screenY = 0;
    int midiNote = 0;
    QString imageFile;
    int zIndex = 0;

    // The item type its name stands for; none for the other sounds ("HiHat Open", "Rimshot", the stands…).
    std::optional<DrumKitItemType> itemType() const;

    bool operator==(const DrumKitItem&) const = default;
};
