// The sensors' pad assignment: the stored pad zones handed to the engine after a device change, and the
// guided hit test stepping through the drums of the selected kit.
#include "DrumKitFixture.h"

#include "models/classes/AssignmentStepContent.h"
#include "TaskMarks.h"
#include "models/provider/AssignmentModel.h"

#include <gmock/gmock.h>

using fake_engine::Call;
using tambrix::NativeValue;

// Runs the assignment model against the fake engine and the fixture's scheduler. The model is
// built over the same settings the tests write to, so the stored zones can be set after SetUp and
// are read when `loadAssignment` runs.
class AssignmentModelTest : public DrumKitFixture
{
protected:
    void SetUp() override
    {
        DrumKitFixture::SetUp();
        assignments = makeModel();
    }

    std::unique_ptr<AssignmentModel> makeModel()
    {
        AssignmentModel::Services services;
        services.settings = settings.get();
        services.scheduler = &scheduler;
        // A callback, so the sender is fetched from the bridge when the model needs it.
        services.engine = [this]() -> TambrixInteropSender& { return bridge->sender(); };
        return std::make_unique<AssignmentModel>(std::move(services));
    }

    // The test drums of the kit with that local id.
    void setUpTest(int kitId)
    {
        // Stored before the kit model is built, because that is when the model reads the selected
        // kit. The calls made during the set-up are then forgotten, so a test counts from its own
        // first step.
        settings->setInt("selectedDrumKit", kitId);
        DrumKitModel& kitModel = createModel();
        run(assignments->setupDrumKits(kitModel));
        forgetEngineCalls();
    }

    // Steps the test until it is over; the notes started, each preceded by a stop.
    std::vector<int> runWholeTest()
    {
        std::vector<int> started;
        // The limit ends the loop even if the test never finishes. The standard kit needs eight
        // rounds: seven drums and the closing one, which is recognised by there being no current
        // drum.
        for (int step = 0; step < 10; ++step)
        {
            forgetEngineCalls();
            run(assignments->nextAssignment());
            const std::vector<Call> calls = engineCalls();
            EXPECT_FALSE(calls.empty());
            EXPECT_EQ(calls.front().name, "sendAssignmentStopped");
            if (!assignments->currentDrum())
            {
                EXPECT_EQ(calls.size(), 1u) << "the last step only stops";
                break;
            }
            EXPECT_EQ(calls.size(), 2u);
            EXPECT_EQ(calls.back().name, "sendAssignmentStarted");
            started.push_back(calls.back().arguments.at(0).as<int32_t>());
        }
        return started;
    }

    // Held by a unique_ptr so that a test can destroy the model while one of its routines is still
    // waiting.
    std::unique_ptr<AssignmentModel> assignments;
};

TEST_F(AssignmentModelTest, WithoutStoredZonesItWaitsASecondAndSendsNothing)
{
    bool done = false;
    // The model and the flag are passed as parameters and not captured: the lambda object is gone
    // after this statement, and a coroutine resumed later would read its captures from a destroyed
    // object.
    auto task = [](AssignmentModel& model, bool& finished) -> QCoro::Task<> {
        co_await model.loadAssignment();
        finished = true;
    }(*assignments, done);
    scheduler.advance(std::chrono::milliseconds(999));
    EXPECT_FALSE(done);
    scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(done);
    EXPECT_TRUE(engineCalls().empty());
}

TEST_F(AssignmentModelTest, OnlyPadsWithAFirstNoteAreSentWithZerosForWhatIsMissing)
{
    // Pad 3 has its first note and is sent. Pad 5 below has a second note and is even enabled, but
    // without `midiNote0` it is left out.
    settings->setInt("korvanta2_kit_3_midiNote0", 38);
    settings->setInt("korvanta2_kit_3_midiNote2", 40);
    settings->setInt("korvanta2_kit_3_rightZ", -7);
    settings->setInt("korvanta2_kit_3_radius", 25);
    settings->setInt("korvanta2_kit_3_flags", 6);
    settings->setInt("korvanta2_kit_5_midiNote1", 42);
    settings->setBool("korvanta2_kit_5_enabled", true);

    run(assignments->loadAssignment());

    std::vector<NativeValue> expected;
    // Thirteen numbers in the engine's order: the pad, then its notes, where the missing
    // `midiNote1` shows as the 0 between 38 and 40, then six zones that were not stored, then
    // right Z, radius and flags. The enabled switch follows as the fourteenth argument and is
    // false when not stored.
    for (int32_t value : { 3, 38, 0, 40, 0, 0, 0, 0, 0, 0, -7, 25, 6 })
        expected.emplace_back(value);
    expected.emplace_back(false);
    EXPECT_EQ(engineCalls(), (std::vector<Call> { { "setDrumKitPad", expected } }));
}

TEST_F(AssignmentModelTest, StoredZonesGoOutInPadOrderFiftyMillisecondsApart)
{
    // Pad 7 is stored before pad 1, so the order checked below comes from the pad numbers and not
    // from the order of writing.
    settings->setInt("korvanta2_kit_7_midiNote0", 51);
    settings->setInt("korvanta2_kit_1_midiNote0", 36);
    settings->setBool("korvanta2_kit_1_enabled", true);

    // The task is kept and not run to its end, so the clock can be stopped between the two pads.
    auto task = assignments->loadAssignment();
    scheduler.advance(AssignmentModel::settleDelay);
    ASSERT_EQ(engineCalls().size(), 1u);
    EXPECT_EQ(engineCalls()[0].arguments.at(0), NativeValue(int32_t { 1 }));
    EXPECT_EQ(engineCalls()[0].arguments.at(13), NativeValue(true));
    scheduler.advance(std::chrono::milliseconds(49));
    EXPECT_EQ(engineCalls().size(), 1u);
    scheduler.advance(std::chrono::milliseconds(1));
    ASSERT_EQ(engineCalls().size(), 2u);
    EXPECT_EQ(engineCalls()[1].arguments.at(0), NativeValue(int32_t { 7 }));
}

