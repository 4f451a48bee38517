#pragma once

#include <QObject>
#include <QString>

// Finds Bluetooth LE devices that offer the MIDI service and connects the one the user picks. Devices are
// told apart by an identifier the scanner gives them (their address).
class BluetoothMidiScanner : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool hasAdapter() const = 0;
    virtual void startScan() = 0;
    virtual void stopScan() = 0;
    virtual void connectDevice(const QString& identifier) = 0;

signals:
    void deviceFound(const QString& identifier, const QString& name);
    void scanFinished();
    void scanFailed(const QString& reason);
    void deviceConnected(const QString& identifier);
    void connectionFailed(const QString& identifier, const QString& reason);
};
