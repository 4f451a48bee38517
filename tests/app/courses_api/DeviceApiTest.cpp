/*
 * Covers the calls about devices: drum kit presets, kit settings and firmware. Saves that fail go
 * through a session that writes them to the real offline queue, and a sync run later sends them
 * from there to the server. The server's journal and the local database then show what was sent,
 * stored or left waiting. Firmware checks depend on the sign-in state, so the signed-out part of
 * that test has to run before signing in.
 */
#include "CourseApiFixture.h"

#include "services/api/services/ApiFailedRequestSender.h"
#include "services/api/services/DrumKitApiService.h"
#include "services/api/services/FirmwareApiService.h"
#include "services/api/services/SyncApiService.h"
#include "services/database/AssignmentDatabaseService.h"
#include "services/database/SyncDatabaseService.h"

namespace {

using Json = nlohmann::ordered_json;

// Hands requests that found no network to the real offline queue, as the application's session does.
class QueueingUserSession : public RecordingUserSession
{
public:
    void queueFailedRequest(const HttpRequest& request, FailedRequestType type) override
    {
        // The base class still records the call; the insert after it adds the row that a later
        // sync run reads.
        RecordingUserSession::queueFailedRequest(request, type);
        SyncDatabaseService::insertError(request.path, QString::fromLatin1(request.method), request.jsonBody, type);
    }
};

// Presets that share a device name make up one kit, with one row for each assignment part and its
// MIDI note.
Json preset(int id, const char* device, int part, int note)
{
    return { { "id", id }, { "deviceName", device }, { "manufacturerName", "Maker" }, { "assignmentPartId", part },
        { "midiNote", note } };
}

// Only the relay is filled in. The other devices stay unset, which lets the firmware test check
// that they are sent as null.
FirmwareUpdateRequest installedVersions()
{
    FirmwareUpdateRequest request;
    request.relay = { firmwareDeviceId(0x1A2B), { 3 }, { 1 }, { 2 } };
    return request;
}

} // namespace

class DeviceApiTest : public CourseApiFixture
{
protected:
    // Counts the stored assignments for one device name; zero means that the kit is not in the
    // database.
    size_t presetsOf(const QString& device) { return AssignmentDatabaseService::fetchAssignments(device, true).size(); }

    QueueingUserSession queueing;
};

TEST_F(DeviceApiTest, OnePresetIsIgnoredTwoReplaceAll)
{
    run(DrumKitApiService::getElectronicDrumKits());
    EXPECT_EQ(presetsOf("Practice Kit 100"), 4u);
    // A preset without a maker is stored without one, not with an empty one.
    const std::vector<DeviceName> names = AssignmentDatabaseService::fetchPresetNames();
    // Compares whole DeviceName values, so a maker stored as empty text would not match the
    // nullopt expected here.
    EXPECT_NE(std::find(names.begin(), names.end(), DeviceName { std::nullopt, "Pad Brick", false }), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), DeviceName { "Beat/Works", "Session 5/7", false }), names.end());
    EXPECT_EQ(server->requestsTo("GET", "/electronic-drum-kits")[0]["headers"].count("Authentication"), 0u);

    // A list with a single preset is dropped: the earlier kit keeps its four rows and Solo Kit
    // does not appear.
    answerOnce("/electronic-drum-kits", Json::array({ preset(1, "Solo Kit", 1, 36) }));
    run(DrumKitApiService::getElectronicDrumKits());
    EXPECT_EQ(presetsOf("Practice Kit 100"), 4u);
    EXPECT_EQ(presetsOf("Solo Kit"), 0u);

    // Two presets are enough to be accepted, and the new list replaces the old one instead of
    // being merged with it, so Practice Kit 100 falls from four rows to none.
    answerOnce("/electronic-drum-kits", Json::array({ preset(1, "Duo Kit", 1, 36), preset(2, "Duo Kit", 2, 38) }));
    run(DrumKitApiService::getElectronicDrumKits());
    EXPECT_EQ(presetsOf("Practice Kit 100"), 0u);
    EXPECT_EQ(presetsOf("Duo Kit"), 2u);
}

TEST_F(DeviceApiTest, OfflineKitSettingsSaveIsQueuedAndReplayedWhenTheNetworkReturns)
{
    signIn();
    dropConnections("/drumkits/");
    const DrumKitUpdateRequest change = DrumKitUpdateRequest::forSetting(DrumKitSettingType::snareGesture, true);
    // The caller still gets the error although the save has been queued; queueing does not turn
    // the failure into a success.
    EXPECT_EQ(errorCode([&] { run(DrumKitApiService::updateDrumKit(queueing, 5, true, change)); }), "network-issue");

    const std::vector<FailedRequest> queued = SyncDatabaseService::getErrors();
    ASSERT_EQ(queued.size(), 1u);
    // The query string is stored as part of the url, so the replay keeps applyToAll without a
    // column of its own.
    EXPECT_EQ(queued[0].url, "/drumkits/5/settings?applyToAll=true");
    EXPECT_EQ(queued[0].method, "PUT");
    EXPECT_EQ(queued[0].type, int(FailedRequestType::updateDrumKit));
    ASSERT_TRUE(queued[0].body.has_value());
    // Compares parsed JSON, so the spacing of the stored text does not matter.
    EXPECT_EQ(Json::parse(queued[0].body->toStdString()), change.toJson());

    // The fault has no limit on its uses and would drop the replay too. The journal is emptied so
    // that onlyBody, which expects exactly one request, sees just the replayed one.
    server->clearFaults();
    server->clearJournal();
    ApiFailedRequestSender sender;
    SyncApiService sync(sender);
    run(sync.syncFailedRequests());

    // The journal is searched by the path without its query, unlike the queued url above.
    const Json replayed = onlyBody("PUT", "/drumkits/5/settings");
    EXPECT_EQ(replayed, (Json { { "leftHanded", nullptr }, { "useHiHatGesture", nullptr }, { "useSnareGesture", true },
                            { "useRideGesture", nullptr } }));
    // A replay that succeeds removes its row, so the next sync run does not send the change again.
    EXPECT_TRUE(SyncDatabaseService::getErrors().empty());
}

