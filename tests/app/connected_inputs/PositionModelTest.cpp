/*
 * Drives the position model with hand-made moves, rotations, button presses and hits. A role is
 * mapped through the swap flag to a stick index, the rotations of that index are averaged into an
 * orientation, and the nearest kit zone becomes the hovered one. A hit counts for the assignment
 * note by its distance from the stick's reference point or, in assignment mode, by the hovered
 * zone. Motion of index 1 notifies, motion of index 0 does not.
 */
#include "DeviceFakes.h"
#include "models/provider/PositionModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

double radians(double degrees) { return degrees * pi / 180.0; }

// A kit description as the database gives it: pads with their angles and notes, a foot pedal among them.
QString kitDescription()
{
    return R"([{"id":1,"type":"Drum","pitch":170.0,"yaw":0.0,"note_normal":38},
               {"id":2,"type":"Foot","pitch":0.0,"yaw":0.0,"note_normal":36},
               {"id":3,"type":"Cymbal","pitch":-30.0,"yaw":40.0,"note_normal":42}])";
}

struct PositionFixture : ::testing::Test
{
    // The callbacks capture the fixture: kitReads goes up with each read of the selected kit, and
    // engineKits keeps what was meant for the engine.
    PositionModel::Services services(std::optional<QString> description)
    {
        PositionModel::Services result;
        result.selectedDrumKit = [this, description] {
            ++kitReads;
            return description;
        };
        result.sendSetupDrumKit = [this](const QString& sent) { engineKits << sent; };
        return result;
    }

    // Sends a rotation that leaves the stick at the given degrees (its window filled with the same sample).
    static void pointAt(PositionModel& model, int stick, double pitchDegrees, double yawDegrees,
                        HoverTarget* hover = nullptr, DrumKitTarget* drumKit = nullptr)
    {
        // The model mirrors yaw as a full turn minus the mean, so the mirrored angle is sent: 40
        // degrees goes out as 320 and reads back as 40. Four equal samples push out whatever the
        // window held before, which makes the mean equal the sample.
        for (int sample = 0; sample < 4; ++sample)
            model.onRotateEvent(stick, hover, drumKit, 2 * pi - radians(yawDegrees), radians(pitchDegrees));
    }

    int kitReads = 0;
    QStringList engineKits;
    QStringList log;
};

} // namespace

TEST_F(PositionFixture, ConstructionSetsUpTheSelectedKitWithoutItsFootPadsAndSendsItToTheEngine)
{
    PositionModel model(services(kitDescription()));
    // The zones lack the Foot item with note 36, while the engine gets the description unfiltered.
    const std::vector<ConfigurationItem> expected { { 170.0, 0.0, 38 }, { -30.0, 40.0, 42 } };
    EXPECT_EQ(model.zones(), expected);
    EXPECT_EQ(engineKits, QStringList { kitDescription() });
}

TEST_F(PositionFixture, ABrokenDescriptionKeepsTheZones)
{
    PositionModel model(services(kitDescription()));
    // An object instead of a list, text that does not parse, and a pitch that is no number: each
    // is refused as a whole and leaves the two zones from construction.
    for (const QString& broken : { QString("{}"), QString("not json"), QString(R"([{"type":"Drum","pitch":"x"}])") })
    {
        model.setupDrumKit(broken);
        EXPECT_EQ(model.zones().size(), 2u) << broken.toStdString();
    }
}

TEST(PositionStickIndex, RolesMapThroughTheSwapFlag)
{
    struct Case
    {
        int stick;
        bool swapped;
        std::optional<int> index;
    };
    // Unswapped, role 1 is index 1 and role 2 is index 0; the flag exchanges them. Roles 0 and 3
    // have no index either way.
    const Case cases[] = { { 1, false, 1 }, { 1, true, 0 }, { 2, false, 0 }, { 2, true, 1 },
                           { 0, false, {} }, { 3, false, {} }, { 3, true, {} } };
    for (const Case& c : cases)
        EXPECT_EQ(PositionModel::stickIndex(c.stick, c.swapped), c.index) << c.stick << " " << c.swapped;
}

