#pragma once

#include "models/classes/BluetoothDevice.h"

#include <QObject>

#include <vector>

// The Bluetooth device list other platforms' engines report, and the guard that allows one connection
// screen at a time. The engine of this system sends no such list, so only the guard is used here.
class BluetoothDevicesModel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // One member of a list message: the announced total, then the device. The list is replaced (keeping
    // known records by id) once all announced members have arrived.
    void addAll(int total, const QString& name, const QString& id, const QString& stateText);
    void clearDevices();
    // The host counted sensors it found; the number itself is not kept.
    void numberOfSensorsFound() { emit changed(); }

    const std::vector<BluetoothDevice>& foundDevices() const { return found; }
    const std::vector<BluetoothDevice>& pendingDevices() const { return pending; }

    bool screenOpen = false;

signals:
    void changed();

private:
    std::vector<BluetoothDevice> found;
    std::vector<BluetoothDevice> pending;
};
