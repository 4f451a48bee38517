#pragma once

#include <QObject>
#include <QString>
#include <array>

class DrumKitTarget;
class HoverTarget;

// The motion sensors' sticks: where each points, the kit zone under it, and the hits of the sensor system.
class PositionTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Stick 1 or 2 and its two angles; the hover and drum-kit models may be none.
    virtual void onRotateEvent(int stick, HoverTarget* hover, DrumKitTarget* drumKit, double a, double b) = 0;
    virtual void setPosition(int stick, int x, int y, int z) = 0;
    // A sensor button: the sticks count as swapped when the first two values differ.
    virtual void onButtonEvent(int sensorId, int button, bool pressed) = 0;
    // The six integers of a sensor hit (stick at index 4).
    virtual void onNoteEvent(const std::array<int, 6>& values) = 0;
    // The selected kit's description (the engine's JSON), which sets up the kit zones.
    virtual void setupDrumKit(const QString& description) = 0;

signals:
    void changed();
};
