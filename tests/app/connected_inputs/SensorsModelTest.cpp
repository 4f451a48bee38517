/*
 * Feeds the sensors model device lists in the engine's JSON form and checks what it makes of them.
 * An update reads and merges the ports, looks up own rows or a preset for an arriving electronic
 * kit, sends its assignments to the engine and replaces the list. A changed device count also
 * starts delayed requests, which run only when a test advances the scheduler. Database and
 * settings are real, while the audio, drum-kit and assignment fakes write into one shared log.
 * FirstSightTest adds the onboarding state and a root navigator for the screen offered to a new
 * kit.
 */
#include "AppLocalizationsEn.h"
#include "DeviceFakes.h"
#include "DeviceTestBed.h"
#include "LocalizationScope.h"
#include "models/provider/ElectronicDrumKitModel.h"
#include "models/provider/PositionModel.h"
#include "models/provider/Providers.h"
#include "models/provider/SensorsModel.h"
#include "models/provider/UserModel.h"
#include "services/database/AssignmentDatabaseService.h"
#include "services/database/DatabaseHandler.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <QSignalSpy>

using Json = nlohmann::ordered_json;

namespace {

// One device as a test describes it. An empty uuid makes the model fall back to the name as id,
// and the part of the identifier before the blank groups the ports of one device.
struct Port
{
    QString uuid;
    QString name;
    QString identifier;
    qint64 battery = 80;
    bool foot = false;
};

Json member(const Port& port)
{
    return { { "uuid", port.uuid.toStdString() }, { "name", port.name.toStdString() }, { "battery", port.battery },
             { "placement", port.foot }, { "firmware", "1.2" }, { "hardware", "3" },
             { "identifier", port.identifier.toStdString() } };
}

// The engine's device object: members "0", "1", … in list order.
QString deviceList(const std::vector<Port>& ports)
{
    Json list = Json::object();
    // ordered_json keeps members in the order they were added; a sorted object would put member 10
    // before member 2.
    for (size_t index = 0; index < ports.size(); ++index)
        list[std::to_string(index)] = member(ports[index]);
    return QString::fromStdString(list.dump());
}

Sensor named(const QString& name) { return Sensor { name, name, 0, {}, {}, SensorPlacement::stick, name, name }; }

// The id contains TD17, which is the preset name TD-17 without its dash. The device name beside it
// is the key under which the kit's own rows are stored.
const Port kit { "TD17-XY99", "TD-17 MIDI 1", "24 0" };
const Port stick { "AA:BB", "KV2: Stick", "25 0" };

ElectronicDrumKitResponse presetRow(const QString& device, const QString& maker, int part, int note)
{
    return { device, maker, part, note };
}

} // namespace

class SensorsModelTest : public ::testing::Test
{
protected:
    SensorsModelTest()
    {
        // This needs the database that the bed has opened by now. A-1 and A-12 are both stored
        // because both fit an id such as A12 PORT.
        AssignmentDatabaseService::insertElectronicDrumKits(
            { presetRow("TD-17", "Maker", 12, 36), presetRow("TD-17", "Maker", 11, 38), presetRow("A-1", "Maker", 12, 35),
              presetRow("A-12", "Maker", 12, 34) });
    }

    // One update with every model given, run to completion.
    void update(const QString& json, DrumKitTarget* drumKit = nullptr)
    {
        // Waiting for the task does not move the manual scheduler, so the delayed requests stay
        // pending until a test advances it.
        auto task = model.deviceUpdated(json, drumKit ? drumKit : &this->drumKit, user.get(), &assignment, &notes,
                                        &position, &electronicKit, &volume);
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return task.isReady(); }));
    }

    QStringList sentAssignments() const
    {
        QStringList sent;
        // The blank in the prefix ends the call's name, which leaves just the JSON argument.
        for (const QString& call : bed.engineCalls())
            if (call.startsWith("sendDrumKitAssignment "))
                sent << call.mid(QString("sendDrumKitAssignment ").size());
        return sent;
    }

    // Member order matters: the bed comes first, so database, settings and bridge exist before the
    // models are built and are destroyed after them. The log likewise precedes the fakes that are
    // given it.
    DeviceTestBed bed;
    QStringList log;
    FakeAudio audio { log };
    SensorsModel model { &audio, bed.services() };
    ElectronicDrumKitModel electronicKit { bed.services() };
    FakeDrumKit drumKit { log };
    std::unique_ptr<UserModel> user = std::make_unique<UserModel>(std::nullopt);
    FakeAssignment assignment { log };
    FakeNotes notes;
    // It has no kit and a sender that does nothing, so a setupDrumKit call recorded by the engine
    // does not come from this model.
    PositionModel position { { [] { return std::optional<QString>(); }, [](const QString&) {} } };
    FakeVolume volume;
    const AppLocalizationsEn english;
};

