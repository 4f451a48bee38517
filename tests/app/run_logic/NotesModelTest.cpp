/*
 * Checks what happens when a drum is struck, outside any judging: the latest hit is stored,
 * listeners are notified, an analytics event is sent and the hit is added to the free-play
 * session. The fixture puts a recording sink in place of the real analytics and counts
 * notifications, so the cases can compare these effects and their order. Hits from a device and
 * hits from on-screen pads take different entry points and differ in what they report and track.
 */
#include "RunFixture.h"

#include "models/provider/NotesModel.h"
#include "utils/Clock.h"

#include <gmock/gmock.h>

using namespace run_test;
using ::testing::ElementsAre;

namespace {

class NotesModelTest : public ::testing::Test
{
protected:
    NotesModelTest()
    {
        AnalyticsSink::install(std::make_unique<RecordingAnalytics>(events));
        QObject::connect(&notes, &NotesTarget::changed, [this] { ++notifications; });
        // Opens the session that recordedNotes() reads; without one there would be no front
        // element to look at.
        notes.activityTrackingHandler().startFreePlayTracking();
    }

    size_t recordedNotes() { return notes.activityTrackingHandler().sessions().front()->data.size(); }

    // Members are built in the order they stand, and the model is constructed from the clock, so
    // the clock has to come first.
    ManualClock clock;
    std::shared_ptr<QStringList> events = std::make_shared<QStringList>();
    NotesModel notes { clock };
    int notifications = 0;
};

TEST_F(NotesModelTest, theListenerSeesAHitBeforeAnalyticsAndTracking)
{
    std::vector<std::pair<qsizetype, size_t>> seen;
    // Takes a snapshot at the moment of the notification. The pair 0, 0 shows that neither the
    // event nor the session entry existed yet; both are there once the call returns.
    QObject::connect(&notes, &NotesTarget::changed, [&] { seen.push_back({ events->size(), recordedNotes() }); });
    notes.handleNoteOn({ "Kit", 38, 90.7, 12.5 });
    EXPECT_THAT(seen, ElementsAre(std::pair { qsizetype(0), size_t(0) }));
    EXPECT_THAT(*events, ElementsAre("drum_hit"));
    EXPECT_EQ(recordedNotes(), 1u);
    EXPECT_EQ(notes.latestNote()->time, 12.5);
}

TEST_F(NotesModelTest, drumHitsAreReportedWithTheirLocationNameKitAndVelocity)
{
    struct Case
    {
        int note;
        std::optional<double> velocity;
        const char* name;
        const char* location;
        double reported;
    };
    // Velocity is reported as a share of 126, so 63 becomes 0.5, and a hit without one is reported
    // as 0. Kick and hi-hat pedal are played by foot, and a number without a name still goes out
    // as unknown.
    const Case cases[] = {
        { 36, 126, "kick", "foot", 1.0 },
        { 44, 63, "pedal_hihat", "foot", 0.5 },
        { 38, std::nullopt, "snare", "stick", 0 },
        { 39, 100, "unknown", "stick", 100.0 / 126 },
        { 146, 100, "semi_open_hihat", "stick", 100.0 / 126 },
    };
    for (const Case& c : cases)
    {
        notes.handleNoteOn({ "Kit", c.note, c.velocity, 1 });
        const AnalyticsParameters& parameters = RecordingAnalytics::lastParameters;
        EXPECT_EQ(parameters.value("name").toString(), c.name);
        EXPECT_EQ(parameters.value("location").toString(), c.location);
        EXPECT_EQ(parameters.value("preset").toString(), "Standard");
        EXPECT_DOUBLE_EQ(parameters.value("velocity").toDouble(), c.reported);
    }
    EXPECT_EQ(RecordingAnalytics::lastParameters.names(), (QStringList { "name", "preset", "location", "velocity" }));
    // Every instrument hit is recorded, an unknown drum too.
    EXPECT_EQ(recordedNotes(), 5u);

    notes.setDrumKitName(QStringLiteral("Jazz"));
    notes.handleNoteOn({ "Kit", 38, 90, 1 });
    EXPECT_EQ(RecordingAnalytics::lastParameters.value("preset").toString(), "Jazz");
}

// The second hit equals the first in every field, so a notification sent only on a changed value
// would swallow it.
TEST_F(NotesModelTest, twoEqualHitsNotifyTwice)
{
    notes.handleNoteOn({ "Kit", 38, 90, 1 });
    notes.handleNoteOn({ "Kit", 38, 90, 1 });
    EXPECT_EQ(notifications, 2);
}

TEST_F(NotesModelTest, manualHitsCarryThePadNumberAndAreNotTracked)
{
    notes.playNoteManually(4, 38);
    EXPECT_EQ(notes.latestNote()->source, Note::manualSource());
    // For a pad hit the time field holds the pad number. Zero is a valid pad, as the second hit
    // shows.
    EXPECT_EQ(notes.latestNote()->time, 4);
    EXPECT_FALSE(notes.latestNote()->velocity);
    EXPECT_EQ(RecordingAnalytics::lastParameters.value("location").toString(), "manual");
    EXPECT_EQ(RecordingAnalytics::lastParameters.value("velocity").toDouble(), 0);
    notes.playNoteManually(0, 36);
    EXPECT_EQ(notes.latestNote()->time, 0);
    // The session is open, so the zero comes from the kind of hit and not from tracking being off.
    EXPECT_EQ(recordedNotes(), 0u);
}

TEST_F(NotesModelTest, devicesThatAreGoneTakeTheirLatestHitAlong)
{
    notes.handleNoteOn({ "Kit", 38, 90, 1 });
    notes.updateDevices({ "Kit", "Pads" });
    EXPECT_TRUE(notes.latestNote());
    notes.updateDevices({ "Pads" });
    EXPECT_FALSE(notes.latestNote());
    notes.playNoteManually(0, 38);
    // A manual hit belongs to no device in the list, so an update clears it as well.
    notes.updateDevices({});
    EXPECT_FALSE(notes.latestNote());
    notes.updateDevices({});
    // Two hits and four updates give six: an update notifies even when it removes nothing, as the
    // first and the last one do.
    EXPECT_EQ(notifications, 6);
}

TEST_F(NotesModelTest, pressedKeys)
{
    notes.addPressedKey("a");
    notes.addPressedKey("s");
    notes.removePressedKey("a");
    EXPECT_EQ(notes.pressedKeys(), QSet<QString> { "s" });
}

} // namespace