TEST_F(PositionFixture, OtherStickTypesChangeNothing)
{
    PositionModel model(services(kitDescription()));
    QSignalSpy changes(&model, &PositionTarget::changed);
    for (int stick : { 0, 3 })
    {
        model.setPosition(stick, 1, 2, 3);
        model.onRotateEvent(stick, nullptr, nullptr, 1.0, 1.0);
        model.onNoteEvent({ 10, 0, 0, 7, stick, 0 });
    }
    for (int index : { 0, 1 })
    {
        EXPECT_EQ(model.lastMove(index), (std::array<float, 3> { 0, 0, 0 }));
        EXPECT_TRUE(model.rotationWindow(index).empty());
    }
    EXPECT_FALSE(model.sticksSwapped());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(PositionFixture, NonFiniteAnglesChangeNothing)
{
    PositionModel model(services(kitDescription()));
    // One bad angle discards the whole sample. A NaN let into the window would spoil the mean
    // until four further samples had pushed it out.
    model.onRotateEvent(1, nullptr, nullptr, std::nan(""), 0.1);
    model.onRotateEvent(1, nullptr, nullptr, 0.1, INFINITY);
    EXPECT_TRUE(model.rotationWindow(1).empty());
}

TEST_F(PositionFixture, MotionOfTheLeftStickNotifiesAndTheSwapFlagMovesItToIndexZero)
{
    PositionModel model(services(kitDescription()));
    QSignalSpy changes(&model, &PositionTarget::changed);
    model.setPosition(1, 1, 2, 3);
    EXPECT_EQ(model.lastMove(1), (std::array<float, 3> { 1, 2, 3 }));
    EXPECT_EQ(changes.count(), 1);

    // Role and button number differ: swapped, also for a press the buttons' handler ignores. The first stick
    // now writes index 0, which does not notify.
    model.onButtonEvent(1, 2, true);
    EXPECT_TRUE(model.sticksSwapped());
    model.setPosition(1, 4, 5, 6);
    EXPECT_EQ(model.lastMove(0), (std::array<float, 3> { 4, 5, 6 }));
    EXPECT_EQ(changes.count(), 1);

    // A hit with equal values 3 and 4 clears the swap, but is itself counted for the old index.
    model.setAssignmentNote(38);
    model.onNoteEvent({ 100, 0, 0, 1, 1, 0 }); // role 1 under the swap: index 0, the right stick
    EXPECT_FALSE(model.sticksSwapped());
    EXPECT_EQ(model.assignmentHits(), (std::vector<Korvanta2Hit> { { 38, false } }));
    model.setPosition(1, 7, 8, 9);
    EXPECT_EQ(model.lastMove(1), (std::array<float, 3> { 7, 8, 9 }));
}

TEST_F(PositionFixture, TheOrientationIsTheMeanOfTheLastFourSamplesWithYawMirrored)
{
    PositionModel model(services(kitDescription()));
    // After five samples the window holds 0.2 to 0.5, with a mean of 0.35, and yaw is a full turn
    // minus that. Pitch is the mean of 0.4, 0.6, 0.8 and 1.0. Role 2 writes index 0.
    for (double sample : { 0.1, 0.2, 0.3, 0.4, 0.5 })
        model.onRotateEvent(2, nullptr, nullptr, sample, sample * 2);
    ASSERT_EQ(model.rotationWindow(0).size(), 4u);
    EXPECT_NEAR(model.yaw(0), 2 * pi - 0.35, 1e-12);
    EXPECT_NEAR(model.pitch(0), 0.7, 1e-12);
    EXPECT_TRUE(model.rotationWindow(1).empty());
}

TEST(PositionNearestZone, DegreesAreShiftedIntoATurnWithoutWrapAroundAndTiesKeepTheEarlierZone)
{
    struct Case
    {
        const char* name;
        std::vector<ConfigurationItem> zones;
        double pitchDegrees;
        double yawDegrees;
        std::optional<int> note;
    };
    // The differences of both axes are added. In the first row the zones stand 345 and 35 degrees
    // from the stick, so 42 wins; measured around the circle, the 170 zone would be only 15 away
    // and would win instead. In the second row the stick at 9, 9 is 18 from the first zone and 2
    // from the second.
    const Case cases[] = {
        // Stick pitch -175 gives 5, zone pitch 170 gives 350: 345 apart on that axis, so the zone 20 degrees away
        // on the plain scale wins.
        { "345-degree axis", { { 170, 0, 38 }, { -140, 0, 42 } }, -175, 0, 42 },
        { "nearest by summed axes", { { 0, 0, 38 }, { 10, 10, 42 } }, 9, 9, 42 },
        { "tie keeps the earlier", { { 10, 0, 38 }, { -10, 0, 42 } }, 0, 0, 38 },
        { "tie keeps the earlier, reversed", { { -10, 0, 42 }, { 10, 0, 38 } }, 0, 0, 42 },
        { "no zones", {}, 0, 0, std::nullopt },
    };
    for (const Case& c : cases)
    {
        // Yaw comes before pitch in this call, the reverse of the order in the rows and in
        // ConfigurationItem.
        const auto zone = PositionModel::nearestZone(c.zones, radians(c.yawDegrees), radians(c.pitchDegrees));
        EXPECT_EQ(zone ? std::optional(zone->noteNormal) : std::nullopt, c.note) << c.name;
    }
}

TEST_F(PositionFixture, TheHoveredZoneIsReportedAsTheStickIndexAndThePadIdOfTheFirstItemWithItsNote)
{
    PositionModel model(services(kitDescription()));
    FakeDrumKit drumKit(log);
    // Items 5 and 6 share note 38 and the first one decides, so the report carries 50, made from
    // id 5. Note 42 leads to item 7 and 70.
    drumKit.kitItems = { { 5, "Snare", "Drum", 0, 0, 38, {}, 0 }, { 6, "Snare rim", "Drum", 0, 0, 38, {}, 0 },
                         { 7, "Hi-hat", "Cymbal", 0, 0, 42, {}, 0 } };
    FakeHover hover;
    QSignalSpy changes(&model, &PositionTarget::changed);

    pointAt(model, 1, 170, 0, &hover, &drumKit);
    ASSERT_TRUE(model.hoveredZone(1));
    EXPECT_EQ(model.hoveredZone(1)->noteNormal, 38);
    EXPECT_EQ(hover.reports.back(), "1=50");
    EXPECT_EQ(changes.count(), 4); // every sample of the first stick

    pointAt(model, 2, -30, 40, &hover, &drumKit);
    EXPECT_EQ(hover.reports.back(), "0=70");
    EXPECT_EQ(changes.count(), 4); // the second stick does not notify

    // Without the drum-kit model the zone is still found, but nothing is reported.
    hover.reports.clear();
    pointAt(model, 1, -30, 40, &hover, nullptr);
    EXPECT_EQ(model.hoveredZone(1)->noteNormal, 42);
    EXPECT_TRUE(hover.reports.isEmpty());
}

TEST_F(PositionFixture, AKitWithoutZonesIsReadAgainAtEachSampleAndHoversNothing)
{
    PositionModel model(services(QString("[]")));
    FakeDrumKit drumKit(log);
    drumKit.kitItems = { { 5, "Snare", "Drum", 0, 0, 38, {}, 0 } };
    FakeHover hover;
    // Construction reads the kit as well, so only reads beyond this number belong to the two
    // samples.
    const int readsAtStart = kitReads;
    model.onRotateEvent(1, &hover, &drumKit, 0.1, 0.1);
    model.onRotateEvent(1, &hover, &drumKit, 0.1, 0.1);
    EXPECT_EQ(kitReads - readsAtStart, 2);
    EXPECT_FALSE(model.hoveredZone(1));
    EXPECT_TRUE(hover.reports.isEmpty());
}

TEST(PositionHitRadius, ExactlyOneHundredFiftyCountsAndAnyFartherDoesNot)
{
    const QPointF reference(100, 50);
    // Each point is moved along one axis only: 250 minus 100 and 200 minus 50 are exactly 150,
    // which is still inside.
    EXPECT_TRUE(PositionModel::withinHitRadius({ 250, 50 }, reference));
    EXPECT_TRUE(PositionModel::withinHitRadius({ 100, 200 }, reference));
    EXPECT_FALSE(PositionModel::withinHitRadius({ 250.01, 50 }, reference));
    EXPECT_FALSE(PositionModel::withinHitRadius({ 100, 200.01 }, reference));
}

TEST(PositionReferencePoints, ProjectionFoldsTheTwoOtherAxesAtFortyDegrees)
{
    const DebugDrumPosition& hiHat = PositionModel::debugPositions()[0];
    // x is kept as it is, while y becomes the length of the other two coordinates times the cosine
    // of 40 degrees.
    EXPECT_DOUBLE_EQ(hiHat.left().x(), -311);
    EXPECT_NEAR(hiHat.left().y(), std::hypot(-301, 311) * std::cos(radians(40)), 1e-9);
    EXPECT_NEAR(hiHat.right().y(), std::hypot(-246, 279) * 0.766044443118978, 1e-9);

    // Notes 0 and 36 have no row.
    const std::pair<int, std::optional<int>> rows[] = { { 42, 0 }, { 38, 1 }, { 41, 2 }, { 49, 3 }, { 50, 4 },
                                                        { 45, 5 }, { 51, 6 }, { 0, {} }, { 36, {} } };
    for (const auto& [note, row] : rows)
        EXPECT_EQ(PositionModel::debugPositionRow(note), row) << note;
}

TEST_F(PositionFixture, GuidedHitsCountWithinTheRadiusOfTheStickOwnReferencePoint)
{
    PositionModel model(services(kitDescription()));
    model.setAssignmentNote(38); // reference points: left (-100, 0, 100), right (100, 0, 100)
    QSignalSpy changes(&model, &PositionTarget::changed);

    struct Case
    {
        const char* name;
        int stick;
        int x;
        bool counts;
    };
    // Each stick's motion sample is (any, 0, 100), so only x differs from the projected reference.
    model.setPosition(1, 0, 0, 100);
    model.setPosition(2, 0, 0, 100);
    // The right reference lies at x 100 and the left one at -100. For the right stick 250 is 150
    // away and counts, 251 is too far, and -100 is 200 away; for the left stick 51 is 151 away.
    const Case cases[] = {
        { "right stick at exactly 150", 2, 250, true },
        { "right stick at 151", 2, 251, false },
        { "right stick on the left point", 2, -100, false },
        { "left stick at exactly 150", 1, -250, true },
        { "left stick at 151", 1, 51, false },
    };
    for (const Case& c : cases)
    {
        const size_t before = model.assignmentHits().size();
        const int notifiedBefore = static_cast<int>(changes.count());
        // The x that counts is the one in the hit, not the 0 from the stick's last move. Equal
        // values 3 and 4 keep the sticks unswapped.
        model.onNoteEvent({ c.x, 0, 0, c.stick, c.stick, 0 });
        EXPECT_EQ(model.assignmentHits().size(), before + (c.counts ? 1 : 0)) << c.name;
        EXPECT_EQ(changes.count(), notifiedBefore + (c.counts ? 1 : 0)) << c.name;
    }
    // The flag picks the stick, false for the right and true for the left.
    EXPECT_EQ(model.getAssignmentHits(38, false), 1);
    EXPECT_EQ(model.getAssignmentHits(38, true), 1);
    EXPECT_EQ(model.getAssignmentHits(42, true), 0);
}

TEST_F(PositionFixture, WithoutATargetNoteAHitCountsAndNotifiesNothing)
{
    PositionModel model(services(kitDescription()));
    model.setPosition(2, 0, 0, 100);
    QSignalSpy changes(&model, &PositionTarget::changed);
    // This hit lies on the right reference point of note 38 and would count if that note were set.
    model.onNoteEvent({ 100, 0, 0, 2, 2, 0 });
    EXPECT_TRUE(model.assignmentHits().empty());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(PositionFixture, InAssignmentModeAHitCountsWhenTheStickHoversTheTargetWhereverItLands)
{
    PositionModel model(services(kitDescription()));
    model.setAssignmentMode(true);
    model.setAssignmentNote(38);
    QSignalSpy changes(&model, &PositionTarget::changed);

    // No hover or drum-kit model is passed, because the zone is found without them.
    pointAt(model, 2, 170, 0); // hovering the snare
    changes.clear();
    // An x of 5000 is far outside the radius; in this mode the hovered zone alone decides.
    model.onNoteEvent({ 5000, 0, 0, 2, 2, 0 });
    EXPECT_EQ(model.assignmentHits(), (std::vector<Korvanta2Hit> { { 38, false } }));
    EXPECT_EQ(changes.count(), 1);

    pointAt(model, 2, -30, 40); // hovering the hi-hat: not counted, but still notified
    changes.clear();
    // Outside assignment mode a hit that is not counted stays silent, but here the notification
    // goes out anyway.
    model.onNoteEvent({ 100, 0, 0, 2, 2, 0 });
    EXPECT_EQ(model.assignmentHits().size(), 1u);
    EXPECT_EQ(changes.count(), 1);
}
