#pragma once

#include "models/classes/Sensor.h"

#include <QAbstractButton>

#include <functional>

// One choice of where a sensor is worn: a radio picture and the placement's name.
class SensorPlacementWidget : public QAbstractButton
{
    Q_OBJECT
public:
    SensorPlacementWidget(std::function<void(SensorPlacement)> onChosen, const Sensor& sensor, SensorPlacement placement,
        QWidget* parent = nullptr);

    bool isOn() const { return on; }
    SensorPlacement placement() const { return own; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SensorPlacement own;
    bool on;
};
