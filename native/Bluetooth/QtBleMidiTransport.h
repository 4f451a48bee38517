#pragma once

#include "Bluetooth/BleMidiTransport.h"

#include <QBluetoothDeviceInfo>
#include <QLowEnergyCharacteristic>
#include <QObject>
#include <QPointer>

class QBluetoothDeviceDiscoveryAgent;
class QLowEnergyController;
class QLowEnergyService;

namespace tambrix {

// The direct link's Bluetooth LE central over the system's Bluetooth stack: looks among the devices the
// adapter knows for the one that offers the MIDI service under a matching name, connects to it, finds the
// MIDI characteristic, subscribes to its notifications, reads it once, and writes packets without
// response. A failed or lost connection is only logged; writes then go nowhere until a new link is made.
class QtBleMidiTransport final : public QObject, public BleMidiTransport
{
    Q_OBJECT

public:
    QtBleMidiTransport();
    ~QtBleMidiTransport() override;

    void connectToPeripheral(const juce::String& entryName) override;
    void disconnect() override;
    bool writePacket(const std::vector<uint8_t>& packet) override;

private:
    void considerDevice(const QBluetoothDeviceInfo& device);
    void connectDevice(const QBluetoothDeviceInfo& device);
    void onServiceDiscovered();
    void onServiceDetailsDiscovered();

    juce::String wantedName;
    QPointer<QBluetoothDeviceDiscoveryAgent> discovery;
    QPointer<QLowEnergyController> controller;
    QPointer<QLowEnergyService> service;
    QLowEnergyCharacteristic characteristic;
};

} // namespace tambrix
