/*
 * Runs ConnectionScreenPresenter on recording services and checks which page it opens, in which
 * navigator, and what it does before and after the page is shown. The push service notes the page
 * and then suspends on a gate, so a flow stays unfinished until the test closes the gate and runs
 * the event loop. The sensor and onboarding fakes supply the inputs that decide the page, and the
 * engine's call log shows whether discovery was started and stopped. The last test feeds
 * BluetoothDevicesModel directly, without the presenter.
 */
#include "DeviceTestBed.h"
#include "models/provider/BluetoothDevicesModel.h"
#include "models/provider/OnboardingTarget.h"
#include "models/provider/SensorsTarget.h"
#include "utils/navigation/ConnectionScreenPresenter.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"

#include <QCoroSignal>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Only isEmpty() follows count; connectedSensors() stays empty, so a test can have "one device"
// without building a record for it.
class ListedSensors : public SensorsTarget
{
public:
    QCoro::Task<> deviceUpdated(const QString&, DrumKitTarget*, UserModel*, AssignmentTarget*, NotesTarget*,
        PositionTarget*, ElectronicDrumKitTarget*, VolumeTarget*) override
    {
        co_return;
    }
    void cleared(VolumeTarget*) override {}
    bool isEmpty() const override { return count == 0; }
    ConnectedSensors connectedSensors() const override { return {}; }
    int count = 0;
};

// Only the help question can be switched on. showedConnectionHelp() does nothing, so helpDue keeps
// its value until a test changes it.
class HelpOnboarding : public OnboardingTarget
{
public:
    bool onboardingDue() const override { return false; }
    bool replayRunning() const override { return false; }
    void setReplayRunning(bool) override {}
    bool tabBarTutorial() const override { return false; }
    bool showConnectionHelp() const override { return helpDue; }
    void showedConnectionHelp() override {}
    void finishOnboarding(const QString&, bool) override {}
    bool tutorialFromMore() const override { return false; }
    bool helpDue = false;
};

// Stands in for the navigator: records each page and where it went; a page stays until the test closes it.
class PageGate : public QObject
{
    Q_OBJECT
public:
    // Resumes the pushes that are waiting at this moment; a push that begins later waits for the
    // next call.
    void close() { emit closed(); }
signals:
    void closed();
};

// What one push received, kept as copied names so that it stays readable whatever happens to the
// widgets.
struct Opened
{
    QString context;
    QString page;
    bool modal = false;
};

} // namespace

class ConnectionFlowTest : public ::testing::Test
{
protected:
    ConnectionFlowTest()
    {
        left.setObjectName("left");
        key.setObjectName("key");
        NavigatorKeys::leftNavigator() = &left;
    }
    ~ConnectionFlowTest() override
    {
        // The navigator slot outlives the fixture, so it must not keep pointing at the member that
        // is about to be destroyed.
        NavigatorKeys::leftNavigator() = nullptr;
        // The services create pages without a parent and the push service shows them nowhere, so
        // deleting them falls to the fixture.
        for (QWidget* page : pages)
            delete page;
    }

    ConnectionScreenPresenter presenter()
    {
        ConnectionScreenPresenter::Services services;
        // The services capture the fixture and point at its members, so a presenter must not
        // outlive the test that made it.
        services.sender = [this]() -> TambrixInteropSender& { return bed.bridge->sender(); };
        services.push = [this](QWidget* context, QWidget* page, PushOptions options) -> QCoro::Task<> {
            // Recorded before the wait, so that a test can read the entry while the flow is still
            // suspended.
            opened.push_back({ context->objectName(), page->objectName(), options.showModal });
            pages.push_back(page);
            co_await qCoro(&gate, &PageGate::closed);
        };
        services.screen = [](QWidget*, bool noDevice) {
            auto* page = new QWidget;
            // The name reveals the argument the presenter passed: true gives the Bluetooth page,
            // false the device list.
            page->setObjectName(noDevice ? "bluetoothConnectionScreen" : "deviceListScreen");
            return page;
        };
        services.connectDeviceScreen = [] {
            auto* page = new QWidget;
            page->setObjectName("connectDeviceScreen");
            return page;
        };
        services.preferOrientations = [this](bool portrait) { orientations << (portrait ? "portrait" : "all"); };
        services.onboarding = &onboarding;
        services.sensors = &sensors;
        services.bluetoothDevices = &bluetooth;
        return ConnectionScreenPresenter(services);
    }

    // Starts a call and keeps its answer for later.
    QCoro::Task<> keep(QCoro::Task<bool> call, std::optional<bool>* answer) { *answer = co_await std::move(call); }

    // Returns the discovery calls but empties the whole engine log, so the next call sees only
    // what came later.
    QStringList discoveryCalls()
    {
        QStringList found;
        for (const QString& call : bed.engineCalls())
            if (call.contains("BluetoothDiscovery"))
                found << call;
        bed.clearEngineCalls();
        return found;
    }

    DeviceTestBed bed;
    Navigator left;
    Navigator key;
    ListedSensors sensors;
    HelpOnboarding onboarding;
    BluetoothDevicesModel bluetooth;
    PageGate gate;
    std::vector<Opened> opened;
    std::vector<QWidget*> pages;
    QStringList orientations;
};

