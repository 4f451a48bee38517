/*
 * Scans for Bluetooth Low Energy devices, reports those that offer the MIDI service and connects
 * to one on request. The discovery agent feeds a map from address to device info, and a connection
 * request looks its device up there, so only a device found earlier by this scanner can be
 * connected. Outcomes are reported through the base class's signals, for as long as the scanner
 * exists.
 */
#include "QtBluetoothMidiScanner.h"

#include "Bluetooth/BleMidiService.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QBluetoothUuid>
#include <QCoreApplication>
#include <QLowEnergyController>

namespace {

constexpr int scanTimeoutMs = 15000;

QBluetoothUuid midiService() { return QBluetoothUuid(QString::fromLatin1(tambrix::ble_midi::serviceUuid)); }

} // namespace

QtBluetoothMidiScanner::QtBluetoothMidiScanner(QObject* parent) : BluetoothMidiScanner(parent) {}

QtBluetoothMidiScanner::~QtBluetoothMidiScanner()
{
    if (discovery != nullptr)
        discovery->stop();
}

bool QtBluetoothMidiScanner::hasAdapter() const { return !QBluetoothLocalDevice::allDevices().isEmpty(); }

void QtBluetoothMidiScanner::startScan()
{
    // The agent is made at the first scan and reused; connecting it again at each scan would
    // repeat every signal.
    if (discovery == nullptr)
    {
        discovery = new QBluetoothDeviceDiscoveryAgent(this);
        discovery->setLowEnergyDiscoveryTimeout(scanTimeoutMs);
        connect(discovery, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
                &QtBluetoothMidiScanner::onDeviceDiscovered);
        // A device turned away at first for lacking the service is checked again when the agent
        // reports an update.
        connect(discovery, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
                [this](const QBluetoothDeviceInfo& device) { onDeviceDiscovered(device); });
        connect(discovery, &QBluetoothDeviceDiscoveryAgent::finished, this, &BluetoothMidiScanner::scanFinished);
        // A scan that is stopped ends with the same signal as one that runs out.
        connect(discovery, &QBluetoothDeviceDiscoveryAgent::canceled, this, &BluetoothMidiScanner::scanFinished);
        connect(discovery, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
                [this] { emit scanFailed(discovery->errorString()); });
    }
    discovery->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void QtBluetoothMidiScanner::stopScan()
{
    if (discovery != nullptr)
        discovery->stop();
}

void QtBluetoothMidiScanner::onDeviceDiscovered(const QBluetoothDeviceInfo& device)
{
    if (!device.serviceUuids().contains(midiService()))
        return;
    const QString identifier = device.address().toString();
    const bool isNew = !found.contains(identifier);
    // The info is replaced at each sighting, so a connection uses the latest, but the device is
    // announced only once. The map is not emptied between scans, so a second scan does not
    // announce it again.
    found.insert(identifier, device);
    if (isNew)
        emit deviceFound(identifier, device.name().isEmpty() ? identifier : device.name());
}

void QtBluetoothMidiScanner::connectDevice(const QString& identifier)
{
    // An unknown identifier yields a default device info, which is not valid.
    const auto device = found.value(identifier);
    if (!device.isValid())
    {
        emit connectionFailed(identifier, tr("The device is no longer in reach."));
        return;
    }
    // The connection outlives this scanner and its window.
    auto* controller = QLowEnergyController::createCentral(device, QCoreApplication::instance());
    // The callbacks belong to the controller and may run after the scanner is destroyed; this
    // pointer is null by then, where a captured this would dangle.
    QPointer<QtBluetoothMidiScanner> self(this);
    connect(controller, &QLowEnergyController::connected, controller, [self, identifier] {
        if (self != nullptr)
            emit self->deviceConnected(identifier);
    });
    connect(controller, &QLowEnergyController::errorOccurred, controller, [self, identifier, controller] {
        if (self != nullptr)
            emit self->connectionFailed(identifier, controller->errorString());
        // Deleted later, because the controller is still in the middle of emitting this signal.
        controller->deleteLater();
    });
    connect(controller, &QLowEnergyController::disconnected, controller, [controller] { controller->deleteLater(); });
    // Started last, so that no outcome can come before the connections above are in place.
    controller->connectToDevice();
}
