#include "FlowSteps.h"

#include <gtest/gtest.h>

std::string describeWindow(E2eSession& session)
{
    return session.ask("tree").join("\n").toStdString();
}

void walkOnboardingWithoutDevice(E2eSession& session, const QString& screenshotPrefix)
{
    const auto shot = [&](const char* name) {
        if (!screenshotPrefix.isEmpty())
            session.screenshot(screenshotPrefix + name);
    };
    ASSERT_TRUE(session.waitFor("name=connectDeviceScreen").isValid()) << describeWindow(session);
    shot("-connect");
    ASSERT_TRUE(session.click("name=noDeviceCard")) << describeWindow(session);
    ASSERT_TRUE(session.waitFor("name=headphonesScreen").isValid()) << describeWindow(session);
    ASSERT_TRUE(session.click("name=headphonesScreen > name=onboardingMainButton")) << describeWindow(session);
    ASSERT_TRUE(session.waitFor("name=fingerDrummingScreen").isValid()) << describeWindow(session);
    shot("-finger-drumming");
    ASSERT_TRUE(session.click("name=fingerDrummingScreen > name=onboardingMainButton")) << describeWindow(session);
    ASSERT_TRUE(session.waitFor("name=howToFingerDrumScreen").isValid()) << describeWindow(session);
    shot("-how-to");
    ASSERT_TRUE(session.click("name=howToFingerDrumScreen > name=onboardingMainButton")) << describeWindow(session);
    ASSERT_TRUE(session.waitFor("name=exploreCoursesScreen").isValid()) << describeWindow(session);
    shot("-explore");
    ASSERT_TRUE(session.click("name=exploreCoursesScreen > name=onboardingMainButton")) << describeWindow(session);
    ASSERT_TRUE(session.waitUntilGone("name=exploreCoursesScreen")) << describeWindow(session);
    ASSERT_TRUE(session.waitFor("name=mainLayout").isValid()) << describeWindow(session);
}

void backFromCoursePage(E2eSession& session)
{
    ASSERT_TRUE(session.waitFor("name=CourseDetailScreen > name=impliedBack").isValid()) << describeWindow(session);
    const bool back = E2eSession::waitUntil([&] {
        if (session.find("name=leftNavigator > name=tabBar > name=tabBarBottomBar").isValid())
            return true;
        session.click("name=CourseDetailScreen > name=impliedBack", 2000);
        return session.waitFor("name=leftNavigator > name=tabBar > name=tabBarBottomBar", 2000).isValid();
    });
    ASSERT_TRUE(back) << describeWindow(session);
}

void openTab(E2eSession& session, int index)
{
    const QRect bar = session.waitFor("name=tabBarBottomBar");
    ASSERT_TRUE(bar.isValid()) << describeWindow(session);
    constexpr int entries = 4;
    ASSERT_TRUE(session.clickAt({ bar.left() + bar.width() * (2 * index + 1) / (2 * entries), bar.center().y() }));
}

void openFirstChapterOfCourse(E2eSession& session, int cardIndex)
{
    ASSERT_NO_FATAL_FAILURE(openTab(session, 1));
    ASSERT_TRUE(session.click(QString("name=CoursesScreen > name=CourseCard > index=%1").arg(cardIndex))) << describeWindow(session);
    ASSERT_TRUE(session.click("name=CourseDetailScreen > name=ChapterItemWidget")) << describeWindow(session);
    for (const char* title : { "Practice Mode", "Performance Mode" })
    {
        const QString shown = QString("name=tutorialDialog > text=") + title;
        ASSERT_TRUE(session.waitFor(shown).isValid()) << title << "\n" << describeWindow(session);
        ASSERT_TRUE(session.click("name=tutorialDialog > name=tutorialButton")) << describeWindow(session);
        ASSERT_TRUE(session.waitUntilGone(shown)) << describeWindow(session);
    }
    ASSERT_TRUE(session.waitUntilGone("name=tutorialDialog")) << describeWindow(session);
}