TEST(SensorNames, ClassifyByTheAdvertisedName)
{
    struct Case
    {
        QString name;
        bool korvanta2;
        bool korvanta1;
        bool systemPort;
    };
    // Leading blanks are ignored, and the colon after KV2 makes the difference between the first
    // group and the second. KV1Stick, without a blank, belongs to none of the three groups and
    // therefore passes for an electronic kit, as does Session 1 Kit, which has only part of the
    // system port's name.
    const Case cases[] = {
        { "   KV2: Stick A", true, false, false },
        { "My Korvanta hub", true, false, false },
        { "KV2 Stick", false, true, false },
        { "Old KV1 Stick", false, true, false },
        { "KV1Stick", false, false, false },
        { "IAC Driver Bus 1", false, false, true },
        { "Network Session 1", false, false, true },
        { "Session 1 Kit", false, false, false },
        { "TD-17 MIDI 1", false, false, false },
    };
    for (const Case& c : cases)
    {
        const Sensor sensor = named(c.name);
        EXPECT_EQ(SensorsModel::isKorvanta2Device(sensor), c.korvanta2) << c.name.toStdString();
        EXPECT_EQ(SensorsModel::isKorvanta1Device(sensor), c.korvanta1) << c.name.toStdString();
        EXPECT_EQ(SensorsModel::isNetworkSessionOrIACDriverBus(sensor), c.systemPort) << c.name.toStdString();
        EXPECT_EQ(SensorsModel::isElectronicDrumKit(sensor), !c.korvanta1 && !c.korvanta2 && !c.systemPort)
            << c.name.toStdString();
    }
}

TEST_F(SensorsModelTest, TheStatusTextAndKindFollowTheListedDevices)
{
    struct Case
    {
        std::vector<Port> ports;
        QString text;
        std::optional<SensorsType> kind;
        bool electronicKit;
    };
    // A lone system port is shown as an electronic kit, even though isElectronicDrumKit() is false
    // for it. A KV1 sensor decides the kind for its whole list, so the kit listed beside it does
    // not make electronicDrumKitConnected() true.
    const Case cases[] = {
        { {}, "No devices connected", std::nullopt, false },
        { { { "", "IAC Driver Bus 1", "1 0" } }, "E-Kit Connected", SensorsType::electronicDrumKit, true },
        { { stick }, "Korvanta Connected", SensorsType::korvanta2, false },
        { { { "b", "KV1 Stick", "2 0" } }, "1 device connected", SensorsType::korvanta1, false },
        { { { "b", "KV1 Stick", "2 0" }, { "c", "KV1 Pedal", "3 0" } }, "2 devices connected", SensorsType::korvanta1,
          false },
        { { { "b", "KV1 Stick", "2 0" }, kit }, "2 devices connected", SensorsType::korvanta1, false },
    };
    for (const Case& c : cases)
    {
        // The model is reused, so each row replaces the list of the row before.
        update(deviceList(c.ports));
        EXPECT_EQ(model.getConnectedString(english), c.text);
        EXPECT_EQ(model.korvantaSensors(), c.kind) << c.text.toStdString();
        EXPECT_EQ(model.electronicDrumKitConnected(), c.electronicKit) << c.text.toStdString();
    }
}

