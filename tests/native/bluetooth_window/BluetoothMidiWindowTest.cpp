// The window for connecting Bluetooth LE MIDI devices, on a scripted scanner.
#include "BluetoothMidiScanner.h"
#include "BluetoothMidiWindow.h"

#include <gtest/gtest.h>

namespace {

// Only records what the window asks for and emits nothing by itself. The tests emit its signals,
// so a result arrives exactly when a test wants it.
class ScriptedScanner final : public BluetoothMidiScanner
{
public:
    explicit ScriptedScanner(bool adapter) : adapter(adapter) {}

    bool hasAdapter() const override { return adapter; }
    void startScan() override { ++scans; }
    void stopScan() override { ++stops; }
    void connectDevice(const QString& identifier) override { connectRequests << identifier; }

    bool adapter;
    int scans = 0;
    int stops = 0;
    QStringList connectRequests;
};

TEST(BluetoothMidiWindowTest, SaysSoWhenThereIsNoAdapter)
{
    auto* scanner = new ScriptedScanner(false);
    BluetoothMidiWindow window(scanner, nullptr);
    EXPECT_TRUE(window.statusText().contains("no Bluetooth adapter"));
    EXPECT_FALSE(window.canSearch());
    // The search is asked for although canSearch() said no: the window itself must keep it from
    // the scanner.
    window.search();
    EXPECT_EQ(scanner->scans, 0);
}

TEST(BluetoothMidiWindowTest, ListsWhatAnswersAndConnectsTheChosenDevice)
{
    auto* scanner = new ScriptedScanner(true);
    BluetoothMidiWindow window(scanner, nullptr);
    // The window starts a scan when it is built, with no call of search().
    EXPECT_EQ(scanner->scans, 1);
    EXPECT_TRUE(window.statusText().startsWith("Searching"));
    EXPECT_FALSE(window.canSearch());

    emit scanner->deviceFound("AA:BB", "KV2 Relay");
    emit scanner->deviceFound("CC:DD", "Pad Controller");
    emit scanner->scanFinished();
    EXPECT_EQ(window.listedDevices(), (QStringList { "KV2 Relay", "Pad Controller" }));
    EXPECT_TRUE(window.canSearch());

    // Rows count from 0, so row 1 is the second device found. The request carries its identifier,
    // not the name shown in the list.
    window.connectRow(1);
    EXPECT_EQ(scanner->connectRequests, QStringList { "CC:DD" });
    EXPECT_EQ(window.statusText(), "Connecting to Pad Controller…");
    emit scanner->deviceConnected("CC:DD");
    EXPECT_EQ(window.statusText(), "Pad Controller is connected.");

    // Nobody asked to connect "AA:BB" here. The window still turns the identifier into the listed
    // name for its message.
    emit scanner->connectionFailed("AA:BB", "timed out");
    EXPECT_EQ(window.statusText(), "Could not connect to KV2 Relay: timed out");

    // With rows 0 and 1 filled, row 5 is ignored and the one earlier request stays the only one.
    window.connectRow(5); // no such row
    EXPECT_EQ(scanner->connectRequests.size(), 1);
}

TEST(BluetoothMidiWindowTest, EmptySearchTellsTheUserWhatToCheck)
{
    auto* scanner = new ScriptedScanner(true);
    BluetoothMidiWindow window(scanner, nullptr);
    emit scanner->scanFinished();
    EXPECT_TRUE(window.listedDevices().isEmpty());
    EXPECT_TRUE(window.statusText().startsWith("No Bluetooth MIDI device answered"));
    window.search();
    // One scan from building the window and one from search().
    EXPECT_EQ(scanner->scans, 2);
    emit scanner->scanFailed("adapter off");
    EXPECT_TRUE(window.statusText().endsWith("adapter off"));
}

} // namespace
