// The drum-kit model on the built-in kits: which kit it starts with, the pad ids, the kit switch on both
// roads (signed out, and a verified user against the account server's double), the load progress, and
// the instrument settings it hands the engine.
#include "DrumKitFixture.h"

#include "models/responses/ErrorResponse.h"
#include "services/api/services/SecurityApiService.h"
#include "services/database/DatabaseHandler.h"
#include "services/database/DrumKitDatabaseService.h"
#include "services/database/LibraryDatabaseService.h"
#include "services/database/UserDatabaseService.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>

using fake_engine::Call;
using tambrix::NativeValue;
using ::testing::ElementsAre;

class DrumKitModelTest : public DrumKitFixture
{
protected:
    // Signs in before the model is built, so it starts from the user's row. What the sign-in and
    // the start-up sent to the engine, the analytics and the server is then cleared, and the tests
    // count just what the switch itself causes.
    DrumKitModel& signedInModel()
    {
        signInThroughTheApplication();
        DrumKitModel& kitModel = createModel();
        forgetEngineCalls();
        analytics->events.clear();
        server->clearJournal();
        return kitModel;
    }

    // Reads the setting itself and not the model, so a test can tell a choice that was stored from
    // one that is merely shown. Empty when nothing is stored.
    std::optional<int> storedKitChoice() const
    {
        const auto stored = settings->getInt("selectedDrumKit");
        return stored ? std::optional<int>(static_cast<int>(*stored)) : std::nullopt;
    }
};

TEST_F(DrumKitModelTest, TheStartingKitComesFromTheUserRowOrTheStoredChoice)
{
    // Nothing stored, nobody signed in.
    EXPECT_EQ(createModel().selectedDrumKitId(), 1);
    EXPECT_EQ(model().selectedDrumKit()->name, "Standard");
    EXPECT_FALSE(model().selectedIndex().has_value()) << "empty until the first reload";
    // Drops the model, so that the next `createModel` has to find its kit from the stored state
    // again.
    Providers::install(nullptr);

    settings->setInt("selectedDrumKit", 5);
    EXPECT_EQ(createModel().selectedDrumKitId(), 5);
    EXPECT_EQ(model().selectedDrumKit()->name, "Jazz");
    Providers::install(nullptr);

    // Stored as another type: the default.
    settings->setString("selectedDrumKit", "5");
    EXPECT_EQ(createModel().selectedDrumKitId(), 1);
    Providers::install(nullptr);

    // A user row without a kit takes the first kit by preset, whatever is stored.
    settings->setInt("selectedDrumKit", 5);
    UserDatabaseService::insertUser(true, "Drummer", "drummer@tambrix.example", clock);
    const int selected = createModel().selectedDrumKitId();
    EXPECT_EQ(selected, model().drumKits().front().id);
    EXPECT_EQ(model().drumKits().front().name, "Standard");

    QStringList names;
    for (const DrumKit& kit : model().drumKits())
        names << kit.name;
    // The order matters to the other tests, which switch by position and not by id: "Jazz" stands
    // at position 4 but has the id 5.
    EXPECT_EQ(names, QStringList({ "Standard", "Groove", "Rock", "Metal", "Jazz" }));
}

TEST_F(DrumKitModelTest, StandardPadsAreNumberedByRowTypeAndTheHiHatSoundsShareOnePad)
{
    DrumKitModel& kitModel = createModel();
    // Sets, because several sounds may share a pad; what counts is which ids occur in a row. The
    // foot row starts at 0, the first hand row at 10 and the second at 20.
    std::map<QString, std::set<int>> padIdsByType;
    std::set<int> hiHatIds;
    for (const DrumKitItem& item : kitModel.items())
    {
        padIdsByType[item.type].insert(kitModel.getPadId(item));
        if (item.name == "HiHat" || item.name == "HiHat Open" || item.name == "HiHat Semi Open")
            hiHatIds.insert(kitModel.getPadId(item));
    }
    EXPECT_EQ(padIdsByType["Foot"], (std::set<int> { 0, 1, 2, 3, 4, 5 }));
    EXPECT_EQ(padIdsByType["HandRow1"], (std::set<int> { 10, 11, 12 }));
    EXPECT_EQ(padIdsByType["HandRow2"], (std::set<int> { 20, 21, 22, 23 }));
    // Three sounds but a single id: open, semi-open and closed are played on the same pad.
    EXPECT_EQ(hiHatIds, (std::set<int> { 10 }));
    EXPECT_EQ(padIdsByType.size(), 3u);
}