TEST_F(SensorsModelTest, MembersKeepTheirOrderAndTheirFields)
{
    std::vector<Port> ports;
    // Eleven members are needed to reach key 10, which would come third if the keys were sorted as
    // text. The identifiers all begin differently, which keeps the ports from being merged.
    for (int index = 0; index <= 10; ++index)
        ports.push_back({ QString("KV1 %1").arg(index), QString("KV1 Stick %1").arg(index), QString("%1 0").arg(index) });
    ports[3].foot = true;
    ports[4].battery = 7;
    update(deviceList(ports));
    ASSERT_EQ(model.items().size(), 11u);
    for (int index = 0; index <= 10; ++index)
        EXPECT_EQ(model.items()[index].name, QString("KV1 Stick %1").arg(index));
    EXPECT_EQ(model.items()[3].placement, SensorPlacement::foot);
    EXPECT_EQ(model.items()[4].battery, 7);
    EXPECT_EQ(model.items()[0].firmware, "1.2");
    EXPECT_EQ(model.items()[0].hardware, "3");
}

TEST_F(SensorsModelTest, AnEmptyUuidMakesTheNameTheIdAndDisplayNamesAreStoredUnderTheId)
{
    // A name already stored under the id wins over the advertised one. USB Kit has none, so its
    // advertised name is stored.
    bed.settings.setString("AA:BB", "Left stick");
    update(deviceList({ { "", "USB Kit", "30 0" }, stick }));
    ASSERT_EQ(model.items().size(), 2u);
    EXPECT_EQ(model.items()[0].id, "USB Kit");
    EXPECT_EQ(bed.settings.getString("USB Kit"), "USB Kit");
    EXPECT_EQ(model.items()[1].displayName, "Left stick");
    EXPECT_EQ(model.getSensor("AA:BB")->name, "KV2: Stick");
    EXPECT_EQ(model.getSensor("nope"), nullptr);
}

TEST(SensorMerging, PortsOfOneDeviceBecomeTheFirstPortNamedByTheirCommonBeginning)
{
    auto port = [](const QString& name, const QString& identifier) {
        Sensor sensor = named(name);
        sensor.identifier = identifier;
        return sensor;
    };
    // The identifiers 20 b and 20 a begin alike and are one device, while 21 and 22 stand alone.
    // The merged entry keeps the place and the name of its first port, and the common beginning
    // loses its trailing blank.
    const auto merged = SensorsModel::mergeDevices({ port("Kit Port 2", "20 b"), port("Solo", "21"),
                                                     port("Kit Port 1", "20 a"), port("Other", "22 x") });
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].name, "Kit Port 2");
    EXPECT_EQ(merged[0].displayName, "Kit Port");
    EXPECT_EQ(merged[1].displayName, "Solo");
    EXPECT_EQ(merged[2].displayName, "Other");
}

TEST_F(SensorsModelTest, TheMergedNameIsShownButNotStored)
{
    update(deviceList({ { "p1", "Kit Port 1", "20 a" }, { "p2", "Kit Port 2", "20 b" } }));
    ASSERT_EQ(model.items().size(), 1u);
    EXPECT_EQ(model.items()[0].displayName, "Kit Port");
    // The settings keep the port's full name under p1; the shortened one appears in the list
    // alone.
    EXPECT_EQ(bed.settings.getString("p1"), "Kit Port 1");
    EXPECT_FALSE(bed.settings.contains("Kit Port"));
}

