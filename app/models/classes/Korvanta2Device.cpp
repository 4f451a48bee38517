/*
 * Converts a reported device into the records of the firmware request and into a log line.
 * Versions are narrowed from 64 bits to int on the way.
 */
#include "Korvanta2Device.h"

SensorDevice Korvanta2Device::toSensorDevice() const
{
    return { serialText(), { static_cast<int>(appVersion) }, { static_cast<int>(bootVersion) } };
}

RelayDevice Korvanta2Device::toRelayDevice() const
{
    return { serialText(), { static_cast<int>(appVersion) }, { static_cast<int>(bootVersion) },
        { static_cast<int>(softDevVersion) } };
}

QString Korvanta2Device::toString() const
{
    // Each arg() call fills the lowest-numbered marker left, so the calls must follow the order of
    // the markers.
    return QStringLiteral("type: %1, id: %2, appVersion: %3, bootVersion: %4, softDevVersion: %5, charging: %6, "
                          "battery: %7, order: %8")
        .arg(korvanta2SensorTypeText(type))
        .arg(id)
        .arg(appVersion)
        .arg(bootVersion)
        .arg(softDevVersion)
        .arg(charging ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(battery)
        .arg(order);
}
