#include "E2eSession.h"
#include "FlowSteps.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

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

    // Back from the course: the column shows the tab bar with its bottom bar.
    ASSERT_NO_FATAL_FAILURE(backFromCoursePage(session));
    EXPECT_TRUE(session.waitUntilGone("name=CourseDetailScreen")) << describeWindow(session);
    EXPECT_TRUE(session.find("name=freePlayScreen > name=fingerDrumPads").isValid()) << "the pads stay beside the tabs";
    session.screenshot("first-start-tab-bar");

    // The finished onboarding is kept: the next start opens on the main layout.
    QSettings settings(session.homePath() + "/config/Tambrix/Tambrix/settings.ini", QSettings::IniFormat);
    EXPECT_EQ(settings.value("tried_onboarding").toString(), "b:true");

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

} // namespace
