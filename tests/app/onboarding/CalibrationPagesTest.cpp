/*
 * Checks the onboarding pages around sensor calibration: where their buttons lead, which analytics
 * events they send, which text fits the listed sensors and how their clips are addressed and
 * placed. Pages are opened above a home page in a navigation stack, and the names on that stack
 * show the result of a move. Page transitions advance through step(), while video loading needs
 * the real event loop. Tests that open several pages return to the home page in between, so that
 * each one starts from the same stack.
 */
#include "FlowFixture.h"
#include "TestOutputFolder.h"

#include "screens/onboarding/AvoidHittingScreen.h"
#include "screens/onboarding/CalibrateSensorsScreen.h"
#include "screens/onboarding/CalibrateSensorsScreen1.h"
#include "screens/onboarding/ExcessiveMovementScreen.h"
#include "screens/onboarding/HowToPlayScreen.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/onboarding/OnboardingBackButton.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/video/VideoView.h"
#include "utils/SettingsStore.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

class CalibrationPagesTest : public FlowFixture
{
};

struct Row
{
    const char* page;
    // A factory rather than a page, because every row opens its page twice, once to continue and
    // once to go back.
    std::function<CalibrationScreen*()> make;
    // Opened over this page first (the advice pages are pushed, not replaced).
    std::function<QWidget*()> below;
    QString presented;
    QString continueEvent;
    // Left empty when the next page is checked by the depth of the stack instead of by names.
    QStringList afterContinue;
    QString backEvent; // empty: no event
    QStringList afterBack;
};

TEST_F(CalibrationPagesTest, ContinueAndBackOfEveryPageWithTheirEvents)
{
    // The event names are compared exactly as sent, and some are shared: how to play and avoid
    // hitting report the same back event. The page text in the failure messages is what tells the
    // rows apart.
    const Row rows[] = {
        { "first generation", [] { return new CalibrateSensorsScreen1; }, {}, "ob_calibrate_screen_presented",
            "ob_calibrate_continue_tapped", { "home", "headphonesScreen" }, "", { "home", "connectDeviceScreen" } },
        { "drumsticks", [] { return new CalibrateSensorsScreen; }, {}, "ob_calibrate_screen_presented",
            "ob_calibrate_continue_tapped", { "home", "howToPlayScreen" }, "ob_calibrate_sensors_back_tapped",
            { "home", "headphonesScreen" } },
        { "how to play", [] { return new HowToPlayScreen; }, {}, "ob_calibrate_screen_presented",
            "ob_how_to_play_continue_tapped", { "home", "avoidHittingScreen" }, "ob_avoid_hitting_back_tapped",
            { "home", "calibrateSensorsScreen" } },
        { "avoid hitting", [] { return new AvoidHittingScreen; }, {}, "ob_turn_on_screen_presented",
            "ob_avoid_hitting_continue_tapped", { "home", "avoidHittingScreen", "excessiveMovementScreen" },
            "ob_avoid_hitting_back_tapped", { "home", "howToPlayScreen" } },
        { "excessive movement", [] { return new ExcessiveMovementScreen; }, [] { return new AvoidHittingScreen; },
            "ob_turn_on_screen_presented", "ob_excessive_movement_continue_tapped", {},
            "ob_excessive_movement_back_tapped", { "home", "avoidHittingScreen" } },
    };
    for (const Row& row : rows)
    {
        for (const bool pressContinue : { true, false })
        {
            if (row.below)
                open(row.below());
            // The page below has sent its own events on opening. Without clearing them here, the
            // check for exactly one presented event would fail.
            analytics.clear();
            auto* page = open(row.make());
            EXPECT_EQ(analytics.names(), QStringList { row.presented }) << row.page;
            EXPECT_FALSE(page->findChild<QLabel*>("onboardingTitle")->text().isEmpty()) << row.page;
            // Cleared again so that the first event recorded from now on belongs to the button.
            analytics.clear();
            if (pressContinue)
            {
                // The duration is reported in whole seconds and cut off, not rounded: 4.7 seconds
                // must give 4, where rounding would give 5.
                clock.advance(4'700);
                page->continuePressed();
                step(400);
                // front() on an empty list is undefined, so the test has to stop here if no event
                // came.
                ASSERT_FALSE(analytics.events.empty()) << row.page;
                EXPECT_EQ(analytics.events.front().name, row.continueEvent) << row.page;
                EXPECT_EQ(analytics.events.front().parameters.value("duration").toInt(), 4) << row.page;
                if (!row.afterContinue.isEmpty())
                    EXPECT_EQ(stack(), row.afterContinue) << row.page;
                else
                    EXPECT_EQ(root->depth(), 4) << row.page << ": the tour is pushed over the page";
            }
            else
            {
                // The way back is the back request (second-generation pages) or the text button.
                if (page->findChild<OnboardingBackButton*>("onboardingBackButton") != nullptr)
                    root->maybePop();
                else
                    page->findChild<OnboardingBottomWidget*>("onboardingBottom")->secondaryButton()->click();
                step(400);
                // For a page without a back event only the names with back_tapped must be absent;
                // other events may still occur.
                if (row.backEvent.isEmpty())
                    EXPECT_TRUE(analytics.names().filter("back_tapped").isEmpty()) << row.page;
                else
                    EXPECT_EQ(analytics.names().value(0), row.backEvent) << row.page;
                // Most pages are replaced on the way back, so the stack names a page that was not
                // open before. Excessive movement is popped instead and uncovers the page it was
                // opened over.
                EXPECT_EQ(stack(), row.afterBack) << row.page;
            }
            root->popToFirst();
            step(400);
        }
    }
}

TEST_F(CalibrationPagesTest, FirstGenerationBodyEndsByWhetherASecondGenerationSensorIsListed)
{
    const std::vector<Port> firstOnly { { "CC:01", "KV1 Stick 1", "31 0" } };
    const std::vector<Port> both { { "CC:01", "KV1 Stick 1", "31 0" }, { "AA:BB", "KV2: Stick", "25 0" } };
    report(firstOnly, 1);
    auto* page = open(new CalibrateSensorsScreen1);
    EXPECT_TRUE(page->findChild<QLabel*>("onboardingBody")->text().endsWith("Press the button on your foot sensors once."));
    root->popToFirst();
    step(400);
    // The list is changed only after the first page has gone, and a new page is opened to read it.
    // One second-generation stick beside the first-generation one is enough to change the closing
    // sentence.
    report(both, 2);
    page = open(new CalibrateSensorsScreen1);
    EXPECT_TRUE(page->findChild<QLabel*>("onboardingBody")->text().endsWith(
        "Press the button on the sticks to calibrate all the sensors."));
    EXPECT_EQ(page->findChild<OnboardingBottomWidget*>("onboardingBottom")->secondaryButton()->text(),
        "Back to Connect Devices");
}

} // namespace

