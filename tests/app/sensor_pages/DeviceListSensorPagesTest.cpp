/*
 * Runs the device list against real models and follows what one reported sensor makes it show.
 * SetUp fills the provider registry, list posts a device report from the engine side and waits for
 * the sensors model to take it in, and showDeviceList then puts the page on screen. A
 * second-generation sensor turns the content into the hub, while a first-generation one gives a
 * row that opens its own page. The models have to be installed before the page is built.
 */
#include "SensorPagesFixture.h"

#include "models/provider/ElectronicDrumKitModel.h"
#include "models/provider/NotesModel.h"
#include "models/provider/SensorsModel.h"
#include "screens/connection/DeviceListScreen.h"
#include "screens/connection/Korvanta2ConfigScreen.h"
#include "screens/connection/SensorConfigScreen.h"
#include "utils/Clock.h"
#include "widgets/PageScaffold.h"
#include "widgets/connection/DeviceConnectedItem.h"
#include "widgets/connection/NoteAnimationWidget.h"

#include <QTest>

namespace {

// These are bare members of a JSON object, without outer braces; list adds them.
const char* const secondGenerationStick = R"("s":{"uuid":"AA:BB","name":"KV2: Stick","battery":64,"placement":false,"firmware":"2.1","hardware":"4","identifier":"25 0"})";
const char* const firstGenerationSensor = R"("f":{"uuid":"CC:DD","name":"KV1 Sensor","battery":80,"placement":false,"firmware":"1.2","hardware":"1","identifier":"26 0"})";

} // namespace

// The device list as the application builds it: the sensors, kit and notes models in the registry, device
// lists through the real receiver; the list opens the real hub and sensor pages.
class DeviceListSensorPagesTest : public SensorPagesFixture
{
protected:
    void SetUp() override
    {
        SensorPagesFixture::SetUp();
        auto providers = std::make_unique<Providers>();
        auto ownedSensors = std::make_unique<SensorsModel>(nullptr, bed.services());
        // The registry takes ownership further down, so plain pointers are kept here for the tests
        // to reach the models.
        sensors = ownedSensors.get();
        auto ownedNotes = std::make_unique<NotesModel>(clock);
        notes = ownedNotes.get();
        providers->provideAs<ElectronicDrumKitTarget>(std::make_unique<ElectronicDrumKitModel>(bed.services()));
        providers->provideAs<SensorsTarget>(std::move(ownedSensors));
        providers->provideAs<NotesTarget>(std::move(ownedNotes));
        Providers::install(std::move(providers));
    }
    void TearDown() override
    {
        // The navigator is reset while the models are still installed, then the registry is
        // emptied, and the base fixture goes last: the reverse of SetUp.
        freshNavigator();
        Providers::install(nullptr);
        SensorPagesFixture::TearDown();
    }

    void list(const char* member)
    {
        using tambrix::NativeValue;
        const std::string json = std::string("{") + member + "}";
        ASSERT_TRUE(fake_engine::postToApplication(NativeValue(NativeValue::Array { "handleAvailableMidiDevicesUpdated", json })));
        // The report arrives through the event loop, so posting it is not enough. The wait ends at
        // exactly one sensor, so member must describe a single device. A failed ASSERT leaves this
        // helper but not the calling test.
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return sensors->items().size() == 1; }));
    }

    DeviceListScreen* showDeviceList()
    {
        auto* page = showRoot(new DeviceListScreen());
        advance(400);
        return page;
    }

    DeviceTestBed bed;
    SystemClock clock;
    SensorsModel* sensors = nullptr;
    NotesModel* notes = nullptr;
};

TEST_F(DeviceListSensorPagesTest, ASecondGenerationSensorPutsTheHubInTheDeviceList)
{
    list(secondGenerationStick);
    DeviceListScreen* devices = showDeviceList();
    auto* hub = qobject_cast<Korvanta2ConfigScreen*>(devices->content());
    ASSERT_NE(hub, nullptr) << "shown: " << devices->content()->objectName().toStdString();
    EXPECT_TRUE(hub->isVisible());
    EXPECT_EQ(loader.requested.count(Korvanta2ConfigScreen::floatingAsset), 1) << "the hub starts its picture";
    screenshot(QStringLiteral("device-list-hub"));
}

TEST_F(DeviceListSensorPagesTest, AFirstGenerationRowOpensItsSensorPageWithALiveHitIndicator)
{
    list(firstGenerationSensor);
    DeviceListScreen* devices = showDeviceList();
    ASSERT_EQ(devices->items().size(), 1u);
    QTest::mouseClick(devices->items()[0], Qt::LeftButton);
    advance(600);

    auto* page = qobject_cast<SensorConfigScreen*>(topPage());
    ASSERT_NE(page, nullptr) << "the row opened: " << (topPage() ? topPage()->objectName().toStdString() : "nothing");
    EXPECT_EQ(page->scaffold()->titleLabel()->text(), "KV1 Sensor");
    auto* indicator = page->findChild<NoteAnimationWidget*>();
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->isVisible());

    // Another device's hit leaves it dark; this sensor's lights it (the indicator is for this sensor's id).
    notes->handleNoteOn({ QStringLiteral("AA:BB"), 38, 127.0, 0 });
    // Time has to pass before the value is read, or the zero would not show that the other
    // sensor's hit was ignored.
    advance(64);
    EXPECT_EQ(indicator->value(), 0);
    notes->handleNoteOn({ QStringLiteral("CC:DD"), 38, 127.0, 0 });
    advance(48);
    EXPECT_GT(indicator->value(), 0.9);
    screenshot(QStringLiteral("sensor-config-hit"));
}
