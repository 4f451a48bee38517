/*
 * Posts engine messages through the bridge and checks that they end up in the right device model.
 * The fixture registers four models under their interfaces and keeps plain pointers to three of
 * them. The test posts messages in groups, runs the event loop until the last of a group has taken
 * effect, and then looks at the models directly.
 */
#include "DeviceTestBed.h"
#include "models/provider/ElectronicDrumKitModel.h"
#include "models/provider/HoverModel.h"
#include "models/provider/PositionModel.h"
#include "models/provider/Providers.h"
#include "models/provider/SensorsModel.h"
#include "utils/Clock.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"

#include <gtest/gtest.h>

using tambrix::NativeValue;

// The device models as the engine reaches them: messages posted by the fake engine into the bridge's real
// receive port, the models registered under the interfaces the receiver reads.
class EngineMessagesTest : public ::testing::Test
{
protected:
    EngineMessagesTest()
    {
        auto providers = std::make_unique<Providers>();
        // Each plain pointer is taken before ownership moves into the registry and is good only as
        // long as the registry keeps the model.
        auto ownedHover = std::make_unique<HoverModel>(clock, bed.scheduler);
        hover = ownedHover.get();
        auto ownedPosition = std::make_unique<PositionModel>(PositionModel::servicesOf(bed.services()));
        position = ownedPosition.get();
        auto ownedSensors = std::make_unique<SensorsModel>(nullptr, bed.services());
        sensors = ownedSensors.get();
        providers->provideAs<HoverTarget>(std::move(ownedHover));
        providers->provideAs<PositionTarget>(std::move(ownedPosition));
        providers->provideAs<ElectronicDrumKitTarget>(std::make_unique<ElectronicDrumKitModel>(bed.services()));
        providers->provideAs<SensorsTarget>(std::move(ownedSensors));
        Providers::install(std::move(providers));
        NavigatorKeys::applicationKey() = &root;
    }

    ~EngineMessagesTest() override
    {
        // This body runs before the members are destroyed, so the registry is uninstalled while
        // the bed and clock its models were given still exist.
        NavigatorKeys::applicationKey() = nullptr;
        Providers::install(nullptr);
    }

    // A fatal assertion needs a void function and leaves only this helper, not the calling test.
    static void post(NativeValue::Array message) { ASSERT_TRUE(fake_engine::postToApplication(NativeValue(std::move(message)))); }

    DeviceTestBed bed;
    ManualClock clock;
    Navigator root;
    HoverModel* hover = nullptr;
    PositionModel* position = nullptr;
    SensorsModel* sensors = nullptr;
};

TEST_F(EngineMessagesTest, DeviceListsMotionAndHoverReachTheDeviceModels)
{
    const std::string list = R"({"0":{"uuid":"AA:BB","name":"KV2: Stick","battery":64,"placement":false,)"
                             R"("firmware":"2.1","hardware":"4","identifier":"25 0"}})";
    post({ "handleAvailableMidiDevicesUpdated", list });
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([this] { return sensors->items().size() == 1; }));
    EXPECT_EQ(sensors->items()[0].battery, 64);

    post({ "onMoveEvent", 1, 10, 20, 30 });
    post({ "onRotateEvent", 1, 0.5, -0.25 });
    post({ "handleHoverStateChanged", "AA:BB", 0, 3 });
    // The hover message was posted last, so the move and the rotation have been handled once it
    // shows. The manual clock is not advanced, which keeps the hover state pending. Role 1 writes
    // index 1 while the sticks are unswapped.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([this] { return hover->pending().count("AA:BB") == 1; }));
    EXPECT_EQ(position->lastMove(1), (std::array<float, 3> { 10, 20, 30 }));
    ASSERT_EQ(position->rotationWindow(1).size(), 1u);
    EXPECT_DOUBLE_EQ(position->pitch(1), -0.25);

    // Role 1 with button number 2 is a mismatch, which marks the sticks as swapped.
    post({ "onButtonEvent", 1, 2, false });
    post({ "handleDevicesEmpty" });
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([this] { return sensors->items().empty(); }));
    EXPECT_TRUE(position->sticksSwapped());
}