TEST_F(DrumKitModelTest, ItemTypesFollowTheSoundNames)
{
    // The match is on the whole name and on its case. "HiHat Open" has no type of its own although
    // it shares the hi-hat's pad, and "snare" in lower case is not recognised.
    const std::vector<std::pair<QString, std::optional<DrumKitItemType>>> names {
        { "HiHat", DrumKitItemType::hiHat }, { "Crash 1", DrumKitItemType::crash1 }, { "Ride", DrumKitItemType::ride },
        { "Hi Tom", DrumKitItemType::hiTom }, { "Low Tom", DrumKitItemType::lowTom },
        { "Low Floor Tom", DrumKitItemType::lowFloorTom }, { "Kick", DrumKitItemType::kick },
        { "Snare", DrumKitItemType::snare }, { "HiHat Open", std::nullopt }, { "Rimshot", std::nullopt },
        { "Hi Floor Tom", std::nullopt }, { "Crash 2", std::nullopt }, { "snare", std::nullopt },
    };
    for (const auto& [name, type] : names)
    {
        DrumKitItem item;
        item.name = name;
        EXPECT_EQ(item.itemType(), type) << name.toStdString();
    }
}

TEST_F(DrumKitModelTest, ASignedOutSwitchStoresTheChoiceAndLoadsTheSoundsBeforeTheKit)
{
    DrumKitModel& kitModel = createModel();
    forgetEngineCalls();
    const int jazz = kitPosition("Jazz");

    // The last argument is false, so the switch goes ahead without the wait that the later tests
    // use to interfere.
    run(kitModel.loadSelectedDrumKit(jazz, userModel.get(), nullptr, &position, false));

    EXPECT_EQ(storedKitChoice(), 5);
    EXPECT_EQ(kitModel.selectedDrumKitId(), 5);
    EXPECT_EQ(kitModel.selectedIndex(), jazz);
    // The calls have been sent, but the engine has not reported its progress yet, so the kit still
    // counts as loading.
    EXPECT_EQ(kitModel.selection(), DrumKitSelection::loading);
    const std::vector<Call> calls = engineCalls();
    ASSERT_EQ(engineCallNames(), (std::vector<std::string> { "loadInstruments", "setupDrumKit" }));
    EXPECT_EQ(calls[0].arguments, std::vector<NativeValue> { LibraryDatabaseService::getSelectedLibrarySounds(*settings).toStdString() });
    // Read after the switch, so it describes the new kit. The engine and the stick-position model
    // must receive this same text, or their pads would differ.
    const QString jazzKit = DrumKitDatabaseService::getSelectedDrumKit(*settings);
    EXPECT_EQ(calls[1].arguments, std::vector<NativeValue> { jazzKit.toStdString() });
    EXPECT_EQ(position.kits, std::vector<QString> { jazzKit });
    // Without a signed-in user there is no account to update, so the choice stays on the device.
    EXPECT_TRUE(server->requestsTo("PUT", "/users/self/drumkit").empty());

    const auto changes = analytics->named("drum_preset_changed");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].parameters, (AnalyticsParameters { { "from", "Standard" }, { "to", "Jazz" } }));
}

