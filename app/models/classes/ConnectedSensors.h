#pragma once

#include <QString>

// Which kind of input device is connected, as the sensors model reports it; names the device in the
// analytics event of a session upload.
struct ConnectedSensors
{
    bool electronicDrumKitConnected = false;
    bool korvanta2Connected = false;

    QString deviceText() const
    {
        if (electronicDrumKitConnected)
            return QStringLiteral("Electronic drum kit");
        if (korvanta2Connected)
            return QStringLiteral("Korvanta 2 ");
        return QStringLiteral("Korvanta");
    }
};
