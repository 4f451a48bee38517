// The developer page's environment switch against two account-server doubles, one in the production
// setting's place and one in the staging one's, with TAMBRIX_API_URL unset: the sign-out, where the next
// requests go, the sign-in page after the pause, and what a failing or hanging sign-out leaves.
#include "AccountSettingsFixture.h"

#include "models/requests/LoginRequest.h"
#include "screens/account/SignUpModalScreen.h"
#include "screens/settings/DevToolsScreen.h"
#include "services/api/services/SecurityApiService.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/elements/TambrixSegmentedControl.h"

#include <QPointer>
#include <QSettings>

class DevToolsServerTest : public AccountSettingsFixture
{
protected:
    void SetUp() override
    {
        // Read by the user model when it is made.
        qputenv("TAMBRIX_INTERNAL_MAIL_DOMAIN", "staff.tambrix.example");
        AccountSettingsFixture::SetUp();
        staging = std::make_unique<AccountServerProcess>();
        // A fatal failure here skips the rest of SetUp() and the test body, but TearDown() still
        // runs, with nothing yet in the list of previous values.
        ASSERT_TRUE(staging->isRunning());
        SettingsStore& shared = SettingsStore::instance();
        // Keeps the developer's own settings before they are overwritten. The order, production
        // then staging, is the one TearDown() relies on to put them back.
        for (const QString& key : { productionKey, stagingKey })
            previous.push_back(shared.getString(key));
        shared.setString(productionKey, server->url().toString());
        shared.setString(stagingKey, staging->url().toString());
        qunsetenv("TAMBRIX_API_URL");
        ApiClient::setEnvironment(Environment::production);
        // The address is looked up only now, with both settings written and the environment
        // variable gone, so that the client starts out talking to the production double.
        ApiClient::instance().setBaseUrl(ApiClient::serverUrl(Environment::production));
    }

    void TearDown() override
    {
        // A test may end on staging, and the environment is global, so it is put back for the next
        // one.
        ApiClient::setEnvironment(Environment::production);
        SettingsStore& shared = SettingsStore::instance();
        const QString keys[] = { productionKey, stagingKey };
        for (size_t i = 0; i < 2; ++i)
        {
            // A key that had no value before is removed, not stored empty. The size check covers a
            // SetUp() that stopped before it had saved anything.
            if (i < previous.size() && previous[i])
                shared.setString(keys[i], *previous[i]);
            else
                shared.remove(keys[i]);
        }
        AccountSettingsFixture::TearDown();
        staging.reset();
        qunsetenv("TAMBRIX_INTERNAL_MAIL_DOMAIN");
    }

    void signInStaff()
    {
        run(SecurityApiService::loginUser(*appSession, LoginRequest { "staff@staff.tambrix.example", "drumming1", "UTC", "macos" }));
        // The address counts as staff because of the mail domain put into the environment in
        // SetUp(). A failed assertion ends only this helper; the calling test goes on.
        ASSERT_TRUE(userModel->isTambrixAccount());
    }

    void openPage()
    {
        DevToolsScreen::Services services;
        services.user = userModel;
        services.settings = settings.get();
        page = new DevToolsScreen(std::move(services));
        auto* first = new QWidget;
        show(first);
        TambrixNavigator::push(first, page.data());
        settle();
        // Clearing the journals last leaves out the login and whatever opening the page sent, so
        // the tests count only what the switch causes.
        server->clearJournal();
        staging->clearJournal();
    }

    void tapStaging()
    {
        TambrixSegmentedControl* control = page->environmentControl();
        // Entry 1 of the control is staging, entry 0 production. The click goes to the middle of
        // the entry, as a user's would.
        QTest::mouseClick(control, Qt::LeftButton, {}, control->entryRect(1).center());
    }

    size_t signOuts(AccountServerProcess& double_) { return double_.requestsTo("POST", "/security/signout").size(); }

    // Steps the manual time in frames; the sign-in page is pushed with an animation.
    void stepTime(int ms)
    {
        // Events are handled before each advance, so a timer started by an event counts from the
        // right moment. stepTime(250) makes 25 such rounds of 10 ms.
        for (int passed = 0; passed < ms; passed += 10)
        {
            QApplication::processEvents();
            scheduler.advance(std::chrono::milliseconds(10));
        }
    }

    static inline const QString productionKey = QStringLiteral("apiProductionUrl");
    static inline const QString stagingKey = QStringLiteral("apiStagingUrl");
    std::unique_ptr<AccountServerProcess> staging;
    std::vector<std::optional<QString>> previous;
    // Clears itself when the page is deleted, which one test brings about on purpose while a
    // request is still open.
    QPointer<DevToolsScreen> page;
};