TEST(PresetMatching, PartsOfThePresetNameAreLookedForInTheKitIdWithoutDashes)
{
    struct Case
    {
        QString preset;
        QString kitId;
        bool matches;
    };
    // A slash separates alternatives, one of which is enough, and dashes are dropped on both
    // sides: T-D1 becomes TD1 and is found in TD1 Port. In Q/- the second part is then empty, and
    // an empty text is contained in every id. Case counts, so TD is not found in td port.
    const Case cases[] = {
        { "A/B", "xxAyy", true },     { "A/B", "xxByy", true },     { "A/B", "xxCyy", false },
        { "T-D1/Z", "TD-1 Port", true }, { "Q/-", "anything", true }, { "A", "A", false },
        { "TD", "td port", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SensorsModel::presetMatches({ std::nullopt, c.preset, false }, c.kitId), c.matches)
            << c.preset.toStdString() << " in " << c.kitId.toStdString();
}

TEST(PresetMatching, TheLongestMatchingNameWinsAndTheLaterOfEquallyLongOnes)
{
    const std::vector<DeviceName> presets { { "M", "A-1", false }, { "M", "A-12", false }, { "M", "B", false } };
    // Both A1 and A12 occur in the id. Without the length rule the less exact A-1 could win by its
    // place in the list.
    EXPECT_EQ(SensorsModel::bestPreset(presets, "A12 PORT")->deviceName, "A-12");
    const std::vector<DeviceName> equal { { "M", "AB", false }, { "M", "CD", false } };
    EXPECT_EQ(SensorsModel::bestPreset(equal, "ABCD")->deviceName, "CD");
    EXPECT_FALSE(SensorsModel::bestPreset(presets, "ZZZ"));
}

TEST_F(SensorsModelTest, AKitWithoutOwnRowsIsGivenTheLongestMatchingPresetAsItsOwnAndAssignmentsInColumnOrder)
{
    // The id finds the preset, but the copied rows are stored under the device name.
    update(deviceList({ { "A12 PORT", "Drum Module", "40 0" } }));
    const auto own = AssignmentDatabaseService::fetchAssignments("Drum Module", false);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].originalPresetName, "A-12");
    ASSERT_EQ(sentAssignments().size(), 1);
    EXPECT_EQ(sentAssignments()[0],
        QString(R"([{"id":%1,"device_name":"Drum Module","manufacturer_name":"Maker","original_preset_name":"A-12",)"
                R"("assignment_part_id":12,"midi_note":34,"is_preset":0}])").arg(*own[0].id));
    ASSERT_TRUE(electronicKit.matchedKit());
    EXPECT_EQ(*electronicKit.matchedKit(), (DeviceName { "Maker", "A-12", false }));
    EXPECT_EQ(bed.serverReports, QStringList { R"({"deviceName":"A-12","manufacturerName":"Maker","midiDeviceName":"Drum Module"})" });
}

TEST_F(SensorsModelTest, OwnRowsWinAndTellAUserSetUpFromACopiedPreset)
{
    struct Case
    {
        const char* name;
        std::function<void()> store;
        DeviceName match;
    };
    // Rows copied by savePreset still count as the TD-17 preset. Rows entered through
    // insertAssignments make a user set-up, which carries the device's own name and no maker.
    const Case cases[] = {
        { "copied preset", [] { AssignmentDatabaseService::savePreset("TD-17", "TD-17 MIDI 1"); },
          { "Maker", "TD-17", false } },
        { "own set-up", [] { AssignmentDatabaseService::insertAssignments({ { AssignmentType::kick, { 36 } } }, "TD-17 MIDI 1"); },
          { std::nullopt, "TD-17 MIDI 1", true } },
    };
    for (const Case& c : cases)
    {
        c.store();
        // Clearing makes the kit count as newly arrived, so the next update matches it again.
        model.cleared(&volume);
        update(deviceList({ kit }));
        ASSERT_TRUE(electronicKit.matchedKit()) << c.name;
        EXPECT_EQ(*electronicKit.matchedKit(), c.match) << c.name;
    }
    EXPECT_EQ(english.userMidiSetup(), electronicKit.matchedKit()->name(english));
}

TEST_F(SensorsModelTest, AKitWithoutAnyMatchIsReportedWithoutAPreset)
{
    update(deviceList({ { "zz", "Unknown Pads", "41 0" } }));
    EXPECT_TRUE(sentAssignments().isEmpty());
    EXPECT_FALSE(electronicKit.hasMatchedKit());
    EXPECT_EQ(bed.serverReports, QStringList { R"({"deviceName":null,"manufacturerName":null,"midiDeviceName":"Unknown Pads"})" });
}

TEST_F(SensorsModelTest, SystemPortsAndSensorsAreNeverMatched)
{
    // The second port's id equals a preset name, but its KV2: name makes it a sensor, and sensors
    // are not looked up.
    update(deviceList({ { "", "IAC Driver Bus 1", "1 0" }, { "TD-17", "KV2: TD-17 hub", "2 0" } }));
    EXPECT_TRUE(sentAssignments().isEmpty());
    EXPECT_TRUE(bed.serverReports.isEmpty());
}

