/*
 * Follows a user who has no device from the device choice over the headphones advice and the two
 * finger-drumming pages to the course pointer, where the flow ends. The fixture adds a counter of
 * finger-drumming switches, a press of the top page's main button and a snapshot of what the
 * Courses tab will find. The tests compare these with the page stack and the recorded analytics. A
 * last test checks the height of the kit box, first as plain arithmetic and then on a live page.
 */
#include "FlowFixture.h"

#include "screens/onboarding/ConnectDeviceScreen.h"
#include "screens/onboarding/ExploreCoursesScreen.h"
#include "screens/onboarding/FingerDrummingScreen.h"
#include "screens/onboarding/HeadphonesScreen.h"
#include "screens/onboarding/HowToFingerDrumScreen.h"
#include "widgets/drum_kit/DrumKitWidget.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/onboarding/DeviceSelectionItem.h"
#include "widgets/onboarding/DeviceSelectionWidget.h"
#include "widgets/onboarding/OnboardingBackButton.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/onboarding/OnboardingSheetWidget.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

class NoDeviceRoadTest : public FlowFixture
{
protected:
    void SetUp() override
    {
        // The base has to run first, since it creates the drumKit that the connection below needs.
        FlowFixture::SetUp();
        // Each change of the kit model's finger-drumming flag is one switch told to the host.
        QObject::connect(drumKit, &DrumKitTarget::changed, [this] {
            // The signal may come for other changes too, so only a value that differs from the
            // last one seen is counted.
            if (drumKit->fingerDrummingEnabled() != fingerDrummingOn)
                ++switches;
            fingerDrummingOn = drumKit->fingerDrummingEnabled();
        });
    }
    int fingerDrummingSwitches() const { return switches; }

    // Presses the main button of the page on top, as the user would.
    void pressMain()
    {
        // Looks the bar up anew on each call because the page on top changes between presses. The
        // assertion below it ends only this helper, so after a missing bar the calling test goes
        // on with the page unchanged.
        auto* bar = top()->findChild<OnboardingBottomWidget*>("onboardingBottom");
        ASSERT_NE(bar, nullptr) << top()->objectName().toStdString();
        bar->mainButton()->click();
        step(400);
    }

    // The one-shot course requests and the selected tab, as the Courses tab will find them.
    struct TabRequests
    {
        // Rows such as { true, false, 1 } fill these fields by position, so their order must be
        // kept.
        bool tutorial = false;
        bool course31 = false;
        int selected = 0;
        bool operator==(const TabRequests&) const = default;
    };
    TabRequests tabRequests() const { return { tabBar->openTutorialCourseOnShow, tabBar->openCourse31OnShow, tabBar->selectedIndex() }; }

    int switches = 0;
    bool fingerDrummingOn = false;
};

