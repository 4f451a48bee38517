#include "E2eSession.h"
#include "FlowSteps.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

int rowsIn(E2eSession& session, const char* table)
{
    SQLite::Database database(session.databasePath().toStdString(), SQLite::OPEN_READWRITE);
    database.setBusyTimeout(10'000);
    return database.execAndGet(std::string("SELECT COUNT(*) FROM ") + table).getInt();
}

// Types into the sign-up page's fields in their order: name, e-mail, password.
void fillSignUp(E2eSession& session, const QStringList& values)
{
    for (int i = 0; i < values.size(); ++i)
    {
        ASSERT_TRUE(session.click(QString("name=createAccountScreen > class=QLineEdit > index=%1").arg(i)))
            << describeWindow(session);
        ASSERT_TRUE(session.typeText(values[i]));
    }
}

TEST(AccountFlow, SignUpWithTheMailedCodeShowsTheNewUserAndSignOutEmptiesTheQueueAndTheUsersRows)
{
    E2eSession session({});
    ASSERT_EQ(session.startError(), "");
    ASSERT_TRUE(session.click("name=introCreateAccount")) << describeWindow(session);
    ASSERT_TRUE(session.waitFor("name=createAccountScreen").isValid()) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(fillSignUp(session, { "Nia Drummer", "nia.drummer@tambrix.example", "drumming1" }));
    ASSERT_TRUE(session.click("name=termsRow > class=QLabel"));
    ASSERT_TRUE(session.click("name=createAccountButton"));
    session.screenshot("account-sign-up");

    // The double mailed a code; the user types it.
    ASSERT_TRUE(session.waitFor("name=codeBox1").isValid()) << describeWindow(session);
    const QJsonObject mailed = session.doubleRequest("GET", "/_double/last-code").object();
    ASSERT_EQ(mailed.value("email").toString(), "nia.drummer@tambrix.example");
    session.screenshot("account-code");
    ASSERT_TRUE(session.click("name=codeBox1"));
    ASSERT_TRUE(session.typeText(mailed.value("code").toString()));

    // The follow-up pages are put off, then the onboarding runs as for any new user.
    for (const char* page : { "communityUpdateScreen3", "communityUpdateScreen4" })
        ASSERT_TRUE(session.click(QString("name=%1 > name=onboardingSecondaryButton").arg(page))) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(walkOnboardingWithoutDevice(session));
    EXPECT_EQ(rowsIn(session, "users"), 1);

    // The profile tab shows the new user.
    // A signed-in user is asked for feedback over the main layout once, above the tab bar's tutorial; the
    // user declines, then walks the tutorial.
    ASSERT_TRUE(session.click("text=No Thanks")) << describeWindow(session);
    ASSERT_TRUE(session.waitUntilGone("text=No Thanks")) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(walkTabBarTutorial(session));
    ASSERT_NO_FATAL_FAILURE(backFromCoursePage(session));
    session.screenshot("account-tab-bar");
    ASSERT_NO_FATAL_FAILURE(openTab(session, 3));
    ASSERT_TRUE(session.waitFor("name=profileScreen > name=profileName").isValid()) << describeWindow(session);
    EXPECT_TRUE(E2eSession::waitUntil([&] { return session.textOf("name=profileName") == "Nia Drummer"; }))
        << session.textOf("name=profileName").toStdString();
    session.screenshot("account-profile");

    // A request waiting in the offline queue, as a lost connection leaves one.
    {
        SQLite::Database database(session.databasePath().toStdString(), SQLite::OPEN_READWRITE);
        database.setBusyTimeout(10'000);
        database.exec("INSERT INTO failed_requests (url, method, body, type) VALUES ('/users/self', 'PATCH', '{}', 0)");
    }
    ASSERT_TRUE(session.click("name=profileScreen > name=settingsButton")) << describeWindow(session);
    ASSERT_TRUE(session.click("name=settingsScreen > text=Log Out")) << describeWindow(session);
    EXPECT_TRUE(E2eSession::waitUntil([&] { return rowsIn(session, "users") == 0; })) << "the user's row stays";
    EXPECT_TRUE(E2eSession::waitUntil([&] { return rowsIn(session, "failed_requests") == 0; })) << "the queue stays";
    EXPECT_TRUE(session.waitFor("name=settingsScreen > text=Join Now!").isValid()) << describeWindow(session);
    session.screenshot("account-signed-out");
}

} // namespace
