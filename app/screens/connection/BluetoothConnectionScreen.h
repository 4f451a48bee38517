#pragma once

#include <QWidget>

class MacConnectionWidget;
class PageScaffold;

// The connection page while nothing is connected yet: how to pair a Bluetooth MIDI device.
class BluetoothConnectionScreen : public QWidget
{
    Q_OBJECT
public:
    explicit BluetoothConnectionScreen(QWidget* parent = nullptr);

    PageScaffold* scaffold() const { return frame; }
    MacConnectionWidget* instructions() const { return pairing; }

private:
    void refreshTexts();

    PageScaffold* frame;
    MacConnectionWidget* pairing;
};