TEST_F(SensorsModelTest, AnArrivingKitSelectsTheFirstKitUnlessKitOneOrFiveIsSelected)
{
    struct Case
    {
        int selected;
        bool switches;
    };
    for (const Case c : { Case { 1, false }, Case { 5, false }, Case { 3, true } })
    {
        log.clear();
        drumKit.selectedId = c.selected;
        model.cleared(&volume);
        update(deviceList({ kit }));
        EXPECT_EQ(log.contains("drumKit.loadSelectedDrumKit 0 at once"), c.switches) << c.selected;
    }
}

TEST_F(SensorsModelTest, TheLinkAndPadZoneRequestsFollow300MsAnd1300MsAfterAChangedCount)
{
    update(deviceList({ kit }));
    // The update has already sent calls such as setupDrumKit; they are cleared so that only the
    // delayed ones show.
    bed.clearEngineCalls();
    bed.scheduler.advance(std::chrono::milliseconds(299));
    EXPECT_TRUE(bed.engineCalls().isEmpty());
    bed.scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(bed.engineCalls(), QStringList { "connectToRawBLE" });
    bed.scheduler.advance(std::chrono::milliseconds(999));
    EXPECT_FALSE(log.contains("assignment.loadAssignment"));
    bed.scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(log.contains("assignment.loadAssignment"));
}

