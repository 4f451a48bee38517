/*
 * Checks how VolumeModel turns a volume and a mute flag per channel into engine gains, and what it
 * stores and announces on the way. The gain is twice the volume, or 0 while the channel is muted.
 * Gains are read from the fake engine's record as (channel, gain) pairs in the order they were
 * sent, so the tests fix the order as well as the values.
 */
#include "EngineRecorder.h"
#include "models/provider/VolumeModel.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace std::chrono_literals;
using Gains = std::vector<std::pair<int, double>>;

class MixerTest : public ::testing::Test
{
protected:
    // Lets queued work run before returning, so the first round of gains is already recorded when
    // a test starts looking.
    std::unique_ptr<VolumeModel> createMixer()
    {
        auto mixer = std::make_unique<VolumeModel>(VolumeModel::Dependencies { &settings, &engine.sender, &scheduler });
        EngineRecorder::settle();
        return mixer;
    }

    tambrix::test::IsolatedHome home;
    SettingsStore settings { home.path() + "/settings.ini" };
    EngineRecorder engine;
    ManualScheduler scheduler;
};

TEST_F(MixerTest, StartsWithTheDefaultGainsInChannelOrderTwoThreeFourOneZeroAndAgainASecondLater)
{
    auto mixer = createMixer();
    // The default volume of 0.5 gives a gain of 1.0. Channel 4 is sent as 0 because it starts
    // muted, although its volume is 0.25.
    const Gains once { { 2, 1.0 }, { 3, 1.0 }, { 4, 0.0 }, { 1, 1.0 }, { 0, 1.0 } };
    EXPECT_EQ(EngineRecorder::gains(), once);
    scheduler.advance(999ms);
    EXPECT_EQ(EngineRecorder::gains().size(), 5u);
    // The last millisecond completes the second, and the same five gains go out again in the same
    // order.
    scheduler.advance(1ms);
    Gains twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(EngineRecorder::gains(), twice);
    EXPECT_TRUE(mixer->drumsPlaybackMuted());
    EXPECT_DOUBLE_EQ(mixer->drumsPlaybackVolume(), 0.25);
}

TEST_F(MixerTest, StoredValuesAreUsedUnclampedAndBadOnesReadAsTheirDefaults)
{
    settings.setDouble("metronomeVolume", 0.8);                                   // above 0.5: gain 1.6
    settings.setDouble("drumsVolume", -0.2);                                      // negative
    settings.setDouble("vocalsVolume", std::numeric_limits<double>::infinity()); // not finite
    settings.setString("instrumentalsVolume", "loud");                            // wrong type
    // Unmuting this channel makes its default volume of 0.25 show up as a gain of 0.5.
    settings.setBool("drumsPlaybackMuted", false);
    settings.setString("metronomeMuted", "yes"); // wrong type: not muted
    auto mixer = createMixer();
    EXPECT_DOUBLE_EQ(mixer->metronomeVolume(), 0.8);
    EXPECT_DOUBLE_EQ(mixer->drumsVolume(), 0.5);
    EXPECT_DOUBLE_EQ(mixer->vocalsVolume(), 0.5);
    EXPECT_DOUBLE_EQ(mixer->instrumentalsVolume(), 0.5);
    EXPECT_FALSE(mixer->metronomeMuted());
    // Channel 2 gets 0.8 * 2 = 1.6, beyond the default gain of 1.0 and not cut back. The three
    // unusable volumes fall back to 0.5 and so give 1.0.
    EXPECT_EQ(EngineRecorder::gains(), (Gains { { 2, 1.6 }, { 3, 1.0 }, { 4, 0.5 }, { 1, 1.0 }, { 0, 1.0 } }));
}

TEST_F(MixerTest, MutingKeepsTheVolumeAndChangingAMutedChannelStaysSilent)
{
    auto mixer = createMixer();
    int notifications = 0;
    QObject::connect(mixer.get(), &VolumeModel::changed, [&] { ++notifications; });
    EngineRecorder::clearEngineCalls();

    mixer->updateVolume(VolumeType::instrumentalTrack, 0.3);
    mixer->muteVolume(VolumeType::instrumentalTrack, true);
    mixer->updateVolume(VolumeType::instrumentalTrack, 0.4); // muted: stored, sent as 0
    mixer->muteVolume(VolumeType::instrumentalTrack, false);
    // 0.3 is sent as 0.6 and muting as 0. The change to 0.4 while muted is sent as 0 again, and
    // unmuting then brings out the new volume as 0.8.
    EXPECT_EQ(EngineRecorder::gains(), (Gains { { 1, 0.6 }, { 1, 0.0 }, { 1, 0.0 }, { 1, 0.8 } }));
    EXPECT_EQ(notifications, 4);
    EXPECT_EQ(settings.getDouble("instrumentalsVolume"), 0.4);
    EXPECT_EQ(settings.getBool("instrumentalsMuted"), false);
    // Only the two volume changes are logged as events; muting and unmuting notify listeners but
    // add none.
    EXPECT_EQ(engine.analytics->events,
        (std::vector<QString> { "instrumental_volume_changed", "instrumental_volume_changed" }));
}

TEST_F(MixerTest, EachChannelHasItsOwnKeysAndEvent)
{
    struct Row
    {
        VolumeType channel;
        const char* volumeKey;
        const char* mutedKey;
        const char* event;
    };
    const Row rows[] {
        { VolumeType::vocalTrack, "vocalsVolume", "vocalsMuted", "vocal_volume_changed" },
        { VolumeType::instrumentalTrack, "instrumentalsVolume", "instrumentalsMuted", "instrumental_volume_changed" },
        { VolumeType::metronome, "metronomeVolume", "metronomeMuted", "metronome_volume_changed" },
        { VolumeType::drums, "drumsVolume", "drumsMuted", "drum_volume_changed" },
        { VolumeType::drumsPlayback, "drumsPlaybackVolume", "drumsPlaybackMuted", "drum_playback_volume_changed" },
    };
    auto mixer = createMixer();
    for (const Row& row : rows)
    {
        EngineRecorder::clearEngineCalls();
        mixer->updateVolume(row.channel, 0.1);
        // Needed for the gain check below: drumsPlayback starts muted, so without this its last
        // gain would be 0 instead of 0.2.
        mixer->muteVolume(row.channel, false);
        EXPECT_EQ(settings.getDouble(row.volumeKey), 0.1) << row.volumeKey;
        EXPECT_EQ(settings.getBool(row.mutedKey), false) << row.mutedKey;
        EXPECT_EQ(engine.analytics->events.back(), row.event);
        EXPECT_EQ(EngineRecorder::gains().back(), (std::pair<int, double>(volumeChannel(row.channel), 0.2)));
    }
}

TEST_F(MixerTest, TheMenusMetronomeToggleIsNeitherStoredNorAnnounced)
{
    auto mixer = createMixer();
    int notifications = 0;
    QObject::connect(mixer.get(), &VolumeModel::changed, [&] { ++notifications; });
    EngineRecorder::clearEngineCalls();
    // Unlike muteVolume(), this changes the flag and the gain but writes no setting and emits no
    // change signal.
    mixer->toggleMetronomeSilently();
    EXPECT_TRUE(mixer->metronomeMuted());
    mixer->toggleMetronomeSilently();
    // The volume is kept through the toggle, so the second call returns to the default gain of 0.5
    // * 2 = 1.0.
    EXPECT_EQ(EngineRecorder::gains(), (Gains { { 2, 0.0 }, { 2, 1.0 } }));
    EXPECT_EQ(notifications, 0);
    EXPECT_FALSE(settings.contains("metronomeMuted"));
}