// A server fault passes like a missing network: the save waits in the queue. A refusal would only be
// refused again.
TEST_F(DeviceApiTest, AServerErrorIsQueuedAndARefusalIsNot)
{
    signIn();
    // The fault applies once and is used up by the next save, which leaves the path free for the
    // second fault below.
    server->armFault({ { "path", "/drumkits/5/settings" }, { "kind", "status" }, { "status", 500 }, { "code", "server-error" }, { "times", 1 } });
    EXPECT_EQ(errorCode([&] { run(DrumKitApiService::updateDrumKit(queueing, 5, false, {})); }), "server-error");
    EXPECT_EQ(SyncDatabaseService::getErrors().size(), 1u);

    // Removes the row left by the server error; otherwise the final check could not tell whether
    // the refusal had been queued.
    SyncDatabaseService::clearFailedRequests(SyncDatabaseService::getErrors());
    server->armFault({ { "path", "/drumkits/5/settings" }, { "kind", "status" }, { "status", 400 }, { "code", "id-invalid" }, { "times", 1 } });
    EXPECT_EQ(errorCode([&] { run(DrumKitApiService::updateDrumKit(queueing, 5, false, {})); }), "id-invalid");
    EXPECT_TRUE(SyncDatabaseService::getErrors().empty());
}

TEST_F(DeviceApiTest, UnmatchedKitIsReportedWithNullNames)
{
    signIn();
    // No preset matched, so only the name reported by the MIDI device is known. The two missing
    // names are sent as explicit nulls, not left out.
    run(DrumKitApiService::connectDrumKit({ std::nullopt, std::nullopt, "USB MIDI Kit" }));
    EXPECT_EQ(onlyBody("POST", "/electronic-drum-kits/connect"),
        (Json { { "deviceName", nullptr }, { "manufacturerName", nullptr }, { "midiDeviceName", "USB MIDI Kit" } }));
}

TEST_F(DeviceApiTest, FirmwareCheckIsPublicWhileSignedOut)
{
    // Runs before signIn, which is what sends the check to the public address and without an
    // authentication header.
    const FirmwareUpdateResponse signedOut = run(FirmwareApiService::getFirmwareUpdates(installedVersions()));
    const auto publicChecks = server->requestsTo("POST", "/firmware/updates/public");
    ASSERT_EQ(publicChecks.size(), 1u) << "no token headers yet counts as signed out";
    EXPECT_EQ(publicChecks[0]["headers"].count("Authentication"), 0u);
    const Json body = Json::parse(publicChecks[0]["body"].get<std::string>());
    EXPECT_EQ(body["relay"]["id"], "00001a2b");
    EXPECT_TRUE(body["stickA"].is_null());
    ASSERT_TRUE(signedOut.relayApp.has_value());
    EXPECT_EQ(signedOut.relayApp->version, 7);
    // The server offers an update for the relay application alone; each of the other four must
    // stay empty.
    EXPECT_FALSE(signedOut.sensorApp || signedOut.sensorBoot || signedOut.relayBoot || signedOut.softDevice);

    signIn();
    // The choice between the two addresses depends on token headers being present, so they are
    // fetched before the second check.
    run(ApiClient::instance().getTokenHeaders());
    run(FirmwareApiService::getFirmwareUpdates(installedVersions()));
    // Finds one request although the public check also began with this path, because the journal
    // matches the path as a whole.
    const auto checks = server->requestsTo("POST", "/firmware/updates");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0]["headers"].count("Authentication"), 1u);
}

TEST_F(DeviceApiTest, FirmwareImageDownloadReportsProgress)
{
    std::vector<double> fractions;
    // The length is given explicitly for the raw bytes. They travel as base64 text: 01 02 03
    // becomes "AQID", as the last check shows.
    const QByteArray image = run(FirmwareApiService::downloadFirmware(
        { "firmware-token", QByteArray("\x01\x02\x03", 3) }, [&fractions](double fraction) { fractions.push_back(fraction); }));

    EXPECT_EQ(image.size(), 48 * 1024);
    // Has to stop the test when nothing was reported, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(fractions.empty());
    EXPECT_DOUBLE_EQ(fractions.back(), 1.0);
    // Repeated fractions are accepted, but progress must not go backwards.
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_EQ(onlyBody("POST", "/firmware"), (Json { { "token", "firmware-token" }, { "data", "AQID" } }));
}
