/*
 * Steps the battery page through its opening, its one-second polling of the engine and its closing
 * on the fixture's time, then checks the percentage text and the press rule of the battery picture
 * directly. Sensor reports go into the fixture's device system, open pushes the page over the hub,
 * and advance moves the clock. Opening and closing each take about 1.7 s, and most checks sit just
 * before and just after such a moment.
 */
#include "SensorPagesFixture.h"

#include "screens/connection/Korvanta2BatteryScreen.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/TambrixNotification.h"
#include "widgets/animation/Tween.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/hardware/BatteryImage.h"
#include "widgets/hardware/SensorPageCanvas.h"

#include <QLabel>

class Korvanta2BatteryScreenTest : public HubPageFixture<Korvanta2BatteryScreen>
{
protected:
    Korvanta2BatteryScreen* open()
    {
        DeviceServices services = system->bed.services();
        services.scheduler = nullptr; // the page's second ticks run on the fixture's time
        return push(new Korvanta2BatteryScreen(ControlledLottieLoader::composition(Korvanta2BatteryScreen::asset), services));
    }
};

TEST_F(Korvanta2BatteryScreenTest, LabelsAndBatteriesWaitForTheOpeningAndTheEngineIsAskedEverySecond)
{
    system->report(Korvanta2SensorType::roleStickA, 0, 76, false);
    system->report(Korvanta2SensorType::roleRightPedal, 1, 0, true);
    open();
    EXPECT_EQ(topPage(), page.data());
    advance(900);
    EXPECT_FALSE(page->labelsVisible());
    // Reading the call names also empties the record, so each later check sees just the calls made
    // since the one before. At 900 ms the first second is not over; at 1020 ms one call has been
    // made.
    EXPECT_TRUE(system->engineCallNames().isEmpty());
    advance(120);
    EXPECT_EQ(system->engineCallNames(), QStringList { "updateDeviceInformation" });
    advance(700);
    EXPECT_TRUE(page->labelsVisible());
    const auto shown = page->shownDevices();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_TRUE(shown[0] && shown[0]->battery == 76);
    EXPECT_FALSE(shown[1]) << "stick B has not reported";
    EXPECT_FALSE(shown[2]);
    EXPECT_TRUE(shown[3] && shown[3]->charging);
    advance(1000);
    EXPECT_EQ(system->engineCallNames(), QStringList { "updateDeviceInformation" });

    // A fresher report shows on the page at once.
    system->report(Korvanta2SensorType::roleStickB, 2, 25, false);
    EXPECT_TRUE(page->shownDevices()[1]);
    screenshot(QStringLiteral("korvanta2-battery-812"));

    page->doneButton()->click();
    advance(1690);
    EXPECT_NE(page.data(), nullptr);
    advance(60);
    EXPECT_EQ(page.data(), nullptr) << "closed when the animation reached its start";
    // The result is dropped on purpose: this clears calls made during the closing, so that the
    // last check covers the time after the page has gone.
    system->engineCallNames();
    advance(2000);
    EXPECT_TRUE(system->engineCallNames().isEmpty()) << "the timer ends with the page";
}

TEST_F(Korvanta2BatteryScreenTest, ABackRequestDuringTheClosingDoesNotCloseThePageEarly)
{
    open();
    advance(1800);
    // The request counts as handled although the page stays, because it starts the closing
    // animation.
    EXPECT_TRUE(navigator->requestBack());
    EXPECT_TRUE(page->isClosing());
    EXPECT_FALSE(page->labelsVisible());
    advance(800);
    navigator->requestBack();
    page->doneButton()->click();
    advance(16);
    ASSERT_NE(page.data(), nullptr);
    EXPECT_EQ(topPage(), page.data());
    // The closing has now run 800 + 16 + 1000 = 1816 ms since the first request. Had the later
    // request or the button restarted it, the page would still be open here.
    advance(1000);
    EXPECT_EQ(page.data(), nullptr);
    EXPECT_EQ(navigator->depth(), 1);
}

TEST_F(Korvanta2BatteryScreenTest, AnEmptyBatteryThatIsNotChargingExplainsItself)
{
    system->report(Korvanta2SensorType::roleLeftPedal, 0, 0, false);
    system->report(Korvanta2SensorType::roleStickA, 1, 0, true);
    open();
    advance(1800);
    const auto pressAt = [this](QPointF canvasPoint) {
        click(page->canvas(), page->canvas()->transform().map(canvasPoint));
        advance(16);
    };
    pressAt(QPointF(131 + 10, 452 + 20)); // stick A: empty but charging
    // The charging battery has to be pressed first: once a notification exists, this search would
    // find it whichever battery raised it.
    EXPECT_EQ(window.findChild<TambrixNotification*>(), nullptr);
    pressAt(QPointF(322 + 10, 452 + 20)); // left pedal: empty, not charging
    auto* note = window.findChild<TambrixNotification*>();
    ASSERT_NE(note, nullptr);
    screenshot(QStringLiteral("korvanta2-battery-warning"));
}

TEST(BatteryImage, PercentagesAreWholeAndInTheLanguagesFormat)
{
    struct Case
    {
        double level;
        const char* locale;
        QString text;
    };
    // 0.29 * 100 comes out just under 29 in binary, so plain truncation would show 28%, while
    // rounding would turn 0.999 into 100%. The text has to avoid both.
    const Case cases[] = {
        { 0.29, "en_US", "29%" },
        { 0.57, "en_US", "57%" },
        { 0.999, "en_US", "99%" },
        { 0, "en_US", "0%" },
        { 0.45, "de_DE", QStringLiteral("45\u00a0%") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(BatteryImage::percentText(c.level, QLocale(c.locale)), c.text) << c.level << " " << c.locale;
    EXPECT_TRUE(BatteryImage::isPressable(0, false));
    EXPECT_FALSE(BatteryImage::isPressable(0, true));
    EXPECT_FALSE(BatteryImage::isPressable(0.01, false));
}
