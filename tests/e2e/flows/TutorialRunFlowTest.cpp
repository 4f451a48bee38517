#include "E2eSession.h"
#include "FlowSteps.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString runPage = "name=playAlongScreen";
const QString pausePopup = "name=pauseDialog";
const QString waitingBubble = "name=playAlongWidget > name=highwayTutorialBubble";

// The texts of the bubble that names the drum to hit while the song waits at it.
const QRegularExpression hitNowText(R"((now|soft|loud|simultaneously)!$|^Hit now!$)");

// A new learner, as a guest, from the first start to the Welcome Tour's first chapter, its basic level
// started: the run page of a tutorial run.
void startTheTourRun(E2eSession& session, const QString& screenshotPrefix = {})
{
    ASSERT_NO_FATAL_FAILURE(reachTheTabBarAsGuest(session));
    ASSERT_NO_FATAL_FAILURE(openChapterPopover(session, 0));
    // The first visit explains the basic level over the pop-up.
    ASSERT_NO_FATAL_FAILURE(readTutorialBubbles(session));
    ASSERT_TRUE(session.click("name=ChapterPopoverWidget > name=startButton")) << describeWindow(session);
    ASSERT_TRUE(session.waitFor(runPage + " > name=playAlongWidget").isValid()) << describeWindow(session);
    if (!screenshotPrefix.isEmpty())
        session.snapshot(screenshotPrefix + "-run");
}

// No tip of the run stands over the page: only the highway's own bubble carries the name.
bool noTipShown(E2eSession& session) { return session.count("name=highwayTutorialBubble") <= 1; }

// The pause button pressed once, as soon as no tip covers it: the tutorial's pause pop-up.
void pauseTheRun(E2eSession& session, const QString& shot)
{
    ASSERT_TRUE(E2eSession::waitUntil([&] { return noTipShown(session); })) << describeWindow(session);
    ASSERT_TRUE(session.click("name=pauseButton")) << describeWindow(session);
    ASSERT_TRUE(session.waitFor(pausePopup).isValid()) << describeWindow(session);
    EXPECT_TRUE(session.find(pausePopup + " > name=restartButton").isValid());
    EXPECT_TRUE(session.find(pausePopup + " > name=exitButton").isValid());
    EXPECT_FALSE(session.find(pausePopup + " > name=resumeButton").isValid()) << "a tutorial run offers no Resume";
    session.screenshot(shot);
}

// Paused, restarted (the pop-up goes, the tips start again over the page), paused again: the pop-up comes
// back and takes its buttons. The run is then left the way `leave` leaves it.
void pauseRestartAndPauseAgain(E2eSession& session, const QString& prefix)
{
    ASSERT_NO_FATAL_FAILURE(pauseTheRun(session, prefix + "-paused"));
    ASSERT_TRUE(session.click(pausePopup + " > name=restartButton")) << describeWindow(session);
    ASSERT_TRUE(session.waitUntilGone(pausePopup, 10'000)) << "Restart left the pop-up on screen\n" << describeWindow(session);
    ASSERT_TRUE(session.find(runPage).isValid()) << "a restart stays on the run page";
    session.snapshot(prefix + "-restarted");
    ASSERT_NO_FATAL_FAILURE(pauseTheRun(session, prefix + "-paused-again"));
}

TEST(TutorialRunFlow, ATutorialRunPausedRestartedAndPausedAgainIsLeftByExit)
{
    E2eSession session({});
    ASSERT_EQ(session.startError(), "");
    ASSERT_NO_FATAL_FAILURE(startTheTourRun(session, "tutorial-run-831"));
    ASSERT_NO_FATAL_FAILURE(pauseRestartAndPauseAgain(session, "tutorial-run-831"));
    ASSERT_TRUE(session.click(pausePopup + " > name=exitButton")) << describeWindow(session);
    ASSERT_TRUE(session.waitUntilGone(runPage)) << "Exit left the run page on screen\n" << describeWindow(session);
    EXPECT_FALSE(session.find(pausePopup).isValid());
    session.screenshot("tutorial-run-831-left");
}

TEST(TutorialRunFlow, ATutorialRunPausedRestartedAndPausedAgainIsLeftByEscape)
{
    E2eSession session({ .windowSize = QSize(1440, 900) });
    ASSERT_EQ(session.startError(), "");
    ASSERT_NO_FATAL_FAILURE(startTheTourRun(session, "tutorial-run-1440"));
    ASSERT_NO_FATAL_FAILURE(pauseRestartAndPauseAgain(session, "tutorial-run-1440"));
    ASSERT_TRUE(session.pressKey("Escape"));
    ASSERT_TRUE(session.waitUntilGone(runPage)) << "Escape left the run page on screen\n" << describeWindow(session);
    EXPECT_FALSE(session.find(pausePopup).isValid());
    session.screenshot("tutorial-run-1440-left");
}

// The song of a tutorial run stops at every note until the learner hits it; at every such stop, once the
// tutorial's opening instruction has had its seconds, the bubble names the drum to hit. Each stop is then
// answered with the key of that drum.
TEST(TutorialRunFlow, TheWaitingBubbleNamesTheDrumAtEveryStopOfATutorialRun)
{
    E2eSession session({});
    ASSERT_EQ(session.startError(), "");
    ASSERT_NO_FATAL_FAILURE(startTheTourRun(session));
    constexpr int stopsLookedAt = 8;
    for (int stop = 1; stop <= stopsLookedAt; ++stop)
    {
        ASSERT_TRUE(E2eSession::waitUntil([&] {
            return !session.find(runPage).isValid()
                || session.property("stopsAtNotes", waitingBubble).toInt() >= stop;
        })) << "stop " << stop << "\n" << describeWindow(session);
        if (!session.find(runPage).isValid())
            break; // the song is over
        QString text;
        const bool named = E2eSession::waitUntil([&] {
            text = session.property("shownText", waitingBubble);
            return session.property("bubbleShown", waitingBubble) == "true" && hitNowText.match(text).hasMatch();
        }, 15'000);
        ASSERT_TRUE(named) << "stop " << stop << ": the bubble shows \"" << text.toStdString() << "\", shown "
                           << session.property("bubbleShown", waitingBubble).toStdString() << "\n"
                           << describeWindow(session);
        if (stop == 1)
            session.snapshot("tutorial-run-waiting");
        // The bottom row's "v" is the kick, "g" above it the snare.
        ASSERT_TRUE(session.pressKey(text.contains("Kick") ? "v" : "g"));
        ASSERT_TRUE(E2eSession::waitUntil([&] { return session.property("bubbleShown", waitingBubble) != "true"
                                                     || session.property("stopsAtNotes", waitingBubble).toInt() > stop
                                                     || !session.find(runPage).isValid(); }))
            << "stop " << stop << ": the hit did not move the song on\n" << describeWindow(session);
    }
}

} // namespace