TEST_F(DevToolsServerTest, AVerifiedStaffUserIsSignedOutOnProductionThenTalksToStaging)
{
    signInStaff();
    openPage();
    // Read straight from the settings file, to be compared with the same list after the switch.
    const QStringList storedBefore = QSettings(SettingsStore::defaultFilePath(), QSettings::IniFormat).allKeys();
    tapStaging();
    // The sign-out is a real request to another process, so the environment changes only after its
    // answer and the test has to wait for it.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([] { return ApiClient::environment() == Environment::staging; }, 15000));
    // The sign-out belongs to the server that issued the session, so it must go to production
    // before the switch.
    EXPECT_EQ(signOuts(*server), 1u);
    EXPECT_EQ(signOuts(*staging), 0u);
    EXPECT_FALSE(userModel->user().has_value());
    EXPECT_EQ(page->environmentControl()->selected(), 1);

    // The sign-in page follows 300 ms later.
    stepTime(250);
    // 250 ms of the 300 have passed. The next step brings the total to 650 ms, which leaves time
    // for the push animation as well.
    EXPECT_EQ(top<SignUpModalScreen>(), nullptr);
    stepTime(400);
    EXPECT_NE(top<SignUpModalScreen>(), nullptr);

    // The next request reaches the staging double only.
    server->clearJournal();
    run(ApiClient::instance().publicClient().send(HttpRequest::get(QStringLiteral("/courses"))));
    EXPECT_EQ(staging->requestsTo("GET", "/courses").size(), 1u);
    EXPECT_TRUE(server->journal().empty());

    // Nothing of the choice is stored: the next start is on production again.
    EXPECT_EQ(QSettings(SettingsStore::defaultFilePath(), QSettings::IniFormat).allKeys(), storedBefore);
    EXPECT_FALSE(settings->contains(QStringLiteral("environment")));
}

// Covers two ways to fail: the server answers with an error while the page stays open, or it does
// not answer and the page is closed meanwhile. Each round signs in and opens a page of its own.
TEST_F(DevToolsServerTest, AFailedOrHungSignOutLeavesEverythingAsItWas)
{
    struct Case
    {
        const char* kind;
        bool closePage;
    };
    for (const Case& c : { Case { "status", false }, Case { "hang", true } })
    {
        SCOPED_TRACE(c.kind);
        signInStaff();
        openPage();
        server->armFault({ { "method", "POST" }, { "path", "/security/signout" }, { "kind", c.kind }, { "status", 500 } });
        tapStaging();
        // Waits until the request has reached the server, so that in the second round the page is
        // closed with the sign-out still open.
        ASSERT_TRUE(waitFor([&] { return signOuts(*server) == 1; }));
        if (c.closePage)
        {
            root->pop();
            settle(600);
            ASSERT_TRUE(waitFor([&] {
                // Qt holds back deleteLater() until control returns to a suitable event loop, so
                // the pending deletions are delivered by hand. The sign-out must not end before
                // the page is really gone.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return page.isNull();
            }));
            server->clearFaults(); // the hung sign-out now fails
        }
        // Well beyond the 300 ms pause, so a sign-in page opened by mistake would be up by now.
        settle(800);
        EXPECT_EQ(ApiClient::environment(), Environment::production);
        EXPECT_TRUE(userModel->user().has_value());
        EXPECT_EQ(top<SignUpModalScreen>(), nullptr);
        if (page)
        {
            // The control had moved to staging with the click and must show production again.
            EXPECT_EQ(page->environmentControl()->selected(), 0);
        }
        server->clearJournal();
        // Shows that the client's address, and not just the environment value, is still that of
        // production.
        run(ApiClient::instance().publicClient().send(HttpRequest::get(QStringLiteral("/courses"))));
        EXPECT_EQ(server->requestsTo("GET", "/courses").size(), 1u);
        EXPECT_TRUE(staging->journal().empty());
        server->clearFaults();
        // Only the round with the error answer still has its page; it is closed so that the next
        // round starts without it.
        if (page)
        {
            root->pop();
            settle(600);
        }
    }
}

TEST_F(DevToolsServerTest, AnUnverifiedStaffUserSwitchesWithoutASignOut)
{
    // Unverified accounts cannot sign in; the first-run flow keeps them on this device.
    User trainee;
    trainee.id = 90;
    trainee.email = QStringLiteral("trainee@staff.tambrix.example");
    trainee.verified = 0;
    userModel->setUser(trainee);
    ASSERT_TRUE(userModel->isTambrixAccount());
    openPage();
    tapStaging();
    // Checked right after the click without waiting: with no sign-out to send, the switch does not
    // depend on an answer.
    EXPECT_EQ(ApiClient::environment(), Environment::staging);
    stepTime(400);
    EXPECT_NE(top<SignUpModalScreen>(), nullptr);
    // Neither server heard of the switch, so no sign-out was tried for a user without a session.
    EXPECT_TRUE(server->journal().empty());
    EXPECT_TRUE(staging->journal().empty());
}