TEST_F(DrumKitModelTest, AVerifiedUsersSwitchPointsTheUserRowAtTheKitAndTellsTheServer)
{
    DrumKitModel& kitModel = signedInModel();
    const int jazz = kitPosition("Jazz");
    // Taken before the switch, because the analytics event names the kit that was left.
    const QString before = kitModel.selectedDrumKit()->name;

    run(kitModel.loadSelectedDrumKit(jazz, userModel.get(), nullptr, &position, false));

    EXPECT_EQ(UserDatabaseService::getUserFromDatabase()->selectedDrumKitId, 5);
    EXPECT_EQ(userModel->user()->selectedDrumKitId, 5) << "the user model was refreshed";
    EXPECT_EQ(kitModel.selectedDrumKit()->name, "Jazz");
    EXPECT_EQ(engineCallNames(), (std::vector<std::string> { "loadInstruments", "setupDrumKit" }));
    EXPECT_EQ(position.kits.back(), DrumKitDatabaseService::getSelectedDrumKit(*settings));
    EXPECT_FALSE(storedKitChoice().has_value()) << "the choice lives in the user row";

    const auto puts = server->requestsTo("PUT", "/users/self/drumkit");
    ASSERT_EQ(puts.size(), 1u);
    // The server is told its own id of the kit, not the local 5 that the user row holds.
    EXPECT_EQ(nlohmann::ordered_json::parse(puts[0]["body"].get<std::string>()),
        (nlohmann::ordered_json { { "id", kitModel.selectedDrumKit()->backendId } }));
    const auto changes = analytics->named("drum_preset_changed");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].parameters, (AnalyticsParameters { { "from", before }, { "to", "Jazz" } }));
}

TEST_F(DrumKitModelTest, ADroppedConnectionKeepsTheSwitchQueuesTheRequestAndFailsTheCall)
{
    DrumKitModel& kitModel = signedInModel();
    dropConnections("/users/self/drumkit");

    // The local switch and the engine calls come before the request, so they stand when it fails.
    // The analytics event comes after it and is therefore missing, while the request itself is
    // queued.
    EXPECT_THROW(run(kitModel.loadSelectedDrumKit(kitPosition("Jazz"), userModel.get(), nullptr, &position, false)), ErrorResponse);

    EXPECT_EQ(UserDatabaseService::getUserFromDatabase()->selectedDrumKitId, 5);
    EXPECT_EQ(engineCallNames(), (std::vector<std::string> { "loadInstruments", "setupDrumKit" }));
    EXPECT_EQ(queuedRequests(), 1);
    EXPECT_TRUE(analytics->named("drum_preset_changed").empty());
    EXPECT_EQ(kitModel.selection(), DrumKitSelection::loading) << "the engine still loads the new kit";
}

TEST_F(DrumKitModelTest, AStorageThatRefusesWritesKeepsTheKitAndAFreedOneSwitchesAgain)
{
    // A full disk or a read-only data folder, as SQLite reports it: the switch fails to its caller with the
    // earlier kit kept everywhere, and once writes succeed again the next switch works.
    DrumKitModel& kitModel = signedInModel();
    const QString before = kitModel.selectedDrumKit()->name;
    const std::optional<int> storedBefore = UserDatabaseService::getUserFromDatabase()->selectedDrumKitId;
    DatabaseHandler::database().exec("PRAGMA query_only = ON");

    EXPECT_THROW(run(kitModel.loadSelectedDrumKit(kitPosition("Jazz"), userModel.get(), nullptr, &position, false)), SQLite::Exception);
    EXPECT_EQ(kitModel.selection(), DrumKitSelection::loaded);
    EXPECT_EQ(kitModel.selectedDrumKit()->name, before);
    EXPECT_EQ(UserDatabaseService::getUserFromDatabase()->selectedDrumKitId, storedBefore);
    // The local write comes first in the switch. When it fails, neither the engine nor the server
    // has heard of a kit that was not stored.
    EXPECT_TRUE(engineCalls().empty());
    EXPECT_TRUE(server->requestsTo("PUT", "/users/self/drumkit").empty());

    DatabaseHandler::database().exec("PRAGMA query_only = OFF");
    run(kitModel.loadSelectedDrumKit(kitPosition("Jazz"), userModel.get(), nullptr, &position, false));
    EXPECT_EQ(kitModel.selectedDrumKit()->name, "Jazz");
    EXPECT_EQ(UserDatabaseService::getUserFromDatabase()->selectedDrumKitId, 5);
}

