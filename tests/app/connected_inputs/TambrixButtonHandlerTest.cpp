/*
 * Sends button events to TambrixButtonHandler and checks which fake model reacts to a double
 * press. Clock and scheduler advance together through one SteppedTime, so whether two presses pair
 * depends only on the milliseconds a test steps. The playback and volume fakes hold the resulting
 * state, while the drum kit fake writes its calls into the shared log. Tests with several double
 * presses step 2000 ms between them, so that a press of one pair cannot join the next.
 */
#include "DeviceFakes.h"
#include "SteppedTime.h"
#include "utils/TambrixButtonHandler.h"

#include <gtest/gtest.h>

struct ButtonHandlerTest : ::testing::Test
{
    // One press of the role's button, released (the engine's truth value false).
    void press(int role, int button, bool withRun = true)
    {
        // Without a run the three run models are null together; the kit and the volume are still
        // passed.
        handler.handleButtonPress(role, button, false, withRun ? &playback : nullptr, withRun ? &duration : nullptr,
            withRun ? &playAlong : nullptr, &drumKit, &volume);
    }

    void doublePress(int role, int button, bool withRun = true)
    {
        press(role, button, withRun);
        // 200 ms is short enough to pair, while a gap of 500 ms is not.
        time.advance(200);
        press(role, button, withRun);
    }

    SteppedTime time;
    // Members are built in this order: the handler takes the clock and scheduler of time, and
    // drumKit takes log, so both must stand above their users.
    TambrixButtonHandler handler { time.clock, time.scheduler };
    QStringList log;
    FakeDrumKit drumKit { log };
    FakeVolume volume;
    FakePlayback playback;
    FakeDuration duration;
    FakePlayAlong playAlong;
};

TEST_F(ButtonHandlerTest, ADoublePressOfEitherStickPlayButtonTogglesTheOpenRun)
{
    doublePress(1, 1);
    EXPECT_EQ(playback.toggles, 1);
    time.advance(2000);
    doublePress(2, 1);
    EXPECT_EQ(playback.toggles, 2);
}

TEST_F(ButtonHandlerTest, ASinglePressNeverActsAndPressesTooFarApartDoNotPair)
{
    press(1, 1);
    time.advance(2000);
    EXPECT_EQ(playback.toggles, 0);
    press(1, 1);
    time.advance(500);
    press(1, 1); // 500 ms after the first: a new first press
    EXPECT_EQ(playback.toggles, 0);
}

TEST_F(ButtonHandlerTest, APlayDoublePressWithoutARunDoesNothing)
{
    doublePress(1, 1, false);
    EXPECT_EQ(playback.toggles, 0);
}

TEST_F(ButtonHandlerTest, TheMetronomeButtonFlipsTheMuteState)
{
    doublePress(1, 2);
    EXPECT_TRUE(volume.muted);
    time.advance(2000);
    doublePress(2, 2);
    EXPECT_FALSE(volume.muted);
}

TEST_F(ButtonHandlerTest, FootSensorsSwitchTheirPedalBetweenHiHatAndKick)
{
    // Left starts as kick, so the first double press sends hiHat and the second sends kick.
    drumKit.pedals[PedalAssignmentDirection::left] = PedalAssignmentItem::kick;
    doublePress(3, 1);
    time.advance(2000);
    doublePress(3, 7); // any button of the foot sensor
    time.advance(2000);
    doublePress(4, 1); // the right pedal has no item yet
    EXPECT_EQ(log, (QStringList { "drumKit.sendPedalAssignment hiHat left", "drumKit.sendPedalAssignment kick left",
                                  "drumKit.sendPedalAssignment none right" }));
}

TEST_F(ButtonHandlerTest, EachActionHasItsOwnListener)
{
    press(1, 1);
    time.advance(100);
    press(1, 2); // a metronome press does not complete the play button's double press
    EXPECT_EQ(playback.toggles, 0);
    EXPECT_FALSE(volume.muted);
    // The play presses lie 100 + 100 = 200 ms apart and still pair across the metronome press.
    time.advance(100);
    press(1, 1);
    EXPECT_EQ(playback.toggles, 1);
}

TEST_F(ButtonHandlerTest, PressedEventsMissingModelsAndOtherButtonsDoNothing)
{
    // Each loop sends two presses with no time between them, which would pair if they were
    // accepted.
    for (int i = 0; i < 2; ++i)
        handler.handleButtonPress(1, 2, true, &playback, &duration, &playAlong, &drumKit, &volume);
    for (int i = 0; i < 2; ++i)
        handler.handleButtonPress(1, 2, false, &playback, &duration, &playAlong, &drumKit, nullptr);
    for (int i = 0; i < 2; ++i)
        handler.handleButtonPress(1, 2, false, &playback, &duration, &playAlong, nullptr, &volume);
    EXPECT_FALSE(volume.muted);
    // The refused events must not leave a first press behind that a later one could complete.
    EXPECT_FALSE(handler.metronomeListener().firstPress());

    doublePress(1, 3);
    doublePress(5, 1);
    EXPECT_EQ(playback.toggles, 0);
    EXPECT_FALSE(volume.muted);
    EXPECT_TRUE(log.isEmpty());
}
