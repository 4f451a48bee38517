// The drum-kit configurator with recording sensors, a stepped clock and a manual scheduler.
#include "Configuration/DrumKitConfigurator.h"

#include <gtest/gtest.h>

namespace {

// What a first-generation sensor was sent for one pad. The fields are filled by position, so their
// order must match the push in sendPadConfig and the expected lists below. Bytes are widened to
// int, so 255 compares as a plain number.
struct PadConfig
{
    int pad, pitch, yaw, normal, left, right, pitchController, slot;
    juce::uint32 colour;
    juce::String name;
    bool operator==(const PadConfig&) const = default;
};

class RecordingSensor : public DrumKitSensor
{
public:
    RecordingSensor(juce::String address, bool foot, bool v2) : address(std::move(address)), foot(foot), v2(v2) {}

    bool isSecondGeneration() const override { return v2; }
    juce::String macAddress() const override { return address; }
    bool isFootSensor() const override { return foot; }
    void sendPadConfig(juce::uint8 pad, int pitch, int yaw, juce::uint8 normal, juce::uint8 left, juce::uint8 right,
                       juce::uint8, juce::uint8 pitchController, juce::uint8, juce::uint8 slot, juce::uint32 colour,
                       const juce::String& name) override
    {
        // The two unnamed byte arguments are not recorded, so no test checks them.
        configs.push_back({pad, pitch, yaw, normal, left, right, pitchController, slot, colour, name});
    }
    void sendPadRemove(juce::uint8 pad) override { removals.push_back(pad); }
    void commitSensorConfig() override { ++commits; }
    void setDrumKitPad(const SecondGenerationPad& pad) override { v2Pads.push_back(pad); }

    juce::String address;
    bool foot;
    bool v2;
    std::vector<PadConfig> configs;
    std::vector<int> removals;
    int commits = 0;
    std::vector<SecondGenerationPad> v2Pads;
};

// The fixture is the configurator's sensor provider, clock and scheduler at once. Nothing
// postponed runs until a test calls advance.
class ConfiguratorTest : public ::testing::Test, public DrumKitSensorProvider
{
protected:
    std::vector<std::shared_ptr<DrumKitSensor>> connectedSensors() override { return connected; }

    std::shared_ptr<RecordingSensor> connect(const juce::String& address, bool foot = false, bool v2 = false)
    {
        auto sensor = std::make_shared<RecordingSensor>(address, foot, v2);
        connected.push_back(sensor);
        return sensor;
    }

    void advance(juce::int64 ms)
    {
        const juce::int64 until = now + ms;
        // Takes entries from the front without sorting, so callbacks must have been scheduled in
        // the order they fall due. An entry due exactly at the target time still runs.
        while (!scheduled.empty() && scheduled.front().first <= until) {
            auto [at, run] = scheduled.front();
            // Copied out and erased before it runs, because the callback may schedule another one
            // and change the list.
            scheduled.erase(scheduled.begin());
            // The clock shows the callback's own due time while it runs, so a delay it asks for
            // counts from there and can still fall within this advance.
            now = at;
            run();
        }
        now = until;
    }

    std::vector<std::shared_ptr<DrumKitSensor>> connected;
    juce::int64 now = 1'000'000;
    std::vector<std::pair<juce::int64, std::function<void()>>> scheduled;
    // Declared last, so the sensor list, clock and schedule its callbacks use exist before it and
    // are destroyed after it.
    DrumKitConfigurator configurator{*this, [this] { return now; },
                                     [this](int delay, std::function<void()> run) {
                                         scheduled.emplace_back(now + delay, std::move(run));
                                     }};
};

// One foot pad, two pads in the first hand row and one in the second. Some leave out the left
// note, colour or pitch controller, so the tests also cover the defaults.
const juce::String stickKit =
    R"([{"type":"Foot","pitch":0,"yaw":-25.7,"note_normal":36,"color":"#FFFF027C","cc_pitch":4},
        {"type":"HandRow1","pitch":15.9,"yaw":-50,"note_normal":42,"note_left":46,"color":"#FF00FE90"},
        {"type":"HandRow1","pitch":-5,"yaw":50,"note_normal":45},
        {"type":"HandRow2","pitch":65,"yaw":-30,"note_normal":49,"color":"#FF00FFFD"}])";

} // namespace