TEST_F(DrumKitModelTest, AnotherKitTappedDuringTheWaitIsTheOneThatLoads)
{
    DrumKitModel& kitModel = createModel();
    forgetEngineCalls();
    const int rock = kitPosition("Rock");
    const int jazz = kitPosition("Jazz");
    int notifications = 0;
    QObject::connect(&kitModel, &DrumKitModel::changed, [&] { ++notifications; });
    // Fires 100 ms into the wait that the last argument of the call below asks for, while the load
    // is suspended.
    scheduler.schedule(std::chrono::milliseconds(100), nullptr, [&] {
        EXPECT_EQ(kitModel.selectedIndex(), rock) << "the tapped kit shows at once";
        EXPECT_EQ(kitModel.selection(), DrumKitSelection::preLoading);
        EXPECT_TRUE(engineCalls().empty()) << "nothing is sent during the wait";
        // Changes the index under the waiting load. The load must read it again after the wait and
        // not go on with the position it was called with.
        kitModel.setSelectedIndex(jazz);
    });

    run(kitModel.loadSelectedDrumKit(rock, userModel.get(), nullptr, &position, true));

    // The id of "Jazz". Going on with the original position would have stored the kit "Rock"
    // instead.
    EXPECT_EQ(storedKitChoice(), 5);
    EXPECT_EQ(engineCallNames(), (std::vector<std::string> { "loadInstruments", "setupDrumKit" }));
    EXPECT_EQ(analytics->named("drum_preset_changed").at(0).parameters.value("to"), "Jazz");
    // A lower bound, as the test depends on the listeners being told of the changes and not on
    // their exact number.
    EXPECT_GE(notifications, 3);
}

TEST_F(DrumKitModelTest, AnEarlierLoadEndingDuringTheWaitDropsTheNewLoad)
{
    DrumKitModel& kitModel = createModel();
    forgetEngineCalls();
    // A full progress report during the wait sets the selection back to `loaded` one frame later.
    // The waiting load finds that state when it resumes and ends without storing, sending or
    // reporting anything.
    scheduler.schedule(std::chrono::milliseconds(100), nullptr, [&] { kitModel.drumKitLoaded(1.0); });

    run(kitModel.loadSelectedDrumKit(kitPosition("Rock"), userModel.get(), nullptr, &position, true));

    EXPECT_EQ(kitModel.selection(), DrumKitSelection::loaded);
    EXPECT_TRUE(engineCalls().empty());
    EXPECT_FALSE(storedKitChoice().has_value());
    EXPECT_TRUE(analytics->named("drum_preset_changed").empty());
}

