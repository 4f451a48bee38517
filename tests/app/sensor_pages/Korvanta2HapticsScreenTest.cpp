#include "SensorPagesFixture.h"

#include "models/classes/HapticsTypeContent.h"
#include "screens/connection/Korvanta2HapticsScreen.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/animation/Tween.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/hardware/HapticsKnob.h"

#include <QLabel>
#include <QTest>

class Korvanta2HapticsScreenTest : public HubPageFixture<Korvanta2HapticsScreen>
{
protected:
    Korvanta2HapticsScreen* open()
    {
        return push(new Korvanta2HapticsScreen(ControlledLottieLoader::composition(Korvanta2HapticsScreen::asset)));
    }

    // Sends a press with no release, so a tap here counts from the moment the knob is pressed.
    void tapKnob() { QTest::mousePress(page->knob(), Qt::LeftButton, {}, QPoint(52, 52)); }
};

TEST(HapticsTypeContent, CyclesThroughTheLevelsWithUpperCasedLabels)
{
    EXPECT_EQ(HapticsTypeContent::next(HapticsType::off), HapticsType::low);
    EXPECT_EQ(HapticsTypeContent::next(HapticsType::low), HapticsType::medium);
    EXPECT_EQ(HapticsTypeContent::next(HapticsType::medium), HapticsType::high);
    EXPECT_EQ(HapticsTypeContent::next(HapticsType::high), HapticsType::off);
    EXPECT_EQ(HapticsTypeContent::vibrationAsset(HapticsType::off), std::nullopt);
    EXPECT_EQ(HapticsTypeContent::vibrationAsset(HapticsType::low), "assets/images/hardware/vibration-soft.zip");
    EXPECT_EQ(HapticsTypeContent::text(HapticsType::medium), "HapticsType.medium");
    EXPECT_NEAR(Korvanta2HapticsScreen::zoom(1, 375), 1 + (1 - 375.0 / 420), 1e-12);
    // 1 - 375 / 420 is about 0.107, so the zoom is about 1.107 at value 1 and, with three quarters
    // of the growth reached at 0.5, about 1.080 there.
    EXPECT_NEAR(Korvanta2HapticsScreen::zoom(0.5, 375), 1 + 0.75 * (1 - 375.0 / 420), 1e-12);
    EXPECT_EQ(Korvanta2HapticsScreen::zoom(0, 281.25), 1.0);
}

TEST_F(Korvanta2HapticsScreenTest, TheKnobFindsTheStoredLevelWhileThePanelIsStillHidden)
{
    open();
    EXPECT_EQ(page->knobPosition().value(), 0.0);
    // Medium lies two levels from off: 2 x 0.25 = 0.5, reached in 2 x 75 = 150 ms.
    advance(150);
    EXPECT_EQ(page->knobPosition().value(), 0.5) << "unset shows medium";
    EXPECT_EQ(page->knob()->label(), QStringLiteral("MED"));
    EXPECT_EQ(page->controlsOpacity(), 0.0);
    advance(1550);
    EXPECT_EQ(page->controlsOpacity(), 0.0);
    advance(320);
    EXPECT_EQ(page->controlsOpacity(), 1.0);
    screenshot(QStringLiteral("korvanta2-haptics-812"));
}

TEST_F(Korvanta2HapticsScreenTest, FourTapsFromUnsetSendEachLevelWithItsImpactAndComeBackRound)
{
    open();
    advance(1800);
    // Called only to empty the record, so that sent holds nothing but the calls the taps cause.
    system->engineCallNames();
    const QStringList expectedLabels { "HIGH", "OFF", "LOW", "MED" };
    QStringList sent;
    for (int tap = 0; tap < 4; ++tap)
    {
        tapKnob();
        advance(800);
        EXPECT_EQ(page->knob()->label(), expectedLabels[tap]);
        for (const QString& line : system->bed.engineCalls())
            sent << line;
        system->bed.clearEngineCalls();
    }
    EXPECT_EQ(sent, (QStringList { "setHaptics 3", "setHaptics 0", "setHaptics 1", "setHaptics 2" }));
    // Four taps give three impacts because the step to off plays none. The list is not cleared
    // after opening, so this also shows that opening the page plays nothing.
    EXPECT_EQ(haptics, (std::vector { HapticFeedback::Kind::heavyImpact, HapticFeedback::Kind::lightImpact,
                           HapticFeedback::Kind::mediumImpact }));
    EXPECT_EQ(system->drumKit->hapticsStrength(), HapticsType::medium);
    EXPECT_EQ(system->bed.settings.getInt("hapticsStrength"), 2);
}

TEST_F(Korvanta2HapticsScreenTest, TheKnobMoves75msALevelAndHighToOffPlaysNothing)
{
    system->drumKit->sendHaptics(HapticsType::high);
    open();
    advance(1800);
    ASSERT_EQ(page->knobPosition().value(), 0.75);
    haptics.clear();
    tapKnob(); // high → off
    EXPECT_FALSE(page->vibrationController().isRunning());
    // 208 ms is 13 frames, just short of the 225 ms that three levels take; the next 20 ms pass
    // it.
    advance(208);
    EXPECT_GT(page->knobPosition().value(), 0.0);
    advance(20);
    EXPECT_EQ(page->knobPosition().value(), 0.0) << "three levels back in 225 ms";
    EXPECT_TRUE(haptics.empty());
    EXPECT_FALSE(page->showsVibration());

    tapKnob(); // off → low
    advance(64);
    EXPECT_LT(page->knobPosition().value(), 0.25);
    advance(16);
    EXPECT_EQ(page->knobPosition().value(), 0.25) << "one level in 75 ms";
    EXPECT_TRUE(page->vibrationController().isRunning());
    EXPECT_TRUE(page->showsVibration());
    // 64 + 16 + 700 = 780 ms since the tap, past the 750 ms vibration.
    advance(700);
    EXPECT_FALSE(page->showsVibration()) << "back to the intro's last frame after 0.75 s";
    EXPECT_EQ(page->vibrationController().value(), 0.0);
}

TEST_F(Korvanta2HapticsScreenTest, ATapDuringAVibrationRestartsIt)
{
    open();
    advance(1800);
    tapKnob(); // medium → high
    advance(400);
    tapKnob(); // high → off: the running vibration plays on
    // 400 of 750 ms have run, about 0.53. A restart at the tap to off would have put the value
    // back near 0.
    EXPECT_GT(page->vibrationController().value(), 0.4);
    tapKnob(); // off → low: starts again from 0
    advance(16);
    EXPECT_LT(page->vibrationController().value(), 0.1);
    EXPECT_TRUE(page->showsVibration());
}

TEST_F(Korvanta2HapticsScreenTest, ClosingRunsTheIntroBackAndRefusesAnEarlyBack)
{
    open();
    advance(1800);
    EXPECT_TRUE(navigator->requestBack());
    advance(300);
    EXPECT_LT(page->controlsOpacity(), 0.1);
    // Both requests arrive while the page is already closing and must not cut the closing short:
    // the page still exists 1600 ms after the first back and is gone by 1750 ms.
    page->doneButton()->click();
    navigator->requestBack();
    advance(1300);
    ASSERT_NE(page.data(), nullptr);
    advance(150);
    EXPECT_EQ(page.data(), nullptr);
}