TEST_F(SensorsModelTest, ABatteryOnlyChangeReplacesAndNotifiesButRequestsNothing)
{
    update(deviceList({ kit, stick }));
    // Runs out the 300 ms and 1300 ms requests of the first update, so that whatever is recorded
    // later belongs to the battery change.
    bed.scheduler.advance(std::chrono::milliseconds(2000));
    bed.clearEngineCalls();
    log.clear();
    const int wakeLocks = bed.wakeLockUpdates;
    QSignalSpy changes(&model, &SensorsTarget::changed);

    Port drained = stick;
    drained.battery = 12;
    update(deviceList({ kit, drained }));
    bed.scheduler.advance(std::chrono::milliseconds(2000));
    EXPECT_EQ(model.items()[1].battery, 12);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(bed.wakeLockUpdates, wakeLocks + 1);
    EXPECT_TRUE(bed.engineCalls().isEmpty());
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(SensorsModelTest, AnEmptyObjectAfterAListStillRequestsTheLinkAndThePadZones)
{
    update(deviceList({ stick }));
    bed.scheduler.advance(std::chrono::milliseconds(2000));
    bed.clearEngineCalls();
    log.clear();
    // An empty object is a valid list. It takes the count from 1 to 0, and that change starts the
    // delayed requests just as an arrival does.
    update("{}");
    EXPECT_TRUE(model.items().empty());
    bed.scheduler.advance(std::chrono::milliseconds(300));
    EXPECT_EQ(bed.engineCalls(), QStringList { "connectToRawBLE" });
    bed.scheduler.advance(std::chrono::milliseconds(1000));
    EXPECT_EQ(log, QStringList { "assignment.loadAssignment" });
}

TEST_F(SensorsModelTest, NewDevicesAreReportedAndTheFirstElectronicKitMutesTheDrums)
{
    update(deviceList({ kit, stick }));
    EXPECT_EQ(bed.analytics, (QStringList { "device_connected name=TD-17 MIDI 1,is_korvanta=false",
                                            "device_connected name=KV2: Stick,is_korvanta=true" }));
    EXPECT_EQ(log.count("audio.drumKitConnected"), 1);

    // A kit joining a listed sensor is reported, but the drums were handled when the list began.
    model.cleared(&volume);
    update(deviceList({ stick }));
    log.clear();
    update(deviceList({ stick, { "kit-2", "Other Kit", "26 0" } }));
    EXPECT_EQ(bed.analytics.last(), "device_connected name=Other Kit,is_korvanta=false");
    EXPECT_FALSE(log.contains("audio.drumKitConnected"));
}

TEST_F(SensorsModelTest, ANewIdSendsTheKitDescriptionAndRemembersThatDevicesWereConnected)
{
    update(deviceList({ stick }));
    EXPECT_TRUE(bed.engineCalls().contains("setupDrumKit " + bed.selectedKit));
    EXPECT_EQ(bed.settings.getBool("didConnectToDevices"), true);

    bed.clearEngineCalls();
    Port renamed = stick;
    renamed.name = "KV2: Stick renamed";
    update(deviceList({ renamed })); // same id, same count
    // Searching for the bare name also rules out setupDrumKitWithDevice.
    EXPECT_FALSE(bed.engineCalls().join('\n').contains("setupDrumKit"));
}

TEST_F(SensorsModelTest, MalformedListsEndTheUpdateBeforeTheListIsReplaced)
{
    update(deviceList({ stick }));
    QSignalSpy changes(&model, &SensorsTarget::changed);
    Json missingKey = member(kit);
    missingKey.erase("identifier");
    Json wrongType = member(kit);
    wrongType["battery"] = "80";
    Json nullPlacement = member(kit);
    nullPlacement["placement"] = nullptr;
    // The failures go from the outside in: unreadable text, a root that is no object, a member
    // that is no object, then a missing key, a battery given as text and a null placement.
    const QString cases[] = {
        "not json",
        "[]",
        "\"text\"",
        R"({"0": 5})",
        QString::fromStdString(Json { { "0", missingKey } }.dump()),
        QString::fromStdString(Json { { "0", wrongType } }.dump()),
        QString::fromStdString(Json { { "0", nullPlacement } }.dump()),
    };
    for (const QString& json : cases)
    {
        update(json);
        ASSERT_EQ(model.items().size(), 1u) << json.toStdString();
        EXPECT_EQ(model.items()[0].name, "KV2: Stick") << json.toStdString();
    }
    EXPECT_EQ(changes.count(), 0);
    // A failed update must not block the next one.
    update(deviceList({ stick, kit }));
    EXPECT_EQ(model.items().size(), 2u);
}

TEST_F(SensorsModelTest, ADatabaseErrorEndsTheUpdateBeforeTheListIsReplaced)
{
    // The list is replaced only after the kit's rows have been looked up, so the failing query
    // leaves it empty. The task must still finish, or update() would fail its wait.
    DatabaseHandler::database().exec("DROP TABLE assignments");
    update(deviceList({ kit }));
    EXPECT_TRUE(model.items().empty());
}

TEST_F(SensorsModelTest, ClearedEmptiesAtOnceAndGivesTheDrumsBackWhenAKitWasListed)
{
    QSignalSpy changes(&model, &SensorsTarget::changed);
    // Clearing an empty list still notifies and updates the wake lock, but the audio fake hears
    // nothing.
    model.cleared(&volume);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(bed.wakeLockUpdates, 1);
    EXPECT_TRUE(log.isEmpty());

    update(deviceList({ stick }));
    model.cleared(&volume);
    // Losing a sensor does not give the drums back. The log is also free of
    // assignment.loadAssignment, because the scheduler has not moved.
    EXPECT_TRUE(log.isEmpty());
    update(deviceList({ kit }));
    model.cleared(&volume);
    EXPECT_EQ(log.count("audio.drumKitDisconnected"), 1);
    EXPECT_TRUE(model.items().empty());
}

TEST_F(SensorsModelTest, AnUpdateWaitingForTheKitSwitchStillReplacesTheListAfterAClear)
{
    // The closed gate stops an update inside loadSelectedDrumKit. The sensor alone brings no kit
    // and gets through. The next update does stop there, so it is started directly, as update()
    // would wait for it in vain.
    drumKit.loadRelease.isOpen = false;
    update(deviceList({ stick }));
    auto held = model.deviceUpdated(deviceList({ stick, kit }), &drumKit, user.get(), &assignment, &notes, &position,
                                    &electronicKit, &volume);
    EXPECT_FALSE(held.isReady());
    EXPECT_EQ(log.count("drumKit.loadSelectedDrumKit 0 at once"), 1);

    model.cleared(&volume);
    EXPECT_TRUE(model.items().empty());

    drumKit.loadRelease.open();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return held.isReady(); }));
    // Clearing does not cancel a suspended update: when it goes on, both of its devices are listed
    // again.
    EXPECT_EQ(model.items().size(), 2u);
}

