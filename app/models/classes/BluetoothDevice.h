#pragma once

#include "models/enums/connection/BluetoothDeviceConnectingState.h"

#include <QString>

// One device of another platform's Bluetooth device list.
struct BluetoothDevice
{
    QString name;
    QString id;
    BluetoothDeviceConnectingState state = BluetoothDeviceConnectingState::disconnected;

    void updateValues(const BluetoothDevice& other) { *this = other; }
};
