/*
 * Takes the program under test through its screens by sending widget paths to an E2eSession, which
 * finds, clicks and waits on the window. The steps build on each other: the guest road runs the
 * onboarding, the tab bar's tutorial and the course page's back button, and the chapter road
 * starts with a tab click. A step that fails stops with a fatal assertion, which leaves only its
 * own function, so callers wrap it in ASSERT_NO_FATAL_FAILURE or look at the test's failure state.
 * Clicks that may land during an animation are repeated until their effect shows.
 */
#include "FlowSteps.h"

#include <QThread>

#include <gtest/gtest.h>

// Streamed into assertions, so the tree is asked for only once a check has failed and shows the
// window as it is then. The log is cut to its last 2000 characters.
std::string describeWindow(E2eSession& session)
{
    return session.ask("tree").join("\n").toStdString()
        + "\nThe program's last words:\n" + session.programLog().right(2000).toStdString();
}

void walkOnboardingWithoutDevice(E2eSession& session, const QString& screenshotPrefix)
{
    // An empty prefix, the default, turns the screenshots off without changing the walk.
    const auto shot = [&](const char* name) {
        if (!screenshotPrefix.isEmpty())
            session.screenshot(screenshotPrefix + name);
    };
    ASSERT_TRUE(session.waitFor("name=connectDeviceScreen").isValid()) << describeWindow(session);
    shot("-connect");
    ASSERT_TRUE(session.click("name=noDeviceCard")) << describeWindow(session);
    ASSERT_TRUE(session.waitFor("name=headphonesScreen").isValid()) << describeWindow(session);
    // Four of these screens name their button onboardingMainButton, so the path starts with the
    // screen: the bare name could match a neighbouring screen's button during a change of page.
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

void walkTabBarTutorial(E2eSession& session, const QString& screenshotPrefix)
{
    // Both bubbles go by the name tutorialDialog, so a pass ends only once its bubble has gone;
    // otherwise the next pass could take the old bubble for the new one.
    for (const char* page : { "-tab-tutorial-courses", "-tab-tutorial-activity" })
    {
        ASSERT_TRUE(session.waitFor("name=tutorialDialog").isValid()) << describeWindow(session);
        if (!screenshotPrefix.isEmpty())
            session.screenshot(screenshotPrefix + page);
        // A click while the bubble still fades in is lost: its button is clicked until the bubble goes.
        ASSERT_TRUE(E2eSession::waitUntil([&] {
            // The click's result is left unread on purpose: a miss only costs another round, and
            // the wait after it decides.
            session.click("name=tutorialDialog > name=tutorialButton", 2000);
            return session.waitUntilGone("name=tutorialDialog", 2000);
        })) << describeWindow(session);
    }
}

// The order is the program's own: the tutorial's bubbles come up over the course page that the
// onboarding opened, so they are read before its back button is clicked.
void reachTheTabBarAsGuest(E2eSession& session)
{
    ASSERT_TRUE(session.click("text=Continue without an account")) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(walkOnboardingWithoutDevice(session));
    ASSERT_NO_FATAL_FAILURE(walkTabBarTutorial(session));
    ASSERT_NO_FATAL_FAILURE(backFromCoursePage(session));
}

QStringList standInsShown(E2eSession& session)
{
    QStringList found;
    for (const QString& line : session.ask("tree"))
    {
        // "<class> <object name> <place> <size> <text>": the text may hold anything, so it is not looked at.
        const QStringList fields = line.split(QLatin1Char(' '));
        const auto standsIn = [](const QString& name) {
            return name.contains(QLatin1String("placeholder"), Qt::CaseInsensitive)
                || name.contains(QLatin1String("standin"), Qt::CaseInsensitive);
        };
        // The size check comes first because a line without a space splits into a single field,
        // and fields[1] would then be out of range.
        if (fields.size() >= 2 && (standsIn(fields[0]) || standsIn(fields[1])))
            found << line;
    }
    return found;
}

void expectTheRunsRealKit(E2eSession& session)
{
    EXPECT_TRUE(session.waitFor("name=highwayBottom > name=highwayKitBox > name=drumKit").isValid()) << describeWindow(session);
    // A run shows one of two playing areas, so either will do. A plain find is enough here, since
    // the line above has already waited for the page.
    EXPECT_TRUE(session.find("name=playAlongWidget > name=playAlongHighway").isValid()
        || session.find("name=playAlongWidget > name=sheetMusic").isValid())
        << "the playing area shows the highway or the notation\n" << describeWindow(session);
    EXPECT_EQ(standInsShown(session), QStringList());
}

void backFromCoursePage(E2eSession& session)
{
    ASSERT_TRUE(session.waitFor("name=CourseDetailScreen > name=impliedBack").isValid()) << describeWindow(session);
    const bool back = E2eSession::waitUntil([&] {
        // Looked at before clicking, so a click of the round before that took effect late ends the
        // loop instead of being followed by another.
        if (session.find("name=leftNavigator > name=tabBar > name=tabBarBottomBar").isValid())
            return true;
        session.click("name=CourseDetailScreen > name=impliedBack", 2000);
        return session.waitFor("name=leftNavigator > name=tabBar > name=tabBarBottomBar", 2000).isValid();
    });
    ASSERT_TRUE(back) << describeWindow(session);
}

void readTutorialBubbles(E2eSession& session)
{
    // Each round gives the dialog 1500 ms to go and clicks only when it is still up. The lambda
    // returns false after a click, so success always comes from seeing no dialog, not from the
    // click.
    ASSERT_TRUE(E2eSession::waitUntil([&] {
        if (session.waitUntilGone("name=tutorialDialog", 1500))
            return true;
        session.click("name=tutorialDialog > name=tutorialButton", 2000);
        return false;
    })) << describeWindow(session);
}

void openTab(E2eSession& session, int index)
{
    const QRect bar = session.waitFor("name=tabBarBottomBar");
    ASSERT_TRUE(bar.isValid()) << describeWindow(session);
    constexpr int entries = 4;
    // The middle of the entry, counted in eighths of the bar: at a width of 400, index 1 gives 400
    // * 3 / 8 = 150, the centre of the second quarter. Multiplying before dividing keeps the
    // integer arithmetic from rounding to 0. The index must be 0 to 3; 4 would already land beyond
    // the bar.
    ASSERT_TRUE(session.clickAt({ bar.left() + bar.width() * (2 * index + 1) / (2 * entries), bar.center().y() }));
}

void openFirstChapterOfCourse(E2eSession& session, int cardIndex)
{
    ASSERT_NO_FATAL_FAILURE(openChapterPopover(session, cardIndex));
    // The two explanations share the dialog's name, so each is told apart by its title, and the
    // wait after the click is for that title to go: the next card may already be up by then.
    for (const char* title : { "Practice Mode", "Performance Mode" })
    {
        // A click while the card still fades in is lost: the card's button is clicked until the card goes.
        const QString shown = QString("name=tutorialDialog > text=") + title;
        ASSERT_TRUE(session.waitFor(shown).isValid()) << title << "\n" << describeWindow(session);
        ASSERT_TRUE(E2eSession::waitUntil([&] {
            session.click("name=tutorialDialog > name=tutorialButton", 2000);
            return session.waitUntilGone(shown, 2000);
        })) << describeWindow(session);
    }
    ASSERT_TRUE(session.waitUntilGone("name=tutorialDialog")) << describeWindow(session);
}

void openChapterPopover(E2eSession& session, int cardIndex)
{
    ASSERT_NO_FATAL_FAILURE(openTab(session, 1));
    // Each round clicks the next step from where the column is: the card, or the course page's chapter. Just
    // after the column went back, the page sliding away still covers the list (and is still found): a click
    // then is lost, and the card is clicked again.
    const QString card = QString("name=CoursesScreen > name=CourseCard > index=%1").arg(cardIndex);
    const QString chapter = "name=CourseDetailScreen > name=ChapterItemWidget";
    const QString popover = "name=ChapterPopoverWidget";
    const bool opened = E2eSession::waitUntil([&] {
        // The pop-up counts only if it is still there a second after it was found; if it has gone,
        // the next round clicks again.
        if (session.find(popover).isValid())
        {
            QThread::msleep(1000);
            return session.find(popover).isValid();
        }
        // The chapter is tried before the card, because a card behind an open course page may
        // still be found, and clicking it would lead nowhere.
        if (session.find(chapter).isValid())
            session.click(chapter, 2000);
        else if (session.find(card).isValid())
            session.click(card, 2000);
        // Only paces the loop: its result is ignored, so that the pop-up is accepted by the check
        // at the top of a round alone.
        session.waitFor(popover, 2000);
        return false;
    });
    ASSERT_TRUE(opened) << describeWindow(session);
}

// Returns a bool, so the fatal ASSERT macros can't be used in here; a failure inside openTab is
// picked up through HasFailure, which also reports earlier failures of the same test.
bool switchToSheetMusic(E2eSession& session)
{
    openTab(session, 1);
    const QString card = "name=CoursesScreen > name=CourseCard > index=%1";
    const QString switchRow = "name=CoursesScreen > class=SheetMusicRowWidget";
    const auto firstGroovesAt = [&](int place) { return session.textOf(card.arg(place)) == "First Grooves"; };
    // With the switch off the tour holds place 0 and "First Grooves" place 1. Waiting for that
    // first makes the later move to place 0 proof of a change; a list that is already switched
    // ends in false.
    if (::testing::Test::HasFailure() || !E2eSession::waitUntil([&] { return firstGroovesAt(1); }))
        return false;
    // A click while the page still slides in is lost: the switch is clicked until the list has changed.
    return E2eSession::waitUntil([&] {
        const QRect row = session.find(switchRow);
        // Three quarters across is the middle of the row's second half: 300 in a row 400 wide.
        if (row.isValid())
            session.clickAt({ row.left() + row.width() * 3 / 4, row.center().y() });
        return E2eSession::waitUntil([&] { return firstGroovesAt(0); }, 2000);
    });
}

void logIn(E2eSession& session, const QString& email, const QString& password)
{
    ASSERT_TRUE(session.waitFor("name=loginScreen").isValid()) << describeWindow(session);
    const QString values[] = { email, password };
    // The fields are found by their order on the page: index 0 takes the email, index 1 the
    // password.
    for (int field = 0; field < 2; ++field)
    {
        ASSERT_TRUE(session.click(QString("name=loginScreen > class=QLineEdit > index=%1").arg(field)));
        ASSERT_TRUE(session.typeText(values[field]));
    }
    ASSERT_TRUE(session.click("name=loginScreen > name=logInButton")) << describeWindow(session);
    // The page's going is the only sign of success looked for, so a refused log-in that keeps the
    // page open fails here.
    ASSERT_TRUE(session.waitUntilGone("name=loginScreen")) << describeWindow(session);
}

void signIn(E2eSession& session, const QString& email, const QString& password)
{
    ASSERT_TRUE(session.click("name=introLogIn")) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(logIn(session, email, password));
}