TEST_F(NoDeviceRoadTest, ANewUserWithoutADeviceEndsOnTheMainLayoutWithTheTutorialCourseRequested)
{
    // Counts from before the first page opens, so the single notification expected at the end
    // covers the whole road and not just its finish.
    int notifications = 0;
    QObject::connect(onboarding, &OnboardingTarget::changed, [&] { ++notifications; });
    open(new ConnectDeviceScreen);
    find<DeviceSelectionWidget>("deviceSelection")->noDeviceCard()->click();
    step(400);
    ASSERT_EQ(stack(), QStringList({ "home", "headphonesScreen" }));
    pressMain();
    ASSERT_EQ(stack(), QStringList({ "home", "fingerDrummingScreen" }));
    EXPECT_TRUE(drumKit->fingerDrummingEnabled());

    // Back to the finger-drumming page from the next one switches nothing again.
    pressMain();
    ASSERT_EQ(stack(), QStringList({ "home", "howToFingerDrumScreen" }));
    find<OnboardingBackButton>("onboardingBackButton")->click();
    step(400);
    ASSERT_EQ(stack(), QStringList({ "home", "fingerDrummingScreen" }));
    // The first press goes from the finger-drumming page to the how-to page again, the second on
    // to the course pointer.
    pressMain();
    pressMain();
    ASSERT_EQ(stack(), QStringList({ "home", "exploreCoursesScreen" }));
    // step() moves the scheduler and not this clock, so the duration rests on this line: 12'400 is
    // reported as 12.
    clock.advance(12'400);
    pressMain();

    EXPECT_EQ(stack(), QStringList { "home" }) << "every page above the first is closed";
    EXPECT_EQ(notifications, 1);
    EXPECT_FALSE(onboarding->showOnboarding());
    EXPECT_EQ(bed.settings.getBool(VersionBookkeeping::triedOnboardingKey), true);
    EXPECT_TRUE(tabRequests() == (TabRequests { true, false, 1 })) << "the tutorial course is requested in the Courses tab";
    // Stays at 1 although the finger-drumming page was shown twice.
    EXPECT_EQ(fingerDrummingSwitches(), 1);
    // The detour through the back button is why the presented and continue events of finger
    // drumming, and the presented event of the how-to page, occur twice.
    EXPECT_EQ(analytics.names(),
        QStringList({ "ob_connect_screen_presented", "ob_connect_button_tapped", "ob_headphones_screen_presented",
            "ob_finger_drumming_presented", "ob_finger_drumming_continue_tapped", "ob_how_to_finger_drum_presented",
            "ob_how_to_finger_drum_back_tapped", "ob_finger_drumming_presented", "ob_finger_drumming_continue_tapped",
            "ob_how_to_finger_drum_presented", "ob_how_to_finger_drum_continue_tapped", "ob_finished" }));
    EXPECT_EQ(analytics.last("ob_finished")->parameters.value("duration").toInt(), 12);
}

TEST_F(NoDeviceRoadTest, BackFromTheFingerDrummingPageReturnsToTheHeadphonesAdvice)
{
    // Opened straight over "home", with no headphones page beneath. That page on the stack
    // afterwards must therefore have been put there by the back action, not uncovered by a plain
    // pop.
    open(new FingerDrummingScreen);
    root->maybePop();
    step(400);
    EXPECT_EQ(stack(), QStringList({ "home", "headphonesScreen" })) << "a back request runs the page's back action";
    EXPECT_NE(analytics.last("ob_finger_drumming_back_tapped"), nullptr);
}

TEST_F(NoDeviceRoadTest, BothFormsOfTheCoursePointerFinishTheFlowMaybeLaterOpensNoCourse)
{
    struct Row
    {
        bool whatsNext;
        bool maybeLater;
        QString title;
        QString main;
        TabRequests requests;
    };
    // The third row expects no request and tab 2, the tab chosen before the page opens. The other
    // two must move to tab 1 and set just one of the requests.
    const Row rows[] = {
        { false, false, "How to Get Started?", "Getting Started Course", { true, false, 1 } },
        { true, false, "What's Next?", "Absolute Beginners Course", { false, true, 1 } },
        { false, true, "How to Get Started?", "Getting Started Course", { false, false, 2 } },
    };
    for (const Row& row : rows)
    {
        // A tab other than the Courses tab, which "Maybe Later" leaves as it is.
        tabBar->openTutorialCourseOnShow = false;
        // Set back by hand, because nothing in this test consumes the requests and they would
        // carry over into the next row.
        tabBar->openCourse31OnShow = false;
        tabBar->changeSelectedTabBar(2);
        analytics.clear();
        auto* page = open(new ExploreCoursesScreen(row.whatsNext));
        EXPECT_EQ(page->findChild<QLabel*>("onboardingTitle")->text(), row.title);
        auto* bar = page->findChild<OnboardingBottomWidget*>("onboardingBottom");
        EXPECT_EQ(bar->mainTitle(), row.main);
        EXPECT_EQ(bar->secondaryButton()->text(), "Maybe Later");
        if (row.maybeLater)
            bar->secondaryButton()->click();
        else
            bar->mainButton()->click();
        step(400);
        EXPECT_EQ(stack(), QStringList { "home" });
        EXPECT_TRUE(tabRequests() == row.requests) << row.title.toStdString() << " maybe later " << row.maybeLater;
        EXPECT_EQ(analytics.names(), QStringList { "ob_finished" }) << "sent again on every finish";
    }
}

TEST_F(NoDeviceRoadTest, TheKitBoxIsLowerInAShortWindow)
{
    struct Case
    {
        int overlayHeight;
        int textsTop;
        int boxHeight;
    };
    // The height is the smallest of 500, the overlay height less 348 and the texts' top less 48,
    // but not below 0. For 900 and 900 the cap of 500 wins over 552 and 852; 700 gives 700 - 348 =
    // 352; 800 with the texts at 424 gives 424 - 48 = 376. An overlay of 300 would give -48, and
    // texts at 30 would give -18, so both end at 0.
    for (const Case c : { Case { 900, 900, 500 }, Case { 700, 700, 352 }, Case { 300, 300, 0 }, Case { 800, 424, 376 },
             Case { 800, 30, 0 } })
        EXPECT_EQ(HowToFingerDrumScreen::kitBoxHeight(c.overlayHeight, c.textsTop), c.boxHeight) << c.overlayHeight << " " << c.textsTop;

    window.resize(1200, 700);
    root->resize(window.size());
    auto* page = open(new HowToFingerDrumScreen);
    const int overlayHeight = page->sheet()->card()->height();
    // Both values must be measured in the sheet card's coordinates, hence the mapping of the
    // bottom card's corner into it.
    const int textsTop = page->sheet()->bottomCard()->mapTo(page->sheet()->card(), QPoint(0, 0)).y();
    // Repeats the rule without its lower bound of 0, so it holds only while the window leaves the
    // box a positive height.
    EXPECT_EQ(page->kitBox()->height(), std::min({ 500, overlayHeight - 48 - 300, textsTop - 48 }));
    EXPECT_EQ(page->kitBox()->width(), 454) << "the kit's whole width";
    EXPECT_NE(page->kitBox()->findChild<DrumKitWidget*>(), nullptr) << "the playable kit is in the box";
}

} // namespace
