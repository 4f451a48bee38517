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
    // Which kind of input is connected, for the practice-session uploads.
    virtual ConnectedSensors connectedSensors() const = 0;
    // How many devices are listed, and what the onboarding's device choice reads of them.
    virtual int deviceCount() const = 0;
    // Any listed device is a second-generation sensor.
    virtual bool korvanta2Connected() const = 0;
    // Inputs are listed and none of them is a motion sensor.
    virtual bool electronicDrumKitConnected() const = 0;
    // The kind of the first listed device; none for an empty list.
    virtual std::optional<SensorsType> korvantaSensors() const = 0;

signals:
    void changed();
};
