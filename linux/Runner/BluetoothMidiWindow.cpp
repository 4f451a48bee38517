#include "BluetoothMidiWindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

BluetoothMidiWindow::BluetoothMidiWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Bluetooth MIDI Devices");
    auto* layout = new QVBoxLayout(this);
    auto* message = new QLabel("Connecting Bluetooth MIDI devices from this window is not available in this "
                               "version. Pair the device in the system's Bluetooth settings.",
                               this);
    message->setWordWrap(true);
    layout->addWidget(message);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(420, 160);
}
