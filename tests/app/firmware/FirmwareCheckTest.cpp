/*
 * Drives the firmware model through its update check. Device reports enter through the fake
 * engine, the server's double answers, and the tests read the request bodies, the pending versions
 * and notes in the settings, the drum kit calls and the notification count. A report taken while a
 * relay is known leads to a check; after its answer comes the haptics call, and 49 ms later the
 * pedal call and the notification. Network answers arrive in real time and are awaited with
 * waitFor, while the model's own delays pass when a test advances the manual scheduler.
 */
#include "FirmwareFixture.h"

#include "FakeEngine.h"

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace {

// Gives nullopt while the key is absent, so a test can wait for has_value() and then compare the
// result directly with a version number.
std::optional<qint64> pending(SettingsStore& settings, const char* key) { return settings.getInt(key); }

} // namespace

class FirmwareCheckTest : public FirmwareFixture
{
};

// Builds a second model beside the fixture's. Both were made at the same scheduler time, so their
// device requests fall due together, at 0 + 4999 + 1 = 5000 ms.
TEST_F(FirmwareCheckTest, StartForgetsPendingVersionsAndAsksForDevicesFiveSecondsLater)
{
    bed->settings.setInt("updateRelayAppVersion", 7);
    bed->settings.setString("release_notes", "old");
    bed->clearEngineCalls();
    FirmwareModel::Services services;
    services.devices = bed->services();
    FirmwareModel fresh(services);
    int heard = 0;
    QObject::connect(&fresh, &FirmwareTarget::changed, [&heard] { ++heard; });

    // Checked before the scheduler moves: the constructor itself must have removed the old keys,
    // while the notification still waits for the advance by 0 ms.
    EXPECT_FALSE(bed->settings.contains("updateRelayAppVersion"));
    EXPECT_FALSE(bed->settings.contains("release_notes"));
    bed->scheduler.advance(0ms);
    EXPECT_EQ(heard, 1) << "one notification once the reset has taken effect";
    bed->scheduler.advance(4999ms);
    // Reading the names also empties the engine's log, so the count after the last millisecond
    // covers that millisecond alone.
    EXPECT_FALSE(engineCallNames().contains("updateDeviceInformation"));
    bed->scheduler.advance(1ms);
    EXPECT_EQ(engineCallNames().count("updateDeviceInformation"), 2) << "the fixture's model and this one";
    EXPECT_EQ(heard, 1);
}

TEST_F(FirmwareCheckTest, RelayAloneIsCheckedAloneThenSettingsReachTheSensorsAndListenersHear)
{
    // The default record is a relay with id 0x1A2B in a report of one device, so this single
    // message completes the report. The id travels and is stored as eight lower-case hex digits,
    // "00001a2b".
    report({});
    ASSERT_TRUE(waitFor([&] { return kitLog.contains("haptics"); }));

    const auto bodies = checkBodies();
    ASSERT_EQ(bodies.size(), 1u);
    // ordered_json keeps its members in sequence and compares them that way, so this also fixes
    // the order id, app, boot, softDevice.
    EXPECT_EQ(bodies[0]["relay"], Json::parse(R"({"id":"00001a2b","app":{"version":3},"boot":{"version":1},)"
                                              R"("softDevice":{"version":2}})"));
    // The bodies are const, and operator[] on a const json object requires the key to exist. The
    // absent devices must therefore be sent as null members and not left out.
    for (const char* absent : { "rightPedal", "leftPedal", "stickA", "stickB" })
        EXPECT_TRUE(bodies[0][absent].is_null()) << absent;

    EXPECT_EQ(bed->settings.getString("relay"), "00001a2b");
    EXPECT_EQ(bed->settings.getString("stickA"), "");
    EXPECT_EQ(pending(bed->settings, "updateRelayAppVersion"), 7);
    EXPECT_FALSE(bed->settings.contains("updateSoftDeviceVersion"));
    EXPECT_EQ(bed->settings.getString("release_notes"), "Steadier connection to the sensors.");
    EXPECT_TRUE(model->updateAvailable());

    EXPECT_EQ(kitLog, QStringList { "haptics" });
    EXPECT_EQ(notifications, 0);
    // The pedal call and the notification share one delay: nothing more at 48 ms, both at 49 ms.
    // Advancing straight to 49 would not show that the haptics call comes earlier.
    bed->scheduler.advance(48ms);
    EXPECT_EQ(kitLog, QStringList { "haptics" });
    bed->scheduler.advance(1ms);
    EXPECT_EQ(kitLog, QStringList({ "haptics", "pedal" }));
    EXPECT_EQ(notifications, 1);
}