TEST_F(DrumKitModelTest, TheLoadEndsTheFrameAfterTheEngineReportsEverySample)
{
    DrumKitModel& kitModel = createModel();
    run(kitModel.loadSelectedDrumKit(kitPosition("Metal"), userModel.get(), nullptr, &position, false));
    ASSERT_EQ(kitModel.selection(), DrumKitSelection::loading);
    int notifications = 0;
    // Connected after the switch, so the count starts with the progress reports.
    QObject::connect(&kitModel, &DrumKitModel::changed, [&] { ++notifications; });
    const auto frame = DrumKitModel::frameInterval;

    for (double progress : { 0.5, 0.99 })
    {
        kitModel.drumKitLoaded(progress);
        EXPECT_EQ(kitModel.progress(), progress);
        // A report notifies at once, and the frame after it notifies again: two reports give the 4
        // checked below.
        scheduler.advance(frame);
        EXPECT_EQ(kitModel.selection(), DrumKitSelection::loading) << progress;
    }
    EXPECT_EQ(notifications, 4) << "once at once and once the frame after";

    // Neither value may reach the stored progress or the listeners. The total of 6 at the end
    // confirms it: 4 from before and 2 for the final report.
    kitModel.drumKitLoaded(std::numeric_limits<double>::quiet_NaN());
    kitModel.drumKitLoaded(std::numeric_limits<double>::infinity());
    EXPECT_EQ(kitModel.progress(), 0.99) << "a progress that is not a number is ignored";

    kitModel.drumKitLoaded(1.0);
    EXPECT_EQ(kitModel.selection(), DrumKitSelection::loading) << "not before the frame is drawn";
    scheduler.advance(frame);
    EXPECT_EQ(kitModel.selection(), DrumKitSelection::loaded);
    EXPECT_EQ(notifications, 6);
}

TEST_F(DrumKitModelTest, AFailedLoadBeforeTheEngineReturnsToLoadedAndPassesTheFailureOn)
{
    DrumKitModel& kitModel = createModel();
    forgetEngineCalls();
    int notifications = 0;
    QObject::connect(&kitModel, &DrumKitModel::changed, [&] { ++notifications; });

    // A position outside the list changes nothing at all.
    for (bool animated : { false, true })
        EXPECT_THROW(run(kitModel.loadSelectedDrumKit(7, userModel.get(), nullptr, &position, animated)), std::out_of_range);
    EXPECT_EQ(kitModel.selection(), DrumKitSelection::loaded);
    EXPECT_EQ(kitModel.selectedDrumKitId(), 1);
    EXPECT_FALSE(kitModel.selectedIndex().has_value());
    EXPECT_EQ(notifications, 0);

    // The chooser recorded an index outside the list during the wait: the load fails back to `loaded`.
    scheduler.schedule(std::chrono::milliseconds(100), nullptr, [&] { kitModel.setSelectedIndex(9); });
    // Position 1 is valid when the call starts. The failure comes from the 9 that is read after
    // the wait, when the selection has already left `loaded` and has to be put back.
    EXPECT_THROW(run(kitModel.loadSelectedDrumKit(1, userModel.get(), nullptr, &position, true)), std::out_of_range);
    EXPECT_EQ(kitModel.selection(), DrumKitSelection::loaded);
    EXPECT_TRUE(engineCalls().empty());

    // A database that fails in the middle of the hand-over.
    DatabaseHandler::database().exec("DROP TABLE samples");
    EXPECT_ANY_THROW(run(kitModel.loadSelectedDrumKit(kitPosition("Jazz"), userModel.get(), nullptr, &position, false)));
    EXPECT_EQ(kitModel.selection(), DrumKitSelection::loaded);
    EXPECT_TRUE(engineCalls().empty());
    EXPECT_TRUE(analytics->named("drum_preset_changed").empty());
}

