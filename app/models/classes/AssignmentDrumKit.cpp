/*
 * Pairs a kit item with the hit-test step derived from its type; the item itself is kept whole,
 * whether or not it has a step.
 */
#include "AssignmentDrumKit.h"

namespace {

std::optional<AssignmentStepType> stepOf(std::optional<DrumKitItemType> type)
{
    if (!type)
        return std::nullopt;
    switch (*type)
    {
    case DrumKitItemType::crash1: return AssignmentStepType::crash;
    case DrumKitItemType::hiHat: return AssignmentStepType::hiHat;
    case DrumKitItemType::snare: return AssignmentStepType::snare;
    case DrumKitItemType::kick: return std::nullopt;
    case DrumKitItemType::hiTom: return AssignmentStepType::hiTom;
    case DrumKitItemType::lowTom: return AssignmentStepType::lowTom;
    case DrumKitItemType::lowFloorTom: return AssignmentStepType::lowFloorTom;
    case DrumKitItemType::ride: return AssignmentStepType::ride;
    }
    // Types without a case above end here and get no step, as does an item whose type is unknown.
    return std::nullopt;
}

} // namespace

AssignmentDrumKit AssignmentDrumKit::fromItem(const DrumKitItem& item) { return { item, stepOf(item.itemType()) }; }
