#pragma once

#include "BluetoothMidiScanner.h"

#include <QBluetoothDeviceInfo>
#include <QMap>
#include <QPointer>

class QBluetoothDeviceDiscoveryAgent;

// The scanner over the system's Bluetooth stack. A connection it makes belongs to the application, not to
// the window that asked for it, so it stays up when the window closes.
class QtBluetoothMidiScanner final : public BluetoothMidiScanner
{
    Q_OBJECT

public:
    explicit QtBluetoothMidiScanner(QObject* parent = nullptr);
    ~QtBluetoothMidiScanner() override;

    bool hasAdapter() const override;
    void startScan() override;
    void stopScan() override;
    void connectDevice(const QString& identifier) override;

private:
    void onDeviceDiscovered(const QBluetoothDeviceInfo& device);

    QPointer<QBluetoothDeviceDiscoveryAgent> discovery;
    QMap<QString, QBluetoothDeviceInfo> found;
};
