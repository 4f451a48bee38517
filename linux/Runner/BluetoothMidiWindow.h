#pragma once

#include <QDialog>

#include <memory>

class BluetoothMidiScanner;
class QLabel;
class QListWidget;
class QPushButton;

// The window for connecting Bluetooth LE MIDI devices: searches for devices that offer the MIDI service,
// lists those that answer and connects the one the user chooses. Says so plainly when the computer has no
// Bluetooth adapter.
class BluetoothMidiWindow : public QDialog
{
    Q_OBJECT

public:
    explicit BluetoothMidiWindow(QWidget* parent = nullptr);
    // With the scanner the window uses (tests give a fake); the window owns it.
    BluetoothMidiWindow(BluetoothMidiScanner* scanner, QWidget* parent);
    ~BluetoothMidiWindow() override;

    QString statusText() const;
    QStringList listedDevices() const;
    bool canSearch() const;

    void search();
    // Connects the listed device in that row.
    void connectRow(int row);

private:
    void addDevice(const QString& identifier, const QString& name);
    void setStatus(const QString& text);
    QString nameOf(const QString& identifier) const;

    BluetoothMidiScanner* scanner;
    QLabel* status;
    QListWidget* devices;
    QPushButton* searchButton;
    QPushButton* connectButton;
};
