#include "E2eSession.h"
#include "FlowSteps.h"

#include <gtest/gtest.h>

namespace {

// A new user opens the tutorial course's first chapter, its information and the kit button there: the tour's
// first page shows the real on-screen kit under its markers.
TEST(DrumKitTourFlow, TheWelcomeToursChapterInfoOpensTheTourOnTheRealKit)
{
    E2eSession session({});
    ASSERT_EQ(session.startError(), "");
    ASSERT_NO_FATAL_FAILURE(reachTheTabBarAsGuest(session));

    ASSERT_NO_FATAL_FAILURE(openChapterPopover(session, 0));
    // The first visit explains the basic level over the pop-up ("Next"). A click while the pop-up or the
    // explanation still moves in is lost: each button is clicked until its page shows.
    ASSERT_TRUE(E2eSession::waitUntil([&] {
        if (session.find("name=tutorialDialog").isValid())
            session.click("name=tutorialDialog > name=tutorialButton", 2000);
        else
            session.click("name=ChapterPopoverWidget > name=infoButton", 2000);
        return session.waitFor("name=ChapterInfoScreen > name=drumKitButton", 2000).isValid();
    })) << describeWindow(session);
    // Once the sheet stands still the kit button is clicked once, as a learner does, and the tour opens.
    const QString kitButton = "name=ChapterInfoScreen > name=drumKitButton";
    QRect seen;
    ASSERT_TRUE(E2eSession::waitUntil([&] {
        const QRect before = seen;
        seen = session.find(kitButton);
        return seen.isValid() && seen == before;
    }));
    session.screenshot("drum-kit-tour-sheet");
    ASSERT_TRUE(session.click(kitButton)) << describeWindow(session);
    ASSERT_TRUE(session.waitFor("name=DrumKitExplanationScreen", 10'000).isValid())
        << "the first click on the kit button opened no tour\n" << describeWindow(session);

    EXPECT_EQ(session.textOf("name=DrumKitExplanationScreen > name=tourBottomButton"), "Done");
    EXPECT_TRUE(session.waitFor("name=DrumKitExplanationScreen > name=tourKitArea > name=drumKit").isValid())
        << describeWindow(session);
    EXPECT_EQ(standInsShown(session), QStringList());
    session.screenshot("drum-kit-tour");
}

} // namespace
