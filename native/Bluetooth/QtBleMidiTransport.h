#pragma once

#include "Bluetooth/BleMidiTransport.h"

#include <QBluetoothDeviceInfo>
#include <QLowEnergyCharacteristic>
#include <QObject>
#include <QPointer>

class QDBusPendingCallWatcher;
class QLowEnergyController;
class QLowEnergyService;

namespace tambrix {

// The direct link's Bluetooth LE central over BlueZ. It looks among the devices the system already has
// connected (no scan) for one that offers the MIDI service under a name that occurs within the entry's
// name, opens its own GATT client on it, finds the MIDI characteristic, subscribes to its notifications,
// reads it once, and writes packets without response. A failed or lost connection is only logged; writes
// then go nowhere until a new link is made.
class QtBleMidiTransport final : public QObject, public BleMidiTransport
{
    Q_OBJECT

public:
    QtBleMidiTransport();
    ~QtBleMidiTransport() override;

    void connectToPeripheral(const juce::String& entryName) override;
    // Lets go of the device without disconnecting it: the system's own connection carries the device's
    // MIDI port, which must stay.
    void disconnect() override;
    bool writePacket(const std::vector<uint8_t>& packet) override;

private:
    void onConnectedDevicesListed(QDBusPendingCallWatcher* call);
    void connectDevice(const QBluetoothDeviceInfo& device);
    void onServicesDiscovered();
    void onServiceDetailsDiscovered();
    void release();

    juce::String wantedName;
    QPointer<QLowEnergyController> controller;
    QPointer<QLowEnergyService> service;
    QLowEnergyCharacteristic characteristic;
};

} // namespace tambrix
