#include "E2eSession.h"
#include "FlowSteps.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

#include <sys/stat.h>

#include <utility>
#include <vector>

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

    // The start's first requests load the selected kit, which is the first kit the intro chooses: one list
    // reaches the engine at start, none is cut short by a second copy of itself.
    EXPECT_FALSE(session.programLog().contains("instrument list replaces")) << session.programLog().toStdString();

    // What the first start wrote (the cached profile, the database with the e-mail) is the user's alone.
    const QString home = session.homePath();
    for (const auto& [path, mode] : std::vector<std::pair<QString, int>> { { home + "/config/Tambrix/Tambrix", 0700 },
             { home + "/config/Tambrix/Tambrix/settings.ini", 0600 }, { QFileInfo(session.databasePath()).absolutePath(), 0700 },
             { session.databasePath(), 0600 } })
    {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
        EXPECT_EQ(status.st_mode & 0777, mode) << path.toStdString();
    }

    // A second plain start on the same profile brings the running window forward and ends, opening nothing.
    QString secondLog;
    EXPECT_EQ(session.startSecondProgram({}, &secondLog), 0) << secondLog.toStdString();
    EXPECT_FALSE(secondLog.contains("application library started")) << secondLog.toStdString();
    EXPECT_TRUE(session.programRunning());
    EXPECT_TRUE(session.find("name=freePlayScreen").isValid()) << "the first window still answers";
}

// Escape asks to go back: it closes a popup or a page that has one before it, and on the flow's first page
// there is nothing before it. Nothing but the menu's Quit or the window's close ends the program.
TEST(FirstStartFlow, EscapeOnEveryFirstRunPageKeepsTheProgramRunningOnThePageEscapeLeadsTo)
{
    E2eSession session({});
    ASSERT_EQ(session.startError(), "");
    const auto escapeLandsOn = [&](const QString& page, const char* step) {
        ASSERT_TRUE(session.pressKey("Escape")) << step;
        // Whatever the key closes has faded out by then.
        QThread::msleep(800);
        ASSERT_TRUE(session.programRunning()) << step << ": the program ended";
        ASSERT_TRUE(session.waitFor(page, 5000).isValid()) << step << "\n" << describeWindow(session);
    };
    const auto next = [&](const QString& button, const QString& page) {
        ASSERT_TRUE(session.click(button)) << describeWindow(session);
        ASSERT_TRUE(session.waitFor(page).isValid()) << describeWindow(session);
    };

    ASSERT_TRUE(session.waitFor("text=Become the Drummer You Want To Be").isValid()) << describeWindow(session);
    // A click inside the window first, as a user does: the window has the keyboard.
    ASSERT_TRUE(session.click("text=Become the Drummer You Want To Be"));
    ASSERT_NO_FATAL_FAILURE(escapeLandsOn("name=introScreen", "intro"));

    // The log-in popup over the intro closes on the first Escape; the second is the intro's again.
    ASSERT_NO_FATAL_FAILURE(next("name=introLogIn", "name=loginScreen"));
    ASSERT_NO_FATAL_FAILURE(escapeLandsOn("name=introScreen", "log-in popup"));
    EXPECT_TRUE(session.waitUntilGone("name=loginScreen", 5000)) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(escapeLandsOn("name=introScreen", "intro after the popup"));
    session.screenshot("first-start-escape-intro");

    // Down the road without a device: a click, the page it opens, and where Escape then leads (none: no key).
    struct Step
    {
        const char* click;
        const char* opens;
        const char* escapeLandsOn;
    };
    const Step road[] = {
        { "text=Continue without an account", "name=connectDeviceScreen", "name=connectDeviceScreen" },
        { "name=noDeviceCard", "name=headphonesScreen", "name=headphonesScreen" },
        // The finger-drumming pages have a back arrow of their own, and Escape does what it does.
        { "name=headphonesScreen > name=onboardingMainButton", "name=fingerDrummingScreen", "name=headphonesScreen" },
        { "name=headphonesScreen > name=onboardingMainButton", "name=fingerDrummingScreen", nullptr },
        { "name=fingerDrummingScreen > name=onboardingMainButton", "name=howToFingerDrumScreen", "name=fingerDrummingScreen" },
        { "name=fingerDrummingScreen > name=onboardingMainButton", "name=howToFingerDrumScreen", nullptr },
        { "name=howToFingerDrumScreen > name=onboardingMainButton", "name=exploreCoursesScreen", "name=exploreCoursesScreen" },
    };
    for (const Step& step : road)
    {
        ASSERT_NO_FATAL_FAILURE(next(step.click, step.opens));
        if (step.escapeLandsOn != nullptr)
        {
            ASSERT_NO_FATAL_FAILURE(escapeLandsOn(step.escapeLandsOn, step.opens));
        }
    }
    session.screenshot("first-start-escape-explore");

    // The flow still ends as it should.
    ASSERT_TRUE(session.click("name=exploreCoursesScreen > name=onboardingMainButton")) << describeWindow(session);
    ASSERT_TRUE(session.waitFor("name=mainLayout > name=leftNavigator > name=CourseDetailScreen").isValid())
        << describeWindow(session);
}