TEST_F(DrumKitModelTest, PedalSettingsGoToTheEngineWithTheirDefaultsOrTheStoredChoices)
{
    DrumKitModel& kitModel = createModel();
    forgetEngineCalls();

    run(kitModel.initKorvantaPedalSettings());
    run(kitModel.initKorvantaHapticsSettings());
    // The second argument of `setPedalDrumkitRole` names the side, 3 for left and 4 for right. The
    // first is the role, where 2 is the kick, so by default the kick is on the right pedal.
    EXPECT_EQ(engineCalls(), (std::vector<Call> {
        { "setPedalPlayingStyle", { true, int32_t { 68 }, int32_t { 102 }, int32_t { 30 } } },
        { "setPedalDrumkitRole", { int32_t { 3 }, int32_t { 3 } } },
        { "setPedalDrumkitRole", { int32_t { 2 }, int32_t { 4 } } },
    })) << "no haptics while no strength was ever chosen";

    // Stored choices, and values of another type or out of range that read as the defaults.
    settings->setInt("pedalHeelPosition", 0);
    settings->setInt("pedalPlayingStyle", 2);
    settings->setInt("pedalAssignmentItemLeft", 1);
    // Stored as text, so the right pedal keeps its default role, while the number stored for the
    // left one moves it from 3 to 2.
    settings->setString("pedalAssignmentItemRight", "0");
    settings->setInt("hapticsStrength", 2);
    forgetEngineCalls();
    run(kitModel.initKorvantaPedalSettings());
    run(kitModel.initKorvantaHapticsSettings());
    EXPECT_EQ(engineCalls(), (std::vector<Call> {
        { "setPedalPlayingStyle", { false, int32_t { 153 }, int32_t { 116 }, int32_t { 30 } } },
        { "setPedalDrumkitRole", { int32_t { 2 }, int32_t { 3 } } },
        { "setPedalDrumkitRole", { int32_t { 2 }, int32_t { 4 } } },
        { "setHaptics", { int32_t { 2 } } },
    }));

    // Both numbers lie outside their ranges. The playing style falls back to medium, but the
    // haptics have no default, so no strength is set and nothing is sent for them.
    settings->setInt("pedalPlayingStyle", 3);
    settings->setInt("hapticsStrength", 4);
    // A new model that has not taken up any earlier choice, so its values can come just from what
    // is stored now. The empty last member leaves it without a user session.
    auto fresh = std::make_unique<DrumKitModel>(kitModel.drumKits(), kitModel.items(), 1, DrumKitModel::Services {
        settings.get(), &scheduler, analytics, [this]() -> TambrixInteropSender& { return bridge->sender(); }, {} });
    forgetEngineCalls();
    run(fresh->initKorvantaPedalSettings());
    run(fresh->initKorvantaHapticsSettings());
    EXPECT_EQ(fresh->playingStyle(), PedalPlayingStyle::medium);
    EXPECT_FALSE(fresh->hapticsStrength().has_value());
    EXPECT_EQ(engineCallNames(), (std::vector<std::string> { "setPedalPlayingStyle", "setPedalDrumkitRole", "setPedalDrumkitRole" }));
}

TEST_F(DrumKitModelTest, ChosenPedalAndHapticSettingsAreStoredAndSent)
{
    DrumKitModel& kitModel = createModel();
    forgetEngineCalls();

    // Only the heel position is known: nothing to send yet.
    kitModel.sendKorvanta2PositionPosition(PedalHeelPosition::down, std::nullopt);
    EXPECT_TRUE(engineCalls().empty());
    kitModel.sendKorvanta2PositionPosition(std::nullopt, PedalPlayingStyle::soft);
    kitModel.sendPedalAssignment(PedalAssignmentItem::kick, PedalAssignmentDirection::left);
    kitModel.sendHaptics(HapticsType::off);

    EXPECT_EQ(engineCalls(), (std::vector<Call> {
        { "setPedalPlayingStyle", { false, int32_t { 66 }, int32_t { 34 }, int32_t { 30 } } },
        { "setPedalDrumkitRole", { int32_t { 2 }, int32_t { 3 } } },
        { "setHaptics", { int32_t { 0 } } },
    }));
    EXPECT_EQ(settings->getInt("pedalHeelPosition"), 0);
    EXPECT_EQ(settings->getInt("pedalPlayingStyle"), 0);
    EXPECT_EQ(settings->getInt("pedalAssignmentItemLeft"), 1);
    // Choosing a role for the left pedal stores that side alone; the right one is not filled in
    // with its default.
    EXPECT_FALSE(settings->contains("pedalAssignmentItemRight"));
    EXPECT_EQ(settings->getInt("hapticsStrength"), 0);
}

