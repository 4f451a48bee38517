/*
 * Follows a firmware session from the engine's validation message to the transfer and its result.
 * The model takes the validation bytes and the token from the secure store, posts both to the
 * server, and hands the returned image to startFota with the kind and version of the next pending
 * update. Pending versions live in the settings, so tests make an update pending by writing a key,
 * and they must do so before validate(). The remaining tests cover the ways the road ends early:
 * no token, nothing pending, an empty image, a lost connection, a server error.
 */
#include "FirmwareFixture.h"

#include "FakeEngine.h"

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace {

// The length is given explicitly so the array holds exactly these four bytes. In base64 the first
// three make "AQID" and the last one "/g==", which is the data expected in the download request.
const QByteArray validation("\x01\x02\x03\xfe", 4);

// Searches from the newest call backwards and returns null if the engine was not called by that
// name. The pointer refers to the engine's own record, so read it before causing further calls.
const fake_engine::Call* lastCall(const char* name)
{
    const auto& calls = fake_engine::calls();
    for (auto call = calls.rbegin(); call != calls.rend(); ++call)
        if (call->name == name)
            return &*call;
    return nullptr;
}

} // namespace

class FirmwareSessionTest : public FirmwareFixture
{
protected:
    // Returns once the message is posted, not when the model has dealt with it; each test then
    // waits for an effect of its own.
    void validate()
    {
        using tambrix::NativeValue;
        ASSERT_TRUE(fake_engine::postToApplication(
            NativeValue(NativeValue::Array { "onSessionValidation", validation.toBase64().toStdString() })));
    }
    // Writes to the same store that SetUp handed to the model as its secrets, so the token is
    // found when the validation arrives.
    void injectToken() { secureStore->write("firmware_token", "tok-123"); }
    std::vector<Json> downloads() { return server->requestsTo("POST", "/firmware"); }
    QStringList analytics() const { return bed->analytics; }
};

TEST_F(FirmwareSessionTest, TheImageOfTheNextPendingKindGoesToTheEngineWithItsVersion)
{
    injectToken();
    // The sensor's version is written first to show that the order of writing does not matter: the
    // engine gets version 7, the relay's, and not 5.
    bed->settings.setInt("updateSensorAppVersion", 5);
    bed->settings.setInt("updateRelayAppVersion", 7);
    validate();
    ASSERT_TRUE(waitFor([] { return lastCall("startFota") != nullptr; }));

    const auto requests = downloads();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Json::parse(requests[0]["body"].get<std::string>()),
        Json({ { "token", "tok-123" }, { "data", "AQID/g==" } }));
    const fake_engine::Call& fota = *lastCall("startFota");
    ASSERT_EQ(fota.arguments.size(), 4u);
    EXPECT_EQ(fota.arguments[0].as<tambrix::NativeValue::Bytes>().size(), 48u * 1024);
    EXPECT_EQ(fota.arguments[2], tambrix::NativeValue(int32_t { 5 })) << "relay application first";
    EXPECT_EQ(fota.arguments[3], tambrix::NativeValue(int32_t { 7 }));
    EXPECT_GE(notifications, 2) << "at the start of the road and before the transfer";
}

TEST_F(FirmwareSessionTest, PendingKindsAreInstalledInRelayFirstOrder)
{
    const std::pair<const char*, FirmwareType> order[] = {
        { "updateRelayAppVersion", FirmwareType::relayApp },
        { "updateRelayBootVersion", FirmwareType::relayBoot },
        { "updateSoftDeviceVersion", FirmwareType::relaySoftDevice },
        { "updateSensorAppVersion", FirmwareType::sensorApp },
        { "updateSensorBootVersion", FirmwareType::sensorBoot },
    };
    // All five kinds are pending at once, each with a version derived from its own type, so a
    // version read under the wrong key would be noticed.
    for (const auto& [key, type] : order)
        bed->settings.setInt(key, 10 + int(type));
    for (const auto& [key, type] : order)
    {
        EXPECT_EQ(model->nextUpdateType(), type) << key;
        EXPECT_EQ(model->getUpdateVersion(type), 10 + int(type));
        // Removing the head of the queue must bring up the next kind at once: the model has to
        // look at the settings on every call and may not remember an earlier answer.
        bed->settings.remove(key);
    }
    EXPECT_EQ(model->nextUpdateType(), std::nullopt);
    EXPECT_EQ(model->getUpdateVersion(FirmwareType::unused1), std::nullopt);
    EXPECT_EQ(firmwareTypeText(FirmwareType::relaySoftDevice), "FirmwareType.relaySoftDevice");
}

TEST_F(FirmwareSessionTest, WithoutATokenTheValidationOnlyNotifies)
{
    bed->settings.setInt("updateRelayAppVersion", 7);
    validate();
    awaitNotifications(1);
    // The condition is never true, so the event loop runs for the full 200 ms. That gives a wrong
    // second notification or a download time to show up before the counts are checked.
    tambrix::test::runEventLoopUntil([] { return false; }, 200);
    EXPECT_EQ(notifications, 1);
    EXPECT_TRUE(downloads().empty());
    EXPECT_EQ(lastCall("startFota"), nullptr);
}

