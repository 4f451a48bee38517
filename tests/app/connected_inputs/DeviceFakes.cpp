/*
 * Holds the longer drum kit fakes: a load that can be paused halfway, and the storing and logging
 * of pedal assignments.
 */
#include "DeviceFakes.h"

#include <QCoroSignal>

QCoro::Task<> FakeDrumKit::loadSelectedDrumKit(
    int listPosition, UserModel*, NotesTarget*, PositionTarget*, bool animated)
{
    log << QStringLiteral("drumKit.loadSelectedDrumKit %1 %2").arg(listPosition).arg(animated ? "animated" : "at once");
    // While closed, the load stops here with its start logged and selectedId unchanged, until
    // open() emits.
    if (!loadRelease.isOpen)
        co_await qCoro(&loadRelease, &Release::opened);
    selectedId = 1;
    log << QStringLiteral("drumKit.loaded");
}

std::optional<PedalAssignmentItem> FakeDrumKit::pedalAssignmentItem(PedalAssignmentDirection pedal) const
{
    const auto found = pedals.find(pedal);
    if (found == pedals.end())
        return std::nullopt;
    return found->second;
}

void FakeDrumKit::sendPedalAssignment(std::optional<PedalAssignmentItem> item, PedalAssignmentDirection pedal)
{
    // An empty item is logged as none but leaves the stored assignment as it was.
    if (item)
        pedals[pedal] = *item;
    const QString itemText = !item ? "none" : *item == PedalAssignmentItem::kick ? "kick" : "hiHat";
    log << QStringLiteral("drumKit.sendPedalAssignment %1 %2")
               .arg(itemText, pedal == PedalAssignmentDirection::left ? "left" : "right");
}