TEST_F(SensorsModelTest, TheSetUpScreensWorkOnTheFirstListedDeviceAndClearBeforeTheyMatchAgain)
{
    // The task is taken by value, so it lives until it has finished.
    auto run = [](QCoro::Task<> task) {
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return task.isReady(); }));
    };
    // Nothing listed: nothing happens.
    run(model.insertAssignments({ { AssignmentType::kick, { 36 } } }, &electronicKit));
    model.assignMatch({ "Maker", "TD-17", false });
    EXPECT_TRUE(sentAssignments().isEmpty());

    update(deviceList({ { "zz", "Unknown Pads", "41 0" } }));
    run(model.insertAssignments({ { AssignmentType::kick, { 36, 35 } } }, &electronicKit));
    EXPECT_EQ(sentAssignments().size(), 1);
    EXPECT_TRUE(sentAssignments()[0].contains(R"("device_name":"Unknown Pads")"));
    EXPECT_EQ(electronicKit.matchedKit()->isUserSetup, true);

    bed.clearEngineCalls();
    // assignMatch sends before it returns, so the check needs no event loop.
    model.assignMatch({ "Maker", "TD-17", false });
    EXPECT_EQ(sentAssignments().size(), 1);
    EXPECT_TRUE(sentAssignments()[0].contains(R"("original_preset_name":"TD-17")"));

    // Removing the own rows clears the engine's list first; the kit then falls back to no match.
    bed.clearEngineCalls();
    QSignalSpy changes(&model, &SensorsTarget::changed);
    // Without own rows the kit is matched afresh. Unknown Pads fits no preset, so the empty list
    // stays the only one sent.
    run(model.removeAssignments(&electronicKit));
    EXPECT_EQ(sentAssignments(), QStringList { "[]" });
    EXPECT_FALSE(electronicKit.hasMatchedKit());
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(SensorsModelTest, RemovingOwnRowsOfAPresetKitSendsTheClearBeforeThePreset)
{
    update(deviceList({ kit }));
    bed.clearEngineCalls();
    auto removal = model.removeAssignments(&electronicKit);
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return removal.isReady(); }));
    const QStringList sent = sentAssignments();
    // The empty list comes first so that it cannot wipe out the preset, which fits the kit again
    // and is sent as the second list.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0], "[]");
    EXPECT_TRUE(sent[1].contains(R"("original_preset_name":"TD-17")"));
}

// Adds what the first-sight screen depends on: the onboarding state, found through the installed
// registry, and a visible root navigator.
class FirstSightTest : public SensorsModelTest
{
protected:
    FirstSightTest()
    {
        auto providers = std::make_unique<Providers>();
        auto owned = std::make_unique<FakeOnboarding>();
        onboarding = owned.get();
        providers->provideAs<OnboardingTarget>(std::move(owned));
        Providers::install(std::move(providers));
        NavigatorKeys::applicationKey() = &root;
        root.resize(400, 300);
        root.show();
    }

    ~FirstSightTest() override
    {
        // Registry and root key are global, so they are reset here, before the navigator they
        // refer to is destroyed.
        NavigatorKeys::applicationKey() = nullptr;
        Providers::install(nullptr);
    }

    void arrive(const Port& port)
    {
        // Without the clear, a port that is still listed would not count as arriving.
        model.cleared(&volume);
        update(deviceList({ port }));
    }

    Navigator root;
    FakeOnboarding* onboarding = nullptr;
};