// The model goes (the process ends, a test tears down) while the zones wait for their delay: the delay
// still runs out, and the routine ends without reaching for the model that is gone.
TEST_F(AssignmentModelTest, AModelGoneDuringTheDelaySendsNothing)
{
    settings->setInt("korvanta2_kit_1_midiNote0", 36);
    settings->setInt("korvanta2_kit_7_midiNote0", 51);
    bool done = false;
    auto task = markWhenDone(assignments->loadAssignment(), &done);
    // The routine is suspended in its first delay at this point. It is resumed by the scheduler,
    // which outlives the model, so it has to find out that the model is gone before it touches a
    // member.
    assignments.reset();
    scheduler.advance(AssignmentModel::settleDelay);
    EXPECT_TRUE(done);
    EXPECT_TRUE(engineCalls().empty());

    // Gone between two pads: the first went out, the second does not.
    assignments = makeModel();
    done = false;
    auto second = markWhenDone(assignments->loadAssignment(), &done);
    scheduler.advance(AssignmentModel::settleDelay);
    ASSERT_EQ(engineCalls().size(), 1u);
    assignments.reset();
    scheduler.advance(AssignmentModel::padSpacing);
    EXPECT_TRUE(done);
    EXPECT_EQ(engineCalls().size(), 1u);
}

TEST_F(AssignmentModelTest, TheStandardKitIsTestedFromTheSnareToTheLowFloorTom)
{
    setUpTest(1);
    EXPECT_FALSE(assignments->currentDrum().has_value()) << "not started";
    // The notes follow the steps snare, hi-hat, ride, crash, hi-tom, low tom and low floor tom.
    EXPECT_EQ(runWholeTest(), (std::vector<int> { 38, 42, 51, 49, 50, 45, 41 }));
    EXPECT_FALSE(assignments->currentDrum().has_value()) << "over";

    // Once over, the test starts again at the snare.
    run(assignments->nextAssignment());
    ASSERT_TRUE(assignments->currentDrum().has_value());
    EXPECT_EQ(assignments->currentDrum()->step, AssignmentStepType::snare);
}

TEST_F(AssignmentModelTest, DrumsTheKitLacksAreLeftOut)
{
    setUpTest(2); // "Groove": no ride, crash or toms
    EXPECT_EQ(runWholeTest(), (std::vector<int> { 38, 42 }));
    // Removes the first kit's model before another one is built for the next stored choice.
    Providers::install(nullptr);

    setUpTest(3); // "Rock": no hi-tom
    const std::vector<int> rock = runWholeTest();
    EXPECT_THAT(rock, ::testing::Not(::testing::Contains(50)));
    ASSERT_FALSE(rock.empty());
    EXPECT_EQ(rock.front(), 38);
    EXPECT_EQ(rock.back(), 41);
}

TEST_F(AssignmentModelTest, ResetStopsTheEngineAndSendsTheCurrentDrumBackToTheSnaresStep)
{
    setUpTest(1);
    // Five steps lead through 38, 42, 51 and 49 to 50, the hi-tom.
    for (int step = 0; step < 5; ++step)
        run(assignments->nextAssignment());
    ASSERT_EQ(assignments->currentDrum()->item.midiNote, 50);
    const DrumKitItem hiTom = assignments->currentDrum()->item;
    forgetEngineCalls();

    assignments->reset();

    EXPECT_EQ(engineCallNames(), std::vector<std::string> { "sendAssignmentStopped" });
    ASSERT_TRUE(assignments->currentDrum().has_value());
    EXPECT_EQ(assignments->currentDrum()->item, hiTom);
    // The reset changes the step but keeps the drum, so the two disagree until the next call. That
    // call advances from the snare's step, which is why the hi-hat comes next and the snare is not
    // repeated.
    EXPECT_EQ(assignments->currentDrum()->step, AssignmentStepType::snare);
    run(assignments->nextAssignment());
    EXPECT_EQ(assignments->currentDrum()->step, AssignmentStepType::hiHat);
    EXPECT_EQ(assignments->currentDrum()->item.midiNote, 42);
}

TEST(AssignmentStepContent, TargetsOfCymbalsAndDrumsAreScaledDifferently)
{
    // The cymbal heights fit a base of 175 with factors 0.76, 1 and 0.8; the drum heights fit 179
    // with 0.65, 0.75 and 0.85, for example 179 * 0.65 = 116.35. Such products are rarely exact in
    // binary, hence the small tolerance.
    const std::vector<std::pair<AssignmentStepType, double>> heights { { AssignmentStepType::hiHat, 133 },
        { AssignmentStepType::ride, 175 }, { AssignmentStepType::crash, 140 }, { AssignmentStepType::hiTom, 116.35 },
        { AssignmentStepType::lowTom, 134.25 }, { AssignmentStepType::snare, 152.15 },
        { AssignmentStepType::lowFloorTom, 152.15 } };
    for (const auto& [step, height] : heights)
        EXPECT_NEAR(AssignmentStepContent::targetHeight(step), height, 1e-9) << static_cast<int>(step);
}
