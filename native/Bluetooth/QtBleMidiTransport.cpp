/*
 * Finds a connected MIDI peripheral through BlueZ's object list and opens a Low Energy client on
 * it. The work is a chain of asynchronous steps: the D-Bus reply picks the device, the connection
 * starts service discovery, and the service's details yield the characteristic. Setting that
 * characteristic is the last step, and until then writePacket returns false. A step that fails
 * ends the chain without a retry. The controller, service and characteristic are shared by the
 * steps and dropped together by release.
 */
#include "QtBleMidiTransport.h"

#include "Bluetooth/BleMidiService.h"

#include <QBluetoothAddress>
#include <QBluetoothUuid>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLowEnergyController>
#include <QLowEnergyDescriptor>
#include <QLowEnergyService>

using BluezInterfaces = QMap<QString, QVariantMap>;
using BluezObjects = QMap<QDBusObjectPath, BluezInterfaces>;
// Nested map types need a metatype before they can travel through QVariant and D-Bus replies; the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(BluezInterfaces)
Q_DECLARE_METATYPE(BluezObjects)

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

// Goes through UTF-8 so that names with non-ASCII characters survive the conversion.
juce::String toJuce(const QString& text) { return juce::String::fromUTF8(text.toUtf8().constData()); }

constexpr int busTimeoutMs = 3000;

void registerBluezTypes()
{
    // The static's initialiser runs once per process, however many transports are created. It must
    // have run before a reply is unpacked into these types.
    static const bool registered = [] {
        qDBusRegisterMetaType<BluezInterfaces>();
        qDBusRegisterMetaType<BluezObjects>();
        return true;
    }();
    (void)registered;
}

} // namespace

QtBleMidiTransport::QtBleMidiTransport() { registerBluezTypes(); }

QtBleMidiTransport::~QtBleMidiTransport() { release(); }

void QtBleMidiTransport::connectToPeripheral(const juce::String& entryName)
{
    wantedName = entryName;
    auto bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
    {
        log("no system bus: Bluetooth is not available");
        return;
    }
    auto request = QDBusMessage::createMethodCall("org.bluez", "/", "org.freedesktop.DBus.ObjectManager",
                                                  "GetManagedObjects");
    // The call is asynchronous, so the message thread does not wait for up to three seconds. As a
    // child of this object, the watcher dies with it and no late reply reaches a deleted
    // transport.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(request, busTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &QtBleMidiTransport::onConnectedDevicesListed);
}

void QtBleMidiTransport::onConnectedDevicesListed(QDBusPendingCallWatcher* call)
{
    // The watcher is still emitting its signal here, so it may only be deleted once control is
    // back in the event loop.
    call->deleteLater();
    const QDBusPendingReply<BluezObjects> reply = *call;
    if (reply.isError())
    {
        log("the Bluetooth service did not answer: " + toJuce(reply.error().message()));
        return;
    }
    // With two requests under way, the first reply that finds a device wins and the later one must
    // not replace its controller.
    if (controller != nullptr)
        return;
    // Both sides are compared in lower case and without the braces that QUuid adds by default.
    const QString wantedService = midiService().toString(QUuid::WithoutBraces).toLower();
    const auto objects = reply.value();
    for (auto object = objects.cbegin(); object != objects.cend(); ++object)
    {
        const auto device = object.value().value("org.bluez.Device1");
        // Objects without this interface, such as adapters, give an empty map and are skipped like
        // devices that are not connected.
        if (device.isEmpty() || !device.value("Connected").toBool())
            continue;
        bool offersMidi = false;
        for (const auto& uuid : device.value("UUIDs").toStringList())
            offersMidi = offersMidi || uuid.toLower() == wantedService;
        const QString name = device.value("Name").toString();
        if (!ble_midi::peripheralMatches(wantedName, toJuce(name), offersMidi))
            continue;
        log("found peripheral");
        QBluetoothDeviceInfo info(QBluetoothAddress(device.value("Address").toString()), name, 0);
        // The info is built by hand rather than by a scan, so it has to be marked as a Low Energy
        // device here.
        info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
        connectDevice(info);
        return;
    }
}

void QtBleMidiTransport::connectDevice(const QBluetoothDeviceInfo& device)
{
    controller = QLowEnergyController::createCentral(device, this);
    connect(controller, &QLowEnergyController::connected, this, [this] { controller->discoverServices(); });
    connect(controller, &QLowEnergyController::discoveryFinished, this, &QtBleMidiTransport::onServicesDiscovered);
    connect(controller, &QLowEnergyController::disconnected, this, [] { log("did disconnect"); });
    connect(controller, &QLowEnergyController::errorOccurred, this,
            [this] { log("did error " + toJuce(controller->errorString())); });
    controller->connectToDevice();
}

void QtBleMidiTransport::onServicesDiscovered()
{
    if (!controller->services().contains(midiService()))
    {
        log("no MIDI service");
        return;
    }
    service = controller->createServiceObject(midiService(), this);
    if (service == nullptr)
        return;
    // The state passes through intermediate values during discovery; characteristics can be looked
    // up once the details are complete.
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
    // Notifications are switched on by writing to this descriptor. A characteristic without it is
    // still used for writing.
    const auto notification = found.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
    if (notification.isValid())
        service->writeDescriptor(notification, QLowEnergyCharacteristic::CCCDEnableNotification);
    service->readCharacteristic(found);
    characteristic = found;
}

void QtBleMidiTransport::release()
{
    // The QPointers turn null once their objects are deleted, so a second call, such as the
    // destructor's after disconnect, deletes nothing.
    characteristic = {};
    delete service;
    // Deleting the controller closes our GATT client only; disconnecting it would drop the system's link.
    delete controller;
}

void QtBleMidiTransport::disconnect() { release(); }

bool QtBleMidiTransport::writePacket(const std::vector<uint8_t>& packet)
{
    if (service == nullptr || !characteristic.isValid())
        return false;
    // QByteArray copies the bytes, so the caller's packet need not outlive the call. Without a
    // response, true means handed over, not received.
    service->writeCharacteristic(characteristic,
                                 QByteArray(reinterpret_cast<const char*>(packet.data()), static_cast<qsizetype>(packet.size())),
                                 QLowEnergyService::WriteWithoutResponse);
    return true;
}

} // namespace tambrix