// Two sessions of their own: when one test ran both, the first download's image could arrive after the
// second half had made an update pending, and then rightly started a transfer.
TEST_F(FirmwareSessionTest, NothingPendingStartsNoTransfer)
{
    injectToken();
    validate();
    // The request is logged before its answer has been handled, hence the further 300 ms before
    // concluding that no transfer started.
    ASSERT_TRUE(waitFor([&] { return downloads().size() == 1; }));
    tambrix::test::runEventLoopUntil([] { return false; }, 300);
    EXPECT_EQ(lastCall("startFota"), nullptr);
    EXPECT_TRUE(analytics().isEmpty());
}

TEST_F(FirmwareSessionTest, AnEmptyImageStartsNoTransfer)
{
    injectToken();
    bed->settings.setInt("updateRelayAppVersion", 7);
    // A successful status with no bytes in the body. Version 7 is pending here, so the empty image
    // is the reason that nothing is transferred, and it is not recorded as an error either.
    server->armFault({ { "path", "/firmware" }, { "kind", "malformed" }, { "status", 200 }, { "body", "" } });
    validate();
    ASSERT_TRUE(waitFor([&] { return downloads().size() == 1; }));
    tambrix::test::runEventLoopUntil([] { return false; }, 300);
    EXPECT_EQ(lastCall("startFota"), nullptr);
    EXPECT_TRUE(analytics().isEmpty());
}

TEST_F(FirmwareSessionTest, ADroppedDownloadIsServerOfflineAndResetsButKeepsTheDevices)
{
    // This report's check stores the relay version and the notes; without it, the later checks
    // that the failure removed both would pass on settings that were empty anyway.
    report({});
    ASSERT_TRUE(waitFor([&] { return kitLog.contains("haptics"); }));
    injectToken();
    server->armFault({ { "path", "/firmware" }, { "method", "POST" }, { "kind", "drop" }, { "times", -1 } });
    // Lets the device request left over from the model's start fire now, and the next line
    // discards it. Otherwise it would be mixed up with the one the failure schedules.
    bed->scheduler.advance(5000ms);
    bed->clearEngineCalls();
    validate();
    ASSERT_TRUE(waitFor([&] { return model->errorType().has_value(); }));

    EXPECT_EQ(model->errorType(), UpdateErrorType::serverOffline);
    EXPECT_EQ(model->errorCode(), std::nullopt);
    EXPECT_EQ(analytics(), QStringList { "update_errors error_type=serverOffline" });
    EXPECT_FALSE(bed->settings.contains("updateRelayAppVersion"));
    EXPECT_FALSE(bed->settings.contains("release_notes"));
    EXPECT_FALSE(model->updateAvailable());
    EXPECT_TRUE(model->relay().has_value()) << "a failed download keeps the slots";
    // The failure asks for the devices again 5 s later. The first look empties the log, so the
    // second list must hold that one request and nothing else.
    bed->scheduler.advance(4999ms);
    EXPECT_FALSE(engineCallNames().contains("updateDeviceInformation"));
    bed->scheduler.advance(1ms);
    EXPECT_EQ(engineCallNames(), QStringList { "updateDeviceInformation" });
}

TEST_F(FirmwareSessionTest, AServerErrorAsksTheUserToContactSupport)
{
    injectToken();
    bed->settings.setInt("updateRelayAppVersion", 7);
    // Unlike a dropped connection, an answer with status 500 yields an error code as well, and
    // both type and code appear in the analytics line.
    server->armFault({ { "path", "/firmware" }, { "method", "POST" }, { "kind", "status" }, { "status", 500 },
        { "code", "internal" } });
    validate();
    ASSERT_TRUE(waitFor([&] { return model->errorType().has_value(); }));
    EXPECT_EQ(model->errorType(), UpdateErrorType::requestSupport);
    EXPECT_EQ(model->errorCode(), 1);
    EXPECT_EQ(analytics(), QStringList { "update_errors error_type=requestSupport,error_code=1" });
    EXPECT_EQ(lastCall("startFota"), nullptr);
}

TEST_F(FirmwareSessionTest, TransferResultsAreReportedByTheirCode)
{
    // Codes 0 and 1 count as finished; 2 and -4 are errors that carry their number. A line is the
    // event name, a space and the parameters, so an event without parameters ends in the space.
    const std::pair<int, const char*> cases[] = {
        { 0, "update_finished " },
        { 1, "update_finished " },
        { 2, "update_errors error_code=2" },
        { -4, "update_errors error_code=-4" },
    };
    int expectedNotifications = 0;
    for (const auto& [code, event] : cases)
    {
        bed->analytics.clear();
        bed->settings.setInt("updateRelayAppVersion", 7);
        ASSERT_TRUE(fake_engine::postToApplication(tambrix::NativeValue(tambrix::NativeValue::Array { "fotaResult", code })));
        // The counter is not reset between rounds, so the awaited total grows from 1 to 4. Waiting
        // for 1 each time would return at once from the second round on.
        awaitNotifications(++expectedNotifications);
        EXPECT_EQ(analytics(), QStringList { event }) << code;
        EXPECT_TRUE(bed->settings.contains("updateRelayAppVersion")) << "an ended transfer keeps its pending kind";
    }
}