namespace {

TEST(HowToPlayStreamTest, StreamsOnlyOverHttpsOrFromThisMachine)
{
    const std::pair<const char*, const char*> rows[] = {
        { "https://portal.example.org", "https://portal.example.org/downloads/onboarding-how-to-play.mp4" },
        { "https://portal.example.org/some/path?x=1", "https://portal.example.org/downloads/onboarding-how-to-play.mp4" },
        { "http://127.0.0.1:8123", "http://127.0.0.1:8123/downloads/onboarding-how-to-play.mp4" },
        { "http://localhost:8123", "http://localhost:8123/downloads/onboarding-how-to-play.mp4" },
        { "http://portal.example.org", "" },
        { "file:///etc/passwd", "" },
        { "", "" },
    };
    for (const auto& [host, expected] : rows)
        EXPECT_EQ(HowToPlayScreen::streamAddress(QUrl(host)), QString(expected)) << host;
}

} // namespace

namespace {

TEST_F(CalibrationPagesTest, AClipThatCannotPlayLeavesTheAreaBlackAndContinueWorks)
{
    // Nothing listens on this port: the stream fails at once, as without a network.
    SettingsStore::instance().setString(HowToPlayScreen::portalHostKey, "http://127.0.0.1:1");
    auto* page = open(new HowToPlayScreen);
    // The setting can go at once because the page has already built its address from it, as the
    // check below shows. Left in place, it would carry over to later tests.
    SettingsStore::instance().remove(HowToPlayScreen::portalHostKey);
    VideoView* video = page->videoView();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->address(), "http://127.0.0.1:1/downloads/onboarding-how-to-play.mp4");
    // The failure comes from a real connection attempt, which the manual scheduler cannot bring
    // about, so the event loop runs for up to 15 seconds.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return video->player()->hasFailed(); }, 15000));
    EXPECT_TRUE(video->currentFrame().isNull());

    page->findChild<OnboardingBottomWidget*>("onboardingBottom")->mainButton()->click();
    step(400);
    EXPECT_EQ(stack(), QStringList({ "home", "avoidHittingScreen" }));
}

TEST_F(CalibrationPagesTest, TheDrumstickClipPlaysInItsAreaAndSitsLowInAShortWindow)
{
    for (const auto& [height, atBottom] : std::vector<std::pair<int, bool>> { { 900, false }, { 700, true } })
    {
        window.resize(375, height);
        root->resize(window.size());
        auto* page = open(new CalibrateSensorsScreen);
        VideoView* video = page->videoView();
        // The box takes its shape from the clip, so both a first frame and the video size must be
        // there before the geometry is read.
        ASSERT_TRUE(tambrix::test::runEventLoopUntil(
            [&] { return !video->currentFrame().isNull() && !video->player()->videoSize().isEmpty(); }, 15000));
        step(20);
        const QWidget* area = video->parentWidget();
        EXPECT_LT(video->height(), area->height()) << "a narrow window gives a lower box";
        EXPECT_EQ(video->y() == 0, !atBottom) << height;
        // QRect::bottom() is y + height - 1, so a box that touches the lower edge of an area 300
        // high has its bottom at 299.
        EXPECT_EQ(video->geometry().bottom() == area->height() - 1, atBottom) << height;
        window.grab().save(tambrix::test::testOutputPath(QString("calibrate-drumsticks-375x%1.png").arg(height)));
        root->popToFirst();
        step(400);
    }
}

} // namespace
