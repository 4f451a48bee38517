#pragma once

#include <QObject>
#include "models/classes/DrumKitItem.h"
#include "models/enums/ColoredDrumKitItemType.h"
#include "models/enums/PedalAssignmentDirection.h"
#include "models/enums/PedalAssignmentItem.h"
#include <QCoroTask>
#include <QString>
#include <optional>
#include <vector>

class NotesTarget;
class PositionTarget;
class UserModel;

// The drum kits: the selected kit and its items, the finger-drumming keys and pads, the foot sensors'
// pedals, and the kit's sample loading.
class DrumKitTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The sample-loading progress, 0 to 1.
    virtual void drumKitLoaded(double progress) = 0;

    // Finger drumming: the switch, the 16 keys of the current keyboard layout (one per pad, in pad order) and
    // the 16 pads of the current kit (a drum or none each).
    virtual bool fingerDrummingEnabled() const = 0;
    virtual QString keyboardKeys() const = 0;
    virtual void keyboardChanged(int layoutId) = 0;
    virtual std::vector<std::optional<ColoredDrumKitItemType>> getFingerDrummingPads(
        std::optional<int> layout = std::nullopt) const = 0;

    // The selected kit's local id and its items; the pad id a stick reports as its hover state.
    virtual int selectedDrumKitId() const = 0;
    // Where the selected kit stands in the kit list; none when it is not in the list.
    virtual std::optional<int> selectedKitPosition() const = 0;
    virtual const std::vector<DrumKitItem>& items() const = 0;
    virtual int getPadId(const DrumKitItem& item) const = 0;
    // Selects the kit at that position of the kit list and loads it into the engine.
    virtual QCoro::Task<> loadSelectedDrumKit(
        int listPosition, UserModel* user, NotesTarget* notes, PositionTarget* positionModel, bool animated) = 0;

    // The item each pedal plays (none until set); a given item is stored, then both roles go to the sensors.
    virtual std::optional<PedalAssignmentItem> pedalAssignmentItem(PedalAssignmentDirection pedal) const = 0;
    virtual void sendPedalAssignment(std::optional<PedalAssignmentItem> item, PedalAssignmentDirection pedal) = 0;
    // The stored pedal and haptics settings, sent to second-generation sensors once they all reported.
    virtual QCoro::Task<> initKorvantaPedalSettings() = 0;
    virtual QCoro::Task<> initKorvantaHapticsSettings() = 0;

signals:
    void changed();
};
