#pragma once

#include "models/classes/DrumKitItem.h"
#include "models/enums/AssignmentStepType.h"

#include <optional>

// One drum of the guided hit test: the kit item it stands for and the test step it is hit in (none for
// the kick and the items that take no part in the test).
struct AssignmentDrumKit
{
    DrumKitItem item;
    std::optional<AssignmentStepType> step;

    static AssignmentDrumKit fromItem(const DrumKitItem& item);

    bool operator==(const AssignmentDrumKit&) const = default;
};