TEST_F(FirstSightTest, TheScreenOpensOncePerKitAndNeverDuringTheOnboarding)
{
    const Port matched { "A12 PORT", "Module", "40 0" };
    const Port unmatched { "zz", "Unknown Pads", "41 0" };

    // due and replay each hold the screen back on their own. No key is stored meanwhile, so the
    // unmatched kit can still be asked about afterwards.
    onboarding->due = true;
    arrive(matched);
    onboarding->due = false;
    onboarding->replay = true;
    arrive(unmatched);
    EXPECT_EQ(bed.presentedScreens, 0);
    EXPECT_FALSE(bed.settings.contains(SensorsModel::shownDrumKitKey("zz")));

    // After the onboarding: the copied preset made own rows, so the matched kit is never asked about again;
    // the unmatched kit is, once.
    onboarding->replay = false;
    arrive(matched);
    EXPECT_EQ(bed.presentedScreens, 0);
    arrive(unmatched);
    EXPECT_EQ(bed.presentedScreens, 1);
    EXPECT_EQ(bed.settings.getBool(SensorsModel::shownDrumKitKey("zz")), true);
    arrive(unmatched);
    EXPECT_EQ(bed.presentedScreens, 1);
}

TEST_F(FirstSightTest, AHiddenRootStoresTheKitAsShownWithoutOpeningTheScreen)
{
    root.hide();
    arrive({ "zz", "Unknown Pads", "41 0" });
    EXPECT_EQ(bed.presentedScreens, 0);
    // The stored key means that this kit is not offered the screen at a later arrival either.
    EXPECT_EQ(bed.settings.getBool(SensorsModel::shownDrumKitKey("zz")), true);
}

TEST_F(SensorsModelTest, ASensorPlacementGoesToTheEngineAndTheKitFollows500MsLater)
{
    update(deviceList({ stick }));
    bed.scheduler.advance(std::chrono::milliseconds(2000));
    bed.clearEngineCalls();
    QSignalSpy changes(&model, &SensorsTarget::changed);
    // getSensor points into the model's list, so the change shows in items() at once, without a
    // changed signal. Foot goes to the engine as 1.
    model.getSensor("AA:BB")->updateSensorPlacement(SensorPlacement::foot, model.services());
    EXPECT_EQ(model.items()[0].placement, SensorPlacement::foot);
    EXPECT_EQ(bed.engineCalls(), QStringList { "setSensorPlacement 1 AA:BB" });
    bed.scheduler.advance(std::chrono::milliseconds(499));
    EXPECT_EQ(bed.engineCalls().size(), 1);
    bed.scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(bed.engineCalls().last(), "setupDrumKitWithDevice " + bed.selectedKit + " AA:BB");
    EXPECT_EQ(changes.count(), 0);

    model.getSensor("AA:BB")->updateName("Right stick", model.services());
    EXPECT_EQ(model.items()[0].displayName, "Right stick");
    EXPECT_EQ(bed.settings.getString("AA:BB"), "Right stick");
}

TEST(SensorBattery, TheLevelIsAPercentInTheLanguageFormat)
{
    Sensor sensor = named("KV2: Stick");
    sensor.battery = 85;
    EXPECT_EQ(sensor.getBatteryString(QLocale("en_US")), "85%");
    // The German formats put a no-break space before the percent sign, which an ordinary blank in
    // the expected text would not equal.
    EXPECT_EQ(sensor.getBatteryString(QLocale("de_CH")), QString("85\u00A0%"));

    QWidget root;
    // The page has no language of its own and gets de-DE through the scope on its parent.
    new LocalizationScope(&root, { "de-DE" });
    QWidget* page = new QWidget(&root);
    EXPECT_EQ(sensor.getBatteryString(page), QString("85\u00A0%"));
}

TEST(DeviceNames, TheShownNameReadsAnEmptyMakerAsNone)
{
    const AppLocalizationsEn english;
    struct Case
    {
        DeviceName name;
        QString shown;
    };
    const Case cases[] = {
        { { "Maker", "TD-17", false }, "Maker TD-17" },
        { { std::nullopt, "TD-17", false }, "TD-17" },
        { { "", "TD-17", false }, "TD-17" },
        { { "Maker", "TD-17", true }, "User MIDI Setup" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.name.name(english), c.shown);
    // An empty maker and a missing one are shown alike but still compare unequal.
    EXPECT_NE((DeviceName { "", "TD-17", false }), (DeviceName { std::nullopt, "TD-17", false }));
}
