#include "E2eSession.h"
#include "FlowSteps.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

// A new user without a device: onboarding, then finger drumming, then the main layout with its tab bar and
// the free-play pane playing the finger-drumming pads.
TEST(FirstStartFlow, OnboardingWithFingerDrummingEndsOnTheSplitLayoutWithThePads)
{
    E2eSession session({});
    ASSERT_EQ(session.startError(), "");

    ASSERT_TRUE(session.waitFor("text=Become the Drummer You Want To Be").isValid()) << describeWindow(session);
    session.screenshot("first-start-welcome");
    ASSERT_TRUE(session.click("text=Continue without an account")) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(walkOnboardingWithoutDevice(session, "first-start"));

    // The split layout: the courses column opened on the tutorial course, the free-play pane with the pads.
    ASSERT_TRUE(session.waitFor("name=mainLayout > name=leftNavigator > name=CourseDetailScreen").isValid())
        << describeWindow(session);
    EXPECT_EQ(session.textOf("name=CourseDetailScreen > class=QLabel"), "Welcome Tour");
    EXPECT_TRUE(session.waitFor("name=freePlayScreen > name=fingerDrumPads").isValid()) << describeWindow(session);
    EXPECT_EQ(session.count("name=fingerDrumPads > name=drumPad"), 16);
    EXPECT_EQ(session.textOf("name=freePlayScreen > name=kitTitle"), "Standard Kit");
    session.screenshot("first-start-main-layout");

    // Going on into the tutorial course was the flow's tutorial ending: the tab bar introduces its tabs.
    ASSERT_NO_FATAL_FAILURE(walkTabBarTutorial(session, "first-start"));

    // Back from the course: the column shows the tab bar with its bottom bar.
    ASSERT_NO_FATAL_FAILURE(backFromCoursePage(session));
    EXPECT_TRUE(session.waitUntilGone("name=CourseDetailScreen")) << describeWindow(session);
    EXPECT_TRUE(session.find("name=freePlayScreen > name=fingerDrumPads").isValid()) << "the pads stay beside the tabs";
    session.screenshot("first-start-tab-bar");

    // The finished onboarding is kept: the next start opens on the main layout.
    QSettings settings(session.homePath() + "/config/Tambrix/Tambrix/settings.ini", QSettings::IniFormat);
    EXPECT_EQ(settings.value("tried_onboarding").toString(), "b:true");
}

} // namespace
