#pragma once

#include <QString>

// How far a Bluetooth device is connected, as another platform's engine reports it.
enum class BluetoothDeviceConnectingState
{
    offline,
    connecting,
    connected,
    disconnected,
    disconnecting,
};

// The engine's state text; "disconnected" and any text it does not know read as disconnected.
inline BluetoothDeviceConnectingState bluetoothDeviceConnectingStateOf(const QString& text)
{
    if (text == QLatin1String("offline"))
        return BluetoothDeviceConnectingState::offline;
    if (text == QLatin1String("connecting"))
        return BluetoothDeviceConnectingState::connecting;
    if (text == QLatin1String("connected"))
        return BluetoothDeviceConnectingState::connected;
    if (text == QLatin1String("disconnecting"))
        return BluetoothDeviceConnectingState::disconnecting;
    return BluetoothDeviceConnectingState::disconnected;
}
