/*
 * Checks the pedal presets, then takes the foot page through opening, choosing and closing on the
 * fixture's time. The foot animation runs for 1.7 s and the heel for 0.75 s after it; closing
 * plays them in the opposite order and leaves out the heel when it is down. Choices go from the
 * page's rows to the drum kit model, which calls the engine, and reports and button events come
 * back to change the rows.
 */
#include "SensorPagesFixture.h"

#include "models/classes/PedalPlayingStyleContent.h"
#include "screens/connection/Korvanta2FootScreen.h"
#include "utils/TambrixButtonHandler.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/animation/Tween.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/hardware/HeelPositionRow.h"
#include "widgets/hardware/PedalAssignmentRow.h"
#include "widgets/hardware/PedalPlayingStyleRow.h"
#include "widgets/hardware/PedalPlayingStyleWidget.h"
#include "widgets/hardware/RadioOption.h"

#include "DeviceFakes.h"

TEST(PedalPlayingStyleContent, PresetsByStyleAndHeelPosition)
{
    struct Case
    {
        PedalPlayingStyle style;
        PedalHeelPosition heel;
        std::array<int, 3> preset;
    };
    // Both inputs matter: the first two numbers rise from soft to hard in either position, but the
    // second is the larger with the heel up and the first with the heel down. A mixed-up position
    // would therefore show in every row.
    const Case cases[] = {
        { PedalPlayingStyle::soft, PedalHeelPosition::up, { 22, 33, 30 } },
        { PedalPlayingStyle::medium, PedalHeelPosition::up, { 68, 102, 30 } },
        { PedalPlayingStyle::hard, PedalHeelPosition::up, { 130, 155, 30 } },
        { PedalPlayingStyle::soft, PedalHeelPosition::down, { 66, 34, 30 } },
        { PedalPlayingStyle::medium, PedalHeelPosition::down, { 121, 52, 30 } },
        { PedalPlayingStyle::hard, PedalHeelPosition::down, { 153, 116, 30 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PedalPlayingStyleContent::getPreset(c.style, c.heel), c.preset) << int(c.style) << " " << int(c.heel);
    EXPECT_EQ(PedalPlayingStyleContent::tileImage(PedalPlayingStyle::medium, true), "assets/images/hardware/pedal-medium-selected.png");
    EXPECT_EQ(PedalPlayingStyleContent::tileImage(PedalPlayingStyle::hard, false), "assets/images/hardware/pedal-hard.png");
}

class Korvanta2FootScreenTest : public HubPageFixture<Korvanta2FootScreen>
{
protected:
    // The list of animations may be empty; most tests open the page that way and rely on the
    // timings alone.
    Korvanta2FootScreen* open(std::vector<LottieLoader::Composition> animations = {})
    {
        return push(new Korvanta2FootScreen(std::move(animations)));
    }
};

TEST_F(Korvanta2FootScreenTest, OpeningShowsTheHeelAsStoredAndTheCardOnlyOnceTheFootHasLanded)
{
    for (PedalHeelPosition stored : { PedalHeelPosition::down, PedalHeelPosition::up })
    {
        // The position is stored before the page opens, because the opening has to end in the
        // stored state.
        system->drumKit->sendKorvanta2PositionPosition(stored, PedalPlayingStyle::medium);
        open();
        advance(1600);
        // At 1600 ms the foot is still moving; at 1720 ms it has landed and the heel takes over.
        // The 800 ms that follow cover the heel's 750 ms.
        EXPECT_FALSE(page->heelShown());
        EXPECT_LT(page->controlsOpacity(), 1.0);
        advance(120);
        EXPECT_TRUE(page->heelShown());
        advance(800);
        EXPECT_EQ(page->heelController().value(), stored == PedalHeelPosition::up ? 1.0 : 0.0);
        EXPECT_EQ(page->controlsOpacity(), 1.0);
        EXPECT_TRUE(page->heelRow()->option(stored)->isOn());
        EXPECT_TRUE(page->styleRow()->tile(PedalPlayingStyle::medium)->isSelected());
        EXPECT_EQ(page->styleRow()->tile(PedalPlayingStyle::medium)->imagePath(), "assets/images/hardware/pedal-medium-selected.png");
        if (stored == PedalHeelPosition::up)
            screenshot(QStringLiteral("korvanta2-foot-812"));
        freshNavigator();
        // The new navigator needs a root page again before the next round can push the foot page
        // on top.
        showRoot(new QLabel(QStringLiteral("hub")));
    }
}

TEST_F(Korvanta2FootScreenTest, ChoicesGoToTheDrumKitModelAndTheHeelFollows)
{
    open();
    advance(1800);
    // Calls made during the opening are cleared here, so the check below sees what the two choices
    // sent.
    system->engineCallNames();
    page->styleRow()->tile(PedalPlayingStyle::hard)->click();
    EXPECT_TRUE(page->styleRow()->tile(PedalPlayingStyle::hard)->isSelected());
    page->heelRow()->option(PedalHeelPosition::up)->click();
    EXPECT_EQ(system->drumKit->heelPosition(), PedalHeelPosition::up);
    advance(16);
    EXPECT_EQ(system->engineCallNames(), QStringList { "setPedalPlayingStyle" }) << "sent once both are known";
    // With the 16 ms above, 316 of the heel's 750 ms have passed. The wide range below leaves room
    // for easing.
    advance(300);
    const double midway = page->heelController().value();
    EXPECT_GT(midway, 0.2);
    EXPECT_LT(midway, 0.8);
    page->heelRow()->option(PedalHeelPosition::down)->click();
    advance(16);
    EXPECT_LT(page->heelController().value(), midway) << "turned back from where it was";
    EXPECT_GT(page->heelController().value(), 0.0);
    // One selection tick for each of the three clicks: the style, heel up and heel down.
    EXPECT_EQ(haptics, (std::vector { HapticFeedback::Kind::selection, HapticFeedback::Kind::selection, HapticFeedback::Kind::selection }));
}

TEST_F(Korvanta2FootScreenTest, ClosingWithTheHeelUpRunsTheHeelBackThenTheFootAndDoneTwiceWaits)
{
    system->drumKit->sendKorvanta2PositionPosition(PedalHeelPosition::up, PedalPlayingStyle::soft);
    open();
    advance(1700 + 800);
    ASSERT_EQ(page->heelController().value(), 1.0);
    page->doneButton()->click();
    advance(100);
    page->doneButton()->click();
    EXPECT_TRUE(navigator->requestBack());
    // Counted from the first press, these looks come at 730 and 770 ms, around the heel's 750 ms.
    // If the second press or the back request had restarted the closing, the heel would still be
    // shown at the later one.
    advance(630);
    EXPECT_TRUE(page->heelShown());
    advance(40);
    EXPECT_FALSE(page->heelShown()) << "heel back after 0.75 s";
    // The foot should be back at 750 + 1700 = 2450 ms; the looks come at 2370 and 2490 ms.
    advance(1600);
    ASSERT_NE(page.data(), nullptr);
    EXPECT_EQ(topPage(), page.data());
    advance(120);
    EXPECT_EQ(page.data(), nullptr) << "foot back after 1.7 s more";
}

TEST_F(Korvanta2FootScreenTest, ClosingWithTheHeelDownSkipsTheHeel)
{
    system->drumKit->sendKorvanta2PositionPosition(PedalHeelPosition::down, PedalPlayingStyle::soft);
    open();
    advance(1800);
    page->doneButton()->click();
    // With the heel down there is nothing to run back, so it is hidden in the same call and the
    // foot starts at once. The page then closes between 1690 and 1730 ms.
    EXPECT_FALSE(page->heelShown());
    advance(1690);
    ASSERT_NE(page.data(), nullptr);
    advance(40);
    EXPECT_EQ(page.data(), nullptr);
}

TEST_F(Korvanta2FootScreenTest, AssignmentRowsNeedRelayVersion52)
{
    system->report(Korvanta2SensorType::roleRelay, 0, 80, false, 51, 1);
    open();
    advance(1800);
    // With the relay at 51 the rows do not exist at all, so assignmentRow gives null rather than a
    // hidden row.
    EXPECT_EQ(page->assignmentRow(PedalAssignmentDirection::left), nullptr);
    // A new report with the relay on the newer firmware: the card follows once the whole report is in.
    system->report(Korvanta2SensorType::roleRelay, 0, 80, false, 52, 1);
    advance(100);
    ASSERT_NE(page->assignmentRow(PedalAssignmentDirection::left), nullptr);
    ASSERT_NE(page->assignmentRow(PedalAssignmentDirection::right), nullptr);
    page->assignmentRow(PedalAssignmentDirection::right)->option(PedalAssignmentItem::kick)->click();
    EXPECT_EQ(system->drumKit->pedalAssignmentItem(PedalAssignmentDirection::right), PedalAssignmentItem::kick);
    EXPECT_TRUE(page->assignmentRow(PedalAssignmentDirection::right)->option(PedalAssignmentItem::kick)->isOn());
    screenshot(QStringLiteral("korvanta2-foot-assignments"));
}

TEST_F(Korvanta2FootScreenTest, ADoublePressOfTheLeftFootSensorMovesItsRadio)
{
    auto volume = std::make_unique<FakeVolume>();
    Providers::shared().provideAs<VolumeTarget>(std::move(volume));
    system->report(Korvanta2SensorType::roleRelay, 0, 80, false, 52, 1);
    open();
    advance(1800);
    PedalAssignmentRow* left = page->assignmentRow(PedalAssignmentDirection::left);
    ASSERT_NE(left, nullptr);
    // The row is first set to hi-hat, so that the move to kick is a visible change whatever the
    // row started with.
    left->option(PedalAssignmentItem::hiHat)->click();
    ASSERT_TRUE(left->option(PedalAssignmentItem::hiHat)->isOn());
    using tambrix::NativeValue;
    // Two identical events are posted back to back with no time step between them, which makes
    // them a double press.
    for (int press = 0; press < 2; ++press)
        ASSERT_TRUE(fake_engine::postToApplication(NativeValue(NativeValue::Array { "onButtonEvent", 3, 1, false })));
    // Posted events arrive through the event loop, so the test waits for the result here instead
    // of advancing the clock.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return left->option(PedalAssignmentItem::kick)->isOn(); }));
    EXPECT_FALSE(left->option(PedalAssignmentItem::hiHat)->isOn());
}
