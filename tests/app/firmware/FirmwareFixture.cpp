/*
 * Builds the firmware model on a device test bed and the secure store, registers it with a
 * recording drum kit under their interfaces, and undoes all of it after the test. Reports take the
 * engine's path into the model, and the helpers read back what the server's double and the fake
 * engine recorded. SetUp lets the start notification pass and then zeroes the counter, so tests
 * count from 0.
 */
#include "FirmwareFixture.h"

#include "FakeEngine.h"
#include "models/provider/Providers.h"
#include "utils/navigation/NavigatorKeys.h"

void FirmwareFixture::SetUp()
{
    ApiTestFixture::SetUp();
    bed = std::make_unique<DeviceTestBed>();
    FirmwareModel::Services services;
    services.devices = bed->services();
    services.secrets = secureStore.get();
    auto owned = std::make_unique<FirmwareModel>(std::move(services));
    // The raw pointer is taken before ownership moves to the providers; it is good until TearDown
    // installs nullptr.
    model = owned.get();
    QObject::connect(model, &FirmwareTarget::changed, [this] { ++notifications; });
    auto providers = std::make_unique<Providers>();
    providers->provideAs<DrumKitTarget>(std::make_unique<SensorSettingsKit>(kitLog));
    providers->provideAs<FirmwareTarget>(std::move(owned));
    Providers::install(std::move(providers));
    NavigatorKeys::applicationKey() = &root;
    // The start's reset: its notification now, its device request 5 s later.
    bed->scheduler.advance(std::chrono::milliseconds(0));
    notifications = 0;
}

void FirmwareFixture::TearDown()
{
    NavigatorKeys::applicationKey() = nullptr;
    // The providers go before the bed, because the model they own was built on the bed's services.
    Providers::install(nullptr);
    bed.reset();
    ApiTestFixture::TearDown();
}

void FirmwareFixture::report(const DeviceReport& device)
{
    using tambrix::NativeValue;
    ASSERT_TRUE(fake_engine::postToApplication(NativeValue(NativeValue::Array { "onDeviceInformation", device.role,
        device.id, device.app, device.boot, device.softDevice, 0, 80, device.count, device.slot, device.slot })));
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] {
        const auto& stored = model->devices()[static_cast<size_t>(device.slot)];
        // Both id and version must match, so an older record in the same slot does not end the
        // wait unless it is equal in both.
        return stored && stored->id == device.id && stored->appVersion == device.app;
    }));
}

bool FirmwareFixture::waitFor(const std::function<bool()>& condition)
{
    return tambrix::test::runEventLoopUntil(condition, 15000);
}

void FirmwareFixture::awaitNotifications(int count)
{
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return notifications >= count; }, 10000)) << notifications;
}

std::vector<nlohmann::ordered_json> FirmwareFixture::checkBodies()
{
    std::vector<nlohmann::ordered_json> bodies;
    for (const auto& request : server->requestsTo("POST", "/firmware/updates/public"))
        bodies.push_back(nlohmann::ordered_json::parse(request["body"].get<std::string>()));
    return bodies;
}

QStringList FirmwareFixture::engineCallNames()
{
    QStringList names;
    for (const QString& line : bed->engineCalls())
        names << line.section(' ', 0, 0);
    bed->clearEngineCalls();
    return names;
}
