#pragma once

#include "AssignmentTarget.h"
#include "models/classes/AssignmentDrumKit.h"

#include <QCoroTask>
#include <QObject>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class DrumKitTarget;
class Scheduler;
class SettingsStore;
class TambrixInteropSender;

// The sensors' pad assignment: hands the engine the pad zones left in the settings store after the device
// list changes, and steps through the guided hit test, in which the engine maps every sensor hit to the
// drum under test.
class AssignmentModel : public AssignmentTarget
{
    Q_OBJECT

public:
    // What the model reaches outside itself; empty members mean the process's own.
    struct Services
    {
        SettingsStore* settings = nullptr;
        Scheduler* scheduler = nullptr;
        std::function<TambrixInteropSender&()> engine;
    };

    // The sensors settle for a second after a device change before they take zones, and 50 ms between two.
    static constexpr std::chrono::milliseconds settleDelay { 1000 };
    static constexpr std::chrono::milliseconds padSpacing { 50 };
    // The stored set-up whose preset rows decide whether the test drums are rebuilt.
    static constexpr const char* personalizedKitName = "Personalize Drum Kit";

    explicit AssignmentModel(Services services);

    const std::vector<AssignmentDrumKit>& drumKits() const { return testDrums; }
    const std::optional<AssignmentDrumKit>& currentDrum() const { return current; }

    // Sends every stored pad zone, in pad order. Two runs at once each keep their own spacing.
    QCoro::Task<> loadAssignment() override;
    // The test drums become the selected kit's items, unless the personalised set-up came from a preset.
    QCoro::Task<> setupDrumKits(const DrumKitTarget& drumKitModel);
    // Ends the current drum and starts the next; the test begins at the snare and ends after the low floor
    // tom. A drum the kit lacks is left out.
    QCoro::Task<> nextAssignment();
    // Stops the engine's assignment mode; the current drum stays and is set back to the snare's step, so
    // the next drum is the hi-hat.
    void reset();

private:
    std::optional<AssignmentDrumKit> chooseNextDrum() const;
    SettingsStore& settings() const;
    Scheduler& scheduler() const;
    TambrixInteropSender& engine() const;

    std::vector<AssignmentDrumKit> testDrums;
    std::optional<AssignmentDrumKit> current;
    Services services;
};
