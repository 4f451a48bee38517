#pragma once

#include <QDialog>

// The window for connecting Bluetooth LE MIDI devices.
class BluetoothMidiWindow : public QDialog
{
    Q_OBJECT

public:
    explicit BluetoothMidiWindow(QWidget* parent = nullptr);
};
