#include "QtBleMidiTransport.h"

#include "Bluetooth/BleMidiService.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QBluetoothUuid>
#include <QLowEnergyController>
#include <QLowEnergyDescriptor>
#include <QLowEnergyService>

namespace tambrix {

namespace {

const QBluetoothUuid& midiService()
{
    static const QBluetoothUuid uuid(QString::fromLatin1(ble_midi::serviceUuid));
    return uuid;
}

const QBluetoothUuid& midiCharacteristic()
{
    static const QBluetoothUuid uuid(QString::fromLatin1(ble_midi::characteristicUuid));
    return uuid;
}

void log(const juce::String& text) { juce::Logger::writeToLog("BLE link: " + text); }

constexpr int discoveryTimeoutMs = 10000;

} // namespace

QtBleMidiTransport::QtBleMidiTransport() = default;

QtBleMidiTransport::~QtBleMidiTransport()
{
    if (discovery != nullptr)
        discovery->stop();
}

void QtBleMidiTransport::connectToPeripheral(const juce::String& entryName)
{
    wantedName = entryName;
    if (QBluetoothLocalDevice::allDevices().isEmpty())
    {
        log("no Bluetooth adapter");
        return;
    }
    if (discovery == nullptr)
    {
        discovery = new QBluetoothDeviceDiscoveryAgent(this);
        discovery->setLowEnergyDiscoveryTimeout(discoveryTimeoutMs);
        connect(discovery, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
                [this](const QBluetoothDeviceInfo& device) { considerDevice(device); });
        connect(discovery, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this, [this] {
            log("discovery error: " + juce::String(discovery->errorString().toStdString()));
        });
    }
    discovery->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void QtBleMidiTransport::considerDevice(const QBluetoothDeviceInfo& device)
{
    if (controller != nullptr)
        return;
    const bool offersMidi = device.serviceUuids().contains(midiService());
    if (!ble_midi::peripheralMatches(wantedName, juce::String(device.name().toStdString()), offersMidi))
        return;
    log("found peripheral");
    discovery->stop();
    connectDevice(device);
}

void QtBleMidiTransport::connectDevice(const QBluetoothDeviceInfo& device)
{
    controller = QLowEnergyController::createCentral(device, this);
    connect(controller, &QLowEnergyController::connected, this, [this] { controller->discoverServices(); });
    connect(controller, &QLowEnergyController::discoveryFinished, this, [this] { onServiceDiscovered(); });
    connect(controller, &QLowEnergyController::disconnected, this, [] { log("did disconnect"); });
    connect(controller, &QLowEnergyController::errorOccurred, this, [this] {
        log("did error " + juce::String(controller->errorString().toStdString()));
    });
    controller->connectToDevice();
}

void QtBleMidiTransport::onServiceDiscovered()
{
    if (!controller->services().contains(midiService()))
    {
        log("no MIDI service");
        return;
    }
    service = controller->createServiceObject(midiService(), this);
    if (service == nullptr)
        return;
    connect(service, &QLowEnergyService::stateChanged, this, [this](QLowEnergyService::ServiceState state) {
        if (state == QLowEnergyService::RemoteServiceDiscovered)
            onServiceDetailsDiscovered();
    });
    service->discoverDetails();
}

void QtBleMidiTransport::onServiceDetailsDiscovered()
{
    const auto found = service->characteristic(midiCharacteristic());
    if (!found.isValid())
        return;
    log("has characteristics");
    const auto notification = found.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
    if (notification.isValid())
        service->writeDescriptor(notification, QLowEnergyCharacteristic::CCCDEnableNotification);
    service->readCharacteristic(found);
    characteristic = found;
}

void QtBleMidiTransport::disconnect()
{
    if (discovery != nullptr)
        discovery->stop();
    if (controller != nullptr)
        controller->disconnectFromDevice();
}

bool QtBleMidiTransport::writePacket(const std::vector<uint8_t>& packet)
{
    if (service == nullptr || !characteristic.isValid())
        return false;
    service->writeCharacteristic(characteristic,
                                 QByteArray(reinterpret_cast<const char*>(packet.data()), static_cast<qsizetype>(packet.size())),
                                 QLowEnergyService::WriteWithoutResponse);
    return true;
}

} // namespace tambrix
