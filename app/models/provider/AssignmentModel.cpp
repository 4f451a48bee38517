/*
 * Sends stored pad zones to the engine at a fixed pace and walks a kit's drums through a hit test,
 * one step at a time. The test needs its drums set up first; each advance then stops the engine's
 * running assignment, picks the next drum from the current one's step and starts it. The current
 * drum is the only record of progress, and an empty one means the test has not begun or has ended.
 */
#include "AssignmentModel.h"

#include "DrumKitTarget.h"
#include "models/classes/SensorPadZone.h"
#include "services/TambrixInterop.h"
#include "services/database/AssignmentDatabaseService.h"
#include "utils/SchedulerDelay.h"
#include "utils/SettingsStore.h"

#include <QPointer>

namespace {

constexpr int snareNote = 38;

} // namespace

AssignmentModel::AssignmentModel(Services modelServices) : services(std::move(modelServices)) {}

QCoro::Task<> AssignmentModel::loadAssignment()
{
    // All zones are read before the first wait, so a run sends the values as they were when it was
    // called. With three zones the sends come about 1000, 1050 and 1100 ms after the call.
    std::vector<SensorPadZone> zones;
    for (int pad = SensorPadZone::firstPad; pad <= SensorPadZone::lastPad; ++pad)
        if (std::optional<SensorPadZone> zone = SensorPadZone::read(settings(), pad))
            zones.push_back(*zone);

    const QPointer<AssignmentModel> self(this);
    co_await SchedulerDelay { scheduler(), settleDelay };
    for (size_t i = 0; i < zones.size(); ++i)
    {
        if (i > 0)
            co_await SchedulerDelay { scheduler(), padSpacing };
        // The model can be destroyed during either wait, so this is checked after the latest one
        // and before members are used again.
        if (!self)
            co_return;
        engine().setDrumKitPad(zones[i].values, zones[i].enabled);
    }
}

QCoro::Task<> AssignmentModel::setupDrumKits(const DrumKitTarget& drumKitModel)
{
    const std::vector<Assignment> presets
        = AssignmentDatabaseService::fetchAssignments(QString::fromLatin1(personalizedKitName), true);
    // Only the first row decides. With no rows, or no original preset name in it, the drums are
    // rebuilt; otherwise the present list stays.
    if (presets.empty() || presets.front().originalPresetName.value_or(QString()).isEmpty())
    {
        testDrums.clear();
        for (const DrumKitItem& item : drumKitModel.items())
            testDrums.push_back(AssignmentDrumKit::fromItem(item));
    }
    co_return;
}

std::optional<AssignmentDrumKit> AssignmentModel::chooseNextDrum() const
{
    if (!current)
    {
        for (const AssignmentDrumKit& drum : testDrums)
            if (drum.item.midiNote == snareNote)
                return drum;
        return std::nullopt;
    }
    // A drum without a step has no place in the order, so the test ends there just as it does
    // after the last step.
    if (!current->step || *current->step == AssignmentStepType::lowFloorTom)
        return std::nullopt;
    // The first later step the kit has a drum for ("Groove" has no ride, crash or toms, "Rock" no hi-tom).
    for (int step = static_cast<int>(*current->step) + 1; step <= static_cast<int>(AssignmentStepType::lowFloorTom); ++step)
        for (const AssignmentDrumKit& drum : testDrums)
            if (drum.step == static_cast<AssignmentStepType>(step))
                return drum;
    return std::nullopt;
}

QCoro::Task<> AssignmentModel::nextAssignment()
{
    engine().sendAssignmentStopped();
    std::optional<AssignmentDrumKit> next = chooseNextDrum();
    if (next)
        engine().sendAssignmentStarted(next->item.midiNote);
    // Replaced only after the choice, which depends on the old value. When nothing is left this
    // becomes empty, so a further call starts again at the snare.
    current = std::move(next);
    emit changed();
    co_return;
}

void AssignmentModel::reset()
{
    engine().sendAssignmentStopped();
    if (current)
    {
        // Only the step changes, not the drum's item; the next choice searches from the step after
        // the snare.
        current->step = AssignmentStepType::snare;
        emit changed();
    }
}

SettingsStore& AssignmentModel::settings() const
{
    return services.settings != nullptr ? *services.settings : SettingsStore::instance();
}

Scheduler& AssignmentModel::scheduler() const
{
    return services.scheduler != nullptr ? *services.scheduler : Scheduler::shared();
}

TambrixInteropSender& AssignmentModel::engine() const
{
    return services.engine ? services.engine() : TambrixInterop::instance().sender();
}