TEST_F(DrumKitModelTest, FingerDrummingFollowsTheStoredSwitchAndTellsTheHost)
{
    // Stored before the model is built, because building it already tells the host the state. That
    // is the first of the three calls counted below.
    settings->setBool("drumPadsEnabled", true);
    DrumKitModel& kitModel = createModel();
    EXPECT_TRUE(kitModel.fingerDrummingEnabled());
    kitModel.toggleFingerDrumming();
    EXPECT_FALSE(kitModel.fingerDrummingEnabled());
    EXPECT_EQ(settings->getBool("drumPadsEnabled"), false);
    kitModel.toggleFingerDrummingWithValue(true);
    // The messages to the host are delivered by the event loop, so it must run before they are
    // counted.
    settle();

    ASSERT_EQ(hostCalls.size(), 3u);
    // One value for the start-up, one for the toggle and one for the value set directly.
    const std::vector<bool> expected { true, false, true };
    for (size_t i = 0; i < hostCalls.size(); ++i)
    {
        EXPECT_EQ(hostCalls[i].method, "toggleFingerDrumming");
        EXPECT_EQ(hostCalls[i].arguments,
            tambrix::EncodableValue(tambrix::EncodableMap { { tambrix::EncodableValue("enabled"), tambrix::EncodableValue(expected[i]) } }));
    }
}

TEST_F(DrumKitModelTest, AKeyboardChangeSetsTheKeysAndTheMirroredPadsFollowTheKit)
{
    DrumKitModel& kitModel = createModel();
    EXPECT_EQ(kitModel.keyboardKeyList().size(), 16);
    kitModel.keyboardChanged(-17921);
    // This keyboard has one key entry more than the default 16, so the length of the list can't be
    // taken as fixed.
    EXPECT_EQ(kitModel.keyboardKeyList().size(), 17);
    EXPECT_EQ(kitModel.keyboardKeyList().at(9), QString::fromUtf8("ل"));
    // An unknown keyboard falls back to the default keys and is still reported, which makes the
    // second of the two events.
    kitModel.keyboardChanged(777);
    EXPECT_EQ(kitModel.keyboardKeys(), "5678rtyufghjcvbn");
    const auto events = analytics->named("mac_keyboard_updated");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].parameters, (AnalyticsParameters { { "keyboard", -17921 } }));

    EXPECT_EQ(kitModel.getFingerDrummingPads(), FingerDrummingLayout::getPads(0));
    EXPECT_EQ(kitModel.getFingerDrummingPads(1), FingerDrummingLayout::getPads(1));
    // A layout number that does not exist gives an empty list and not an error.
    EXPECT_TRUE(kitModel.getFingerDrummingPads(7).empty());
    run(kitModel.applyDrumKitSetting({ { DrumKitSettingType::handedness, true } }, false));
    // The call without an argument now returns the mirrored pads of layout 0, so the handedness
    // applied to the kit is taken into account when the pads are asked for.
    EXPECT_EQ(kitModel.getFingerDrummingPads(), FingerDrummingLayout::getFingerDrummingPads(0, true));
}

TEST_F(DrumKitModelTest, TheUserSessionReloadsTheKitsWhenTheUserChangesOrSignsOut)
{
    DrumKitModel& kitModel = signedInModel();
    ASSERT_EQ(kitModel.selectedDrumKit()->name, "Rock") << "the demo user's kit";

    // Writes to the database behind the model's back. The model keeps showing the old kit until
    // the session reloads it.
    UserDatabaseService::selectDrumKitByBackendId(kitModel.drumKits().at(kitPosition("Metal")).backendId);
    wiring->session().reloadUserModel();
    EXPECT_EQ(kitModel.selectedDrumKit()->name, "Metal");

    // After signing out there is no user row and no stored choice, so the model returns to kit 1.
    // The reference stays valid, because the session reloads the registered model in place.
    run(SecurityApiService::logoutUser(wiring->session()));
    EXPECT_EQ(kitModel.selectedDrumKitId(), 1);
    EXPECT_EQ(kitModel.selectedDrumKit()->name, "Standard");
}