TEST_F(ConfiguratorTest, FirstGenerationStickGetsItsHandRowsInSlotsTenAndTwenty)
{
    auto stick = connect("AA:01");
    configurator.setupDrumKit(stickKit, {});

    // The foot pad is skipped and the hand pads are numbered from 0 without a gap. Slots count up
    // within a row: 10 and 11, then 20. Pitch 15.9 is cut to 15, an absent note becomes 255, an
    // absent colour 0, and the alpha byte of the colour is dropped.
    EXPECT_EQ(stick->configs, (std::vector<PadConfig>{
                                  {0, 15, -50, 42, 46, 255, 0, 10, 0x00FE90, "10"},
                                  {1, -5, 50, 45, 255, 255, 0, 11, 0x000000, "11"},
                                  {2, 65, -30, 49, 255, 255, 0, 20, 0x00FFFD, "20"},
                              }));
    // Three pads are in use, so indices 3 to 15 of the 16 are removed before the kit counts as
    // complete.
    EXPECT_EQ(stick->removals, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(stick->commits, 1);
}

TEST_F(ConfiguratorTest, FirstGenerationFootSensorGetsOnlyFootPads)
{
    auto foot = connect("AA:02", true);
    configurator.setupDrumKit(stickKit, {});
    // Yaw -25.7 becomes -25: the fraction is cut towards zero, not rounded down to -26.
    EXPECT_EQ(foot->configs, (std::vector<PadConfig>{{0, 0, -25, 36, 255, 255, 4, 0, 0xFF027C, "0"}}));
    EXPECT_EQ(foot->removals.size(), 15u);
    EXPECT_EQ(foot->removals.front(), 1);
    EXPECT_EQ(foot->commits, 1);
}

TEST_F(ConfiguratorTest, AnAddressPicksOneSensorIgnoringCase)
{
    auto first = connect("aa:01");
    auto second = connect("bb:02");
    configurator.setupDrumKit(stickKit, "BB:02");
    EXPECT_EQ(first->commits, 0);
    EXPECT_EQ(second->commits, 1);

    // Moves beyond the 1.5 s merge window. Otherwise the next call would be postponed, and the
    // unchanged commit count would prove nothing about the address.
    advance(2000);
    configurator.setupDrumKit(stickKit, "cc:03");  // matches nobody
    EXPECT_EQ(first->commits + second->commits, 1);
}

TEST_F(ConfiguratorTest, SecondGenerationSystemGetsEveryPadAndTheRestCleared)
{
    auto stick = connect("AA:01");
    auto system = connect("CC:03", false, true);
    configurator.setupDrumKit(R"([{"type":"HandRow1","note_normal":38,"yaw":30,"pitch":15}])", {});

    // Stops the test on a wrong size, since the lines below index all 16 pads.
    ASSERT_EQ(system->v2Pads.size(), 16u);
    const auto& pad = system->v2Pads[0];
    // Absent left and right notes are -1 here, where first-generation sensors get 255.
    EXPECT_EQ(pad.notes, (std::array<int, 4>{38, -1, -1, 0}));
    EXPECT_EQ(pad.leftHand, (std::array<int, 3>{-100, 0, 100}));
    EXPECT_EQ(pad.rightHand, (std::array<int, 3>{100, 0, 100}));
    // The yaw changes sign for this generation, 30 to -30, while the pitch is passed on as it is.
    EXPECT_EQ(pad.yaw, -30);
    EXPECT_EQ(pad.pitch, 15);
    EXPECT_TRUE(pad.enabled);
    for (int i = 1; i < 16; ++i) {
        EXPECT_EQ(system->v2Pads[static_cast<std::size_t>(i)].padIndex, i);
        EXPECT_FALSE(system->v2Pads[static_cast<std::size_t>(i)].enabled);
        // Unused pads carry zeros, not the -1 that marks an absent note on a used pad.
        EXPECT_EQ(system->v2Pads[static_cast<std::size_t>(i)].notes, (std::array<int, 4>{}));
    }
    // with a second-generation system connected, first-generation sensors get nothing
    EXPECT_EQ(stick->commits, 0);
}

TEST_F(ConfiguratorTest, CallsWithinOneAndAHalfSecondsMergeIntoOneRunForEverySensor)
{
    auto first = connect("aa:01");
    auto second = connect("bb:02");
    configurator.setupDrumKit(stickKit, {});
    EXPECT_EQ(first->commits, 1);

    advance(1000);
    // The first set-up ran at 0 ms. This call at 1000 ms and the ones at 1200 and 1400 ms fall
    // within the window and are held back.
    configurator.setupDrumKit(R"([{"type":"HandRow1","note_normal":38}])", "aa:01");
    advance(200);
    configurator.setupDrumKit(R"([{"type":"HandRow1","note_normal":50}])", "aa:01");
    advance(200);
    configurator.setupDrumKit(R"([{"type":"HandRow1","note_normal":51}])", "aa:01");
    EXPECT_EQ(first->commits, 1);

    advance(1199);  // 1.6 s after the first postponed call, not yet
    EXPECT_EQ(first->commits, 1);
    // Now at 2600 ms, 1600 ms after the first postponed call and 1200 ms after the last.
    advance(1);
    EXPECT_EQ(first->commits, 2);
    EXPECT_EQ(second->commits, 2);  // the merged run goes to every sensor
    // The latest description wins: 51 replaces 38 and 50.
    EXPECT_EQ(first->configs.back().normal, 51);
    EXPECT_TRUE(scheduled.empty());
}

TEST_F(ConfiguratorTest, BadDescriptions)
{
    auto stick = connect("aa:01");
    configurator.setupDrumKit({}, {});  // nothing, and not counted as a set-up
    EXPECT_EQ(stick->commits, 0);
    // The clock has not moved since the empty call. Had that one counted as a set-up, this one
    // would be postponed and the removals below would be missing.
    configurator.setupDrumKit("not json", {});  // an empty kit: every slot removed, then a commit
    EXPECT_EQ(stick->removals.size(), 16u);
    EXPECT_EQ(stick->commits, 1);
    EXPECT_TRUE(stick->configs.empty());
}