TEST_F(FirmwareCheckTest, RelayAndStickBehindMarkBothAndTheRelayIsInstalledFirst)
{
    report({ .count = 2 });
    report({ .role = 1, .id = 255, .app = 4, .boot = 1, .count = 2, .slot = 1 });
    // The wait is on the sensor's key because the check made after the first report knows the
    // relay alone and cannot produce it.
    ASSERT_TRUE(waitFor([&] { return pending(bed->settings, "updateSensorAppVersion").has_value(); }));

    const auto bodies = checkBodies();
    ASSERT_EQ(bodies.size(), 2u) << "each report message while a relay is known makes a check";
    // The two checks travel side by side, so the double may log them in either order.
    const Json stickA = Json::parse(R"({"id":"000000ff","app":{"version":4},"boot":{"version":1}})");
    // If the first logged body holds the stick, the second must hold null, and the other way
    // round; the two index expressions pick the bodies accordingly.
    const bool firstHasStick = bodies[0]["stickA"] == stickA;
    EXPECT_TRUE(bodies[firstHasStick ? 1 : 0]["stickA"].is_null()) << "the check made before the stick reported";
    EXPECT_EQ(bodies[firstHasStick ? 0 : 1]["stickA"], stickA);
    EXPECT_EQ(bed->settings.getString("stickA"), "000000ff");
    EXPECT_EQ(pending(bed->settings, "updateRelayAppVersion"), 7);
    EXPECT_EQ(pending(bed->settings, "updateSensorAppVersion"), 5);
    EXPECT_EQ(model->nextUpdateType(), FirmwareType::relayApp);
    EXPECT_EQ(bed->settings.getString("release_notes"), "Steadier connection to the sensors.");
    EXPECT_TRUE(model->updateAvailable());
    EXPECT_EQ(model->sensorAppVersion(), "4");
}

TEST_F(FirmwareCheckTest, OnlyTheSoftDeviceDifferingIsPendingWithoutBadgeOrNotes)
{
    // The answer offers a soft device alone, version 9 against the reported 2. It becomes pending
    // and is the next kind to install, but it neither raises updateAvailable() nor stores its
    // notes.
    server->setFirmwareAnswer(Json::parse(R"({"softDevice":{"version":9,"releaseNotes":"Radio."}})"));
    report({});
    ASSERT_TRUE(waitFor([&] { return pending(bed->settings, "updateSoftDeviceVersion").has_value(); }));

    EXPECT_EQ(pending(bed->settings, "updateSoftDeviceVersion"), 9);
    EXPECT_FALSE(model->updateAvailable());
    EXPECT_FALSE(bed->settings.contains("release_notes"));
    EXPECT_EQ(model->nextUpdateType(), FirmwareType::relaySoftDevice);
}

// Pending means different, not newer: the pedal reports application 6, the server offers 5, and 5
// is stored. This is how a release can be taken back to an earlier one.
TEST_F(FirmwareCheckTest, AnInstalledVersionAboveTheOfferedOneStillCountsAsPending)
{
    server->setFirmwareAnswer(Json::parse(R"({"sensorApp":{"version":5,"releaseNotes":"Back to stable."}})"));
    report({ .count = 2 });
    // 0xF0000001 is 4026531841, beyond the signed 32-bit maximum of 2147483647, so the id has to
    // stay in a wider type until it is formatted.
    report({ .role = 3, .id = 0xF0000001LL, .app = 6, .count = 2, .slot = 1 });
    ASSERT_TRUE(waitFor([&] { return pending(bed->settings, "updateSensorAppVersion").has_value(); }));

    EXPECT_EQ(pending(bed->settings, "updateSensorAppVersion"), 5);
    EXPECT_EQ(bed->settings.getString("leftPedal"), "f0000001") << "a serial above the signed 32-bit range";
    EXPECT_EQ(bed->settings.getString("release_notes"), "Back to stable.");
    EXPECT_TRUE(model->updateAvailable());
}

