#pragma once

#include "models/enums/connection/SensorPlacement.h"

#include <nlohmann/json.hpp>

#include <QLocale>
#include <QString>

struct DeviceServices;
class QWidget;

// One listed input as the engine reports it: a motion sensor, an electronic kit or any other MIDI port.
struct Sensor
{
    QString name;
    // The device's address; the advertised name when the engine reports no address.
    QString id;
    qint64 battery = 0;
    QString firmware;
    QString hardware;
    SensorPlacement placement = SensorPlacement::stick;
    // What the screens show; empty until the device list sets it.
    QString displayName;
    // The engine's port identifier: ports of one device share its first word.
    QString identifier;

    // One member of the engine's device list. Fails with a JsonFormatError when a key is missing or has
    // another type.
    static Sensor fromJson(const nlohmann::ordered_json& member);

    // Shows the name from now on and stores it under the device's id.
    void updateName(const QString& newName, const DeviceServices& services);
    // Tells the engine, and 500 ms later hands the selected kit to this sensor alone. Does not notify.
    void updateSensorPlacement(SensorPlacement newPlacement, const DeviceServices& services);
    // The battery level in the percent format of the locale's language (the shown language's locale).
    QString getBatteryString(const QLocale& locale) const;
    // The same in the language shown around the widget.
    QString getBatteryString(const QWidget* context) const;

    bool operator==(const Sensor&) const = default;
};