// The tutorial replayed from the settings page ends where it started, by the device choice's back arrow, by
// Escape, and by finishing it.
TEST(FirstStartFlow, ATutorialReplayFromTheSettingsPageReturnsToTheSettingsPage)
{
    E2eSession session({ .onboardingDone = true });
    ASSERT_EQ(session.startError(), "");
    ASSERT_NO_FATAL_FAILURE(openTab(session, 3));
    ASSERT_TRUE(session.click("name=profileScreen > name=settingsButton")) << describeWindow(session);
    const QString tutorialRow = "name=settingsScreen > text=Tutorial";
    const auto replay = [&] {
        ASSERT_TRUE(session.click(tutorialRow)) << describeWindow(session);
        ASSERT_TRUE(session.waitFor("name=introScreen").isValid()) << describeWindow(session);
    };
    const auto backOnSettings = [&](const char* how) {
        ASSERT_TRUE(session.waitUntilGone("name=onboardingScreen")) << how << "\n" << describeWindow(session);
        ASSERT_TRUE(session.programRunning()) << how;
        ASSERT_TRUE(session.waitFor(tutorialRow).isValid()) << how << "\n" << describeWindow(session);
    };
    const auto deviceChoice = [&] {
        ASSERT_NO_FATAL_FAILURE(replay());
        ASSERT_TRUE(session.click("text=Continue without an account")) << describeWindow(session);
        ASSERT_TRUE(session.waitFor("name=connectDeviceScreen").isValid()) << describeWindow(session);
    };

    // Escape on the replay's intro.
    ASSERT_NO_FATAL_FAILURE(replay());
    ASSERT_TRUE(session.pressKey("Escape"));
    ASSERT_NO_FATAL_FAILURE(backOnSettings("Escape on the intro"));

    // The device choice of a replay has a back arrow.
    ASSERT_NO_FATAL_FAILURE(deviceChoice());
    session.screenshot("replay-device-choice");
    ASSERT_TRUE(session.click("name=connectDeviceScreen > name=onboardingBackButton")) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(backOnSettings("the back arrow"));

    ASSERT_NO_FATAL_FAILURE(deviceChoice());
    ASSERT_TRUE(session.pressKey("Escape"));
    ASSERT_NO_FATAL_FAILURE(backOnSettings("Escape on the device choice"));

    // To its end: "Maybe Later" closes the replay and leaves the settings page where it was.
    ASSERT_NO_FATAL_FAILURE(deviceChoice());
    ASSERT_TRUE(session.click("name=noDeviceCard")) << describeWindow(session);
    for (const char* page : { "headphonesScreen", "fingerDrummingScreen", "howToFingerDrumScreen" })
        ASSERT_TRUE(session.click(QString("name=%1 > name=onboardingMainButton").arg(page))) << describeWindow(session);
    ASSERT_TRUE(session.click("name=exploreCoursesScreen > name=onboardingSecondaryButton")) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(backOnSettings("Maybe Later"));
    session.screenshot("replay-back-on-settings");
}

} // namespace