TEST_F(FirmwareCheckTest, AFailedCheckStillSendsTheSensorSettingsAndNotifies)
{
    int round = 0;
    // One round gets no usable connection, the other a 200 answer whose body is not JSON. Both
    // must end in the same kit calls and one notification, with no settings written.
    for (const char* kind : { "drop", "malformed" })
    {
        SCOPED_TRACE(kind);
        kitLog.clear();
        notifications = 0;
        server->clearFaults();
        server->armFault({ { "path", "/firmware/updates" }, { "kind", kind }, { "status", 200 }, { "body", "not json" },
            { "times", -1 } });
        // The version changes from 40 to 41 because report() waits for the stored version to equal
        // the sent one. With the same number, the second round would be satisfied by the record of
        // the first.
        report({ .app = 40 + round++ });
        ASSERT_TRUE(waitFor([&] { return kitLog.contains("haptics"); }));
        bed->scheduler.advance(49ms);
        EXPECT_EQ(kitLog, QStringList({ "haptics", "pedal" }));
        EXPECT_EQ(notifications, 1);
        EXPECT_FALSE(bed->settings.contains("relay")) << "nothing of a failed check is written";
        EXPECT_FALSE(model->updateAvailable());
    }
}

TEST_F(FirmwareCheckTest, MalformedReportsAreDropped)
{
    struct Case
    {
        const char* name;
        DeviceReport report;
    };
    // Each case spoils one field and leaves the others at their valid defaults, so a dropped
    // record can be put down to that field. 0x100000000 is 4294967296, one more than 32 bits can
    // hold.
    const Case cases[] = {
        { "role 7", { .role = 7 } },
        { "role -1", { .role = -1 } },
        { "slot 5", { .slot = 5 } },
        { "id above 32 bits", { .id = 0x100000000LL } },
        { "negative id", { .id = -1 } },
    };
    for (const Case& item : cases)
    {
        using tambrix::NativeValue;
        const DeviceReport& device = item.report;
        // Posted directly, since report() waits until the record is stored and would fail here,
        // where it must not be.
        ASSERT_TRUE(fake_engine::postToApplication(NativeValue(NativeValue::Array { "onDeviceInformation", device.role,
            device.id, device.app, device.boot, device.softDevice, 0, 80, device.count, device.slot, device.slot })));
    }
    // Too few values: the receiver refuses it.
    ASSERT_TRUE(fake_engine::postToApplication(tambrix::NativeValue(tambrix::NativeValue::Array { "onDeviceInformation", 6, 1, 2 })));
    // A well-formed record goes last and gives the test something to wait for. Afterwards slot 2
    // alone may be filled; slot 0, which most bad cases aimed at, must still be empty.
    report({ .role = 1, .id = 9, .count = 1, .slot = 2 });
    for (size_t slot = 0; slot < FirmwareModel::slotCount; ++slot)
        EXPECT_EQ(model->devices()[slot].has_value(), slot == 2) << slot;
    EXPECT_EQ(notifications, 0) << "no relay: nothing asked, nobody told";
}

TEST_F(FirmwareCheckTest, VersionGetters)
{
    struct Case
    {
        const char* name;
        std::vector<DeviceReport> reports;
        bool pedalAssignments;
        const char* relayApp;
        const char* sensorApp;
    };
    // Versions are shown as hex without padding: 51 is "33", 52 is "34", 12 is "c", and "?" stands
    // for no such device. Pedal assignments are supported at 52 but not at 51. With relays 60 and
    // 58 the getter gives 58, "3a".
    const Case cases[] = {
        { "no relay", { { .role = 1, .app = 12 } }, false, "?", "c" },
        { "relay 51", { { .app = 51 } }, false, "33", "?" },
        { "relay 52", { { .app = 52 } }, true, "34", "?" },
        { "relays 60 and 58", { { .app = 60, .count = 3 }, { .app = 58, .count = 3, .slot = 1 },
                                  { .role = 2, .app = 30, .count = 3, .slot = 2 } },
            true, "3a", "1e" },
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        // The cases run on one model without a reset. Each starts by writing slot 0 again, which
        // is how the stick of the first case is gone when the second expects "?" for the sensor.
        for (const DeviceReport& device : item.reports)
            report(device);
        EXPECT_EQ(model->supportsPedalAssignments(), item.pedalAssignments);
        EXPECT_EQ(model->relayAppVersion(), item.relayApp);
        EXPECT_EQ(model->sensorAppVersion(), item.sensorApp);
    }
    // The last case left three devices in their slots; resetFota() empties them, so the boot
    // versions fall back to "?" as well.
    model->resetFota();
    EXPECT_EQ(model->relayBootVersion(), "?");
    EXPECT_EQ(model->sensorBootVersion(), "?");
    EXPECT_FALSE(model->relay().has_value());
}