TEST_F(ConnectionFlowTest, WhichPageOpensWhere)
{
    struct Case
    {
        const char* name;
        bool helpDue;
        int devices;
        bool fromButton;
        bool fromOnboarding;
        const char* context;
        const char* page;
        QStringList discovery;
    };
    const QStringList onAndOff { "startBluetoothDiscovery", "stopBluetoothDiscovery" };
    // Help needs both the flag and an empty list: with one device the second row gets the device
    // list in left, with discovery on, although help is due. The onboarding row opens in key,
    // where the other pages with discovery open in left.
    const Case cases[] = {
        { "help due, nothing listed", true, 0, true, false, "key", "connectDeviceScreen", {} },
        { "help due, one device", true, 1, true, false, "left", "deviceListScreen", onAndOff },
        { "nothing listed", false, 0, true, false, "left", "bluetoothConnectionScreen", onAndOff },
        { "one device", false, 1, false, false, "left", "deviceListScreen", onAndOff },
        { "from the onboarding", false, 0, false, true, "key", "bluetoothConnectionScreen", onAndOff },
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        opened.clear();
        onboarding.helpDue = item.helpDue;
        sensors.count = item.devices;
        bed.clearEngineCalls();
        std::optional<bool> answer;
        auto flow = presenter();
        QPointer<QWidget> context(&key);
        // Rows with fromButton enter through startConnectionFlow; the last two call
        // showConnectionScreen directly.
        auto running = item.fromButton ? keep(flow.startConnectionFlow(context, false), &answer)
                                       : keep(flow.showConnectionScreen(context, false, item.fromOnboarding), &answer);
        // A QCoro task runs at once up to its first suspension, so the page is recorded without a
        // turn of the event loop.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].context, item.context);
        EXPECT_EQ(opened[0].page, item.page);
        EXPECT_TRUE(opened[0].modal);
        EXPECT_FALSE(answer.has_value()) << "waits while the page shows";
        // Only the help page has an empty discovery list, and for it the model must not report an
        // open screen.
        EXPECT_EQ(bluetooth.screenOpen, !item.discovery.isEmpty());
        gate.close();
        // The answer is set when the flow has run to its end, so the stop call is already logged
        // when discoveryCalls() reads it.
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(answer, true);
        EXPECT_FALSE(bluetooth.screenOpen);
        EXPECT_EQ(discoveryCalls(), item.discovery);
    }
}

TEST_F(ConnectionFlowTest, OnePageAtATimeAndNoneWithoutANavigator)
{
    std::optional<bool> first;
    std::optional<bool> second;
    auto flow = presenter();
    QPointer<QWidget> context(&key);
    auto running = keep(flow.showConnectionScreen(context, true), &first);
    // The first call is still suspended on the gate, so this one answers false at once and pushes
    // nothing.
    auto refused = keep(flow.showConnectionScreen(context, false), &second);
    EXPECT_EQ(second, false);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(orientations, QStringList { "portrait" });
    gate.close();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return first.has_value(); }));
    EXPECT_EQ(first, true);
    // "all" comes only after the page has closed; the refused call added no entry of its own.
    EXPECT_EQ(orientations, QStringList({ "portrait", "all" }));

    NavigatorKeys::leftNavigator() = nullptr;
    std::optional<bool> noColumn;
    auto none = keep(flow.showConnectionScreen(context, false), &noColumn);
    EXPECT_EQ(noColumn, false);
    std::optional<bool> noKey;
    auto gone = keep(flow.startConnectionFlow(QPointer<QWidget>(), false), &noKey);
    EXPECT_EQ(noKey, false);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ConnectionFlowTest, BluetoothListsAreTakenWhenCompleteKeepingKnownRecords)
{
    QSignalSpy heard(&bluetooth, &BluetoothDevicesModel::changed);
    // The first argument is the length of the whole list. The records collect unseen until the
    // third arrives, and then changed is emitted once for all of them.
    bluetooth.addAll(3, "Kit", "a", "connected");
    bluetooth.addAll(3, "Stick", "b", "connecting");
    EXPECT_EQ(heard.count(), 0);
    EXPECT_TRUE(bluetooth.foundDevices().empty());
    bluetooth.addAll(3, "Pedal", "c", "sleeping");
    EXPECT_EQ(heard.count(), 1);
    ASSERT_EQ(bluetooth.foundDevices().size(), 3u);
    EXPECT_EQ(bluetooth.foundDevices()[1].state, BluetoothDeviceConnectingState::connecting);
    // "sleeping" is not a state the model knows, so it reads as disconnected.
    EXPECT_EQ(bluetooth.foundDevices()[2].state, BluetoothDeviceConnectingState::disconnected);
    EXPECT_TRUE(bluetooth.pendingDevices().empty());

    // A complete list of one replaces the three earlier records; "a" is already known and takes
    // the new name and state.
    bluetooth.addAll(1, "Kit renamed", "a", "offline");
    ASSERT_EQ(bluetooth.foundDevices().size(), 1u);
    EXPECT_EQ(bluetooth.foundDevices()[0].name, "Kit renamed");
    EXPECT_EQ(bluetooth.foundDevices()[0].state, BluetoothDeviceConnectingState::offline);
    bluetooth.clearDevices();
    EXPECT_TRUE(bluetooth.foundDevices().empty());
    // One signal each for the list of three, the list of one and the clearing.
    EXPECT_EQ(heard.count(), 3);
}

#include "ConnectionFlowTest.moc"
