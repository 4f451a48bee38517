#pragma once

#include <QObject>
#include "models/classes/ConnectedSensors.h"
#include <QCoroTask>
#include <QString>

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

signals:
    void changed();
};
