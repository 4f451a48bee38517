#pragma once

#include <QObject>
#include "models/classes/ConnectedSensors.h"
#include "models/enums/connection/SensorsType.h"
#include <QCoroTask>
#include <QString>

#include <optional>

class AssignmentTarget;
class DrumKitTarget;
class ElectronicDrumKitTarget;
class NotesTarget;
class PositionTarget;
class UserModel;
class VolumeTarget;

// The connected inputs (motion sensors and electronic kits) as the engine's device lists reach them.
class SensorsTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Rebuilds the list from the device-list JSON with the given models (each may be none); completes when done.
    virtual QCoro::Task<> deviceUpdated(const QString& deviceListJson, DrumKitTarget* drumKit, UserModel* user,
        AssignmentTarget* assignment, NotesTarget* notes, PositionTarget* position,
        ElectronicDrumKitTarget* electronicDrumKit, VolumeTarget* volume) = 0;
    // Empties the list at once (the volume model may be none).
    virtual void cleared(VolumeTarget* volume) = 0;
    virtual bool isEmpty() const = 0;
    // How many inputs are listed (the highway's side panel notices one going away); the model overrides it.
    virtual int inputCount() const { return isEmpty() ? 0 : 1; }
    // Which kind of input is connected, for the practice-session uploads.
    virtual ConnectedSensors connectedSensors() const = 0;
    // What the onboarding's device choice reads of the list; the model overrides them.
    // Any listed device is a second-generation sensor.
    virtual bool korvanta2Connected() const { return false; }
    // Inputs are listed and none of them is a motion sensor.
    virtual bool electronicDrumKitConnected() const { return false; }
    // The kind of the first listed device; none for an empty list.
    virtual std::optional<SensorsType> korvantaSensors() const { return std::nullopt; }

signals:
    void changed();
};
