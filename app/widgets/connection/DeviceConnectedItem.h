#pragma once

#include "models/classes/Sensor.h"

#include <QAbstractButton>
#include <QPointer>

class QLabel;
class QHBoxLayout;
class NoteAnimationWidget;
class SensorPlacementWidget;
class SensorsModel;
class ElectronicDrumKitModel;

// One row of the device list: a white card that is one button. A motion sensor shows its battery and where
// it is worn; any other device whether a pad-assignment preset matched it.
class DeviceConnectedItem : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int placementGuardMs = 2000;

    DeviceConnectedItem(const Sensor& sensor, SensorsModel& sensors, QWidget* parent = nullptr);

    // The list changed: the same device with its new fields.
    void setSensor(const Sensor& sensor);
    const Sensor& sensor() const { return current; }
    bool placementEnabled() const { return placementAllowed; }
    void placementChanged(SensorPlacement placement);

    QLabel* nameLabel() const { return name; }
    QLabel* statusLabel() const { return status; }
    SensorPlacementWidget* placementButton(SensorPlacement placement) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildDetails();
    void refreshStatus();
    void opened();

    Sensor current;
    QPointer<SensorsModel> sensors;
    QPointer<ElectronicDrumKitModel> electronicKit;
    bool motionSensor = false;
    bool placementAllowed = true;
    QLabel* name = nullptr;
    QLabel* status = nullptr;
    QWidget* details = nullptr;
    QHBoxLayout* detailRow = nullptr;
    NoteAnimationWidget* indicator = nullptr;
    SensorPlacementWidget* stick = nullptr;
    SensorPlacementWidget* foot = nullptr;
};
