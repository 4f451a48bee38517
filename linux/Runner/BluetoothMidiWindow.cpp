/*
 * Shows a dialog that drives a Bluetooth scanner and reflects its signals. A search clears the
 * list and starts a scan, found devices are added as rows, and choosing a row stops the scan and
 * asks the scanner to connect. Results come back as signals that change the status line and the
 * search button. Rows carry the scanner's identifier beside the visible name, and that identifier
 * ties a connection result back to its row.
 */
#include "BluetoothMidiWindow.h"

#include "QtBluetoothMidiScanner.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The identifier is kept in the row itself, because two devices may show the same name.
constexpr int identifierRole = Qt::UserRole;

} // namespace

BluetoothMidiWindow::BluetoothMidiWindow(QWidget* parent) : BluetoothMidiWindow(new QtBluetoothMidiScanner, parent) {}

BluetoothMidiWindow::BluetoothMidiWindow(BluetoothMidiScanner* bluetoothScanner, QWidget* parent)
    : QDialog(parent), scanner(bluetoothScanner)
{
    // The scanner becomes a child of the dialog and is deleted with it, so a caller must not
    // delete it.
    scanner->setParent(this);
    setWindowTitle(tr("Bluetooth MIDI Devices"));

    auto* layout = new QVBoxLayout(this);
    status = new QLabel(this);
    status->setWordWrap(true);
    layout->addWidget(status);
    devices = new QListWidget(this);
    layout->addWidget(devices);

    auto* actions = new QHBoxLayout;
    searchButton = new QPushButton(tr("Search Again"), this);
    connectButton = new QPushButton(tr("Connect"), this);
    connectButton->setEnabled(false);
    actions->addWidget(searchButton);
    actions->addStretch();
    actions->addWidget(connectButton);
    layout->addLayout(actions);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(420, 320);

    connect(searchButton, &QPushButton::clicked, this, &BluetoothMidiWindow::search);
    connect(connectButton, &QPushButton::clicked, this, [this] { connectRow(devices->currentRow()); });
    // The row is -1 when nothing is selected, so emptying the list for a new search also disables
    // Connect.
    connect(devices, &QListWidget::currentRowChanged, this, [this](int row) { connectButton->setEnabled(row >= 0); });
    connect(devices, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { connectRow(devices->row(item)); });

    connect(scanner, &BluetoothMidiScanner::deviceFound, this, &BluetoothMidiWindow::addDevice);
    connect(scanner, &BluetoothMidiScanner::scanFinished, this, [this] {
        searchButton->setEnabled(true);
        setStatus(devices->count() == 0 ? tr("No Bluetooth MIDI device answered. Make sure the device is switched on "
                                             "and nearby, then search again.")
                                        : tr("Choose a device and press Connect."));
    });
    connect(scanner, &BluetoothMidiScanner::scanFailed, this, [this](const QString& reason) {
        searchButton->setEnabled(true);
        setStatus(tr("The search for Bluetooth devices failed: %1").arg(reason));
    });
    connect(scanner, &BluetoothMidiScanner::deviceConnected, this,
            [this](const QString& identifier) { setStatus(tr("%1 is connected.").arg(nameOf(identifier))); });
    // Both texts go into one arg call, so a "%2" inside a device name is not taken for the place
    // of the reason.
    connect(scanner, &BluetoothMidiScanner::connectionFailed, this, [this](const QString& identifier, const QString& reason) {
        setStatus(tr("Could not connect to %1: %2").arg(nameOf(identifier), reason));
    });

    // Checked after the signals are connected and before the first search, so a scan that reports
    // at once finds its handlers in place. Without an adapter the dialog stays open with only its
    // explanation and the Close button to use.
    if (!scanner->hasAdapter())
    {
        searchButton->setEnabled(false);
        devices->setEnabled(false);
        setStatus(tr("This computer has no Bluetooth adapter, so Bluetooth MIDI devices cannot be connected. Plug in "
                     "or switch on a Bluetooth adapter, then open this window again."));
        return;
    }
    search();
}

// Child objects are deleted after this body has run, so the scanner still exists here.
BluetoothMidiWindow::~BluetoothMidiWindow() { scanner->stopScan(); }

QString BluetoothMidiWindow::statusText() const { return status->text(); }

QStringList BluetoothMidiWindow::listedDevices() const
{
    QStringList names;
    for (int row = 0; row < devices->count(); ++row)
        names << devices->item(row)->text();
    return names;
}

// False while a search runs, until scanFinished or scanFailed enables the button again, and false
// without an adapter.
bool BluetoothMidiWindow::canSearch() const { return searchButton->isEnabled(); }

void BluetoothMidiWindow::search()
{
    if (!scanner->hasAdapter())
        return;
    devices->clear();
    searchButton->setEnabled(false);
    // Set before startScan, so that a failure reported during that call is not overwritten by this
    // text. connectRow keeps the same order.
    setStatus(tr("Searching for Bluetooth MIDI devices…"));
    scanner->startScan();
}

void BluetoothMidiWindow::connectRow(int row)
{
    // item() gives null for a row outside the list, including the -1 of an empty selection, and
    // the call then does nothing.
    auto* item = devices->item(row);
    if (item == nullptr)
        return;
    scanner->stopScan();
    const QString identifier = item->data(identifierRole).toString();
    setStatus(tr("Connecting to %1…").arg(item->text()));
    scanner->connectDevice(identifier);
}

void BluetoothMidiWindow::addDevice(const QString& identifier, const QString& name)
{
    // Giving the list as parent appends the item. Rows are not compared, so an identifier reported
    // twice is listed twice.
    auto* item = new QListWidgetItem(name, devices);
    item->setData(identifierRole, identifier);
}

void BluetoothMidiWindow::setStatus(const QString& text) { status->setText(text); }

QString BluetoothMidiWindow::nameOf(const QString& identifier) const
{
    for (int row = 0; row < devices->count(); ++row)
        if (devices->item(row)->data(identifierRole).toString() == identifier)
            return devices->item(row)->text();
    // Reached when the row is gone, for example after a new search cleared the list while a
    // connection was under way; the message then shows the identifier.
    return identifier;
}
