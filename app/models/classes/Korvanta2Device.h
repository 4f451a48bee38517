#pragma once

#include "models/enums/connection/Korvanta2SensorType.h"
#include "models/requests/FirmwareUpdateRequest.h"

#include <QString>

// One device of a second-generation sensor system as the engine reported it.
struct Korvanta2Device
{
    Korvanta2SensorType type = Korvanta2SensorType::roleUndefined;
    qint64 id = 0;
    qint64 appVersion = 0;
    qint64 bootVersion = 0;
    qint64 softDevVersion = 0;
    bool charging = false;
    qint64 battery = 0;
    qint64 order = 0;

    // The serial number as the server knows it ("000000ff").
    QString serialText() const { return firmwareDeviceId(static_cast<uint32_t>(id)); }
    SensorDevice toSensorDevice() const;
    RelayDevice toRelayDevice() const;
    // A diagnostic line with every field.
    QString toString() const;
};
