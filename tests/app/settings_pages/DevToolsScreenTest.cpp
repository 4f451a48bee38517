// The developer page offscreen with recording stand-ins for the sign-out, the REST client's base URL and
// the sign-in page: the environment switch in its orders of events, its failure and its abandonment, and the
// switches and the radio list.
#include "LayoutCheck.h"
#include "PagesFixture.h"

#include "AppTestSupport.h"
#include "models/provider/CourseModel.h"
#include "models/provider/UserModel.h"
#include "screens/settings/DevToolsScreen.h"
#include "services/api/ApiClient.h"
#include "utils/SettingsStore.h"
#include "widgets/elements/TambrixSegmentedControl.h"
#include "widgets/elements/TambrixSwitch.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <stdexcept>

namespace {

// The flag becomes the 1 or 0 that the user model reads; it decides whether an environment switch
// has to sign the user out first.
User staffUser(bool verified)
{
    User user;
    user.id = 7;
    user.email = QStringLiteral("grace@staff.tambrix.example");
    user.verified = verified ? 1 : 0;
    return user;
}

} // namespace

class DevToolsScreenTest : public PagesFixture
{
protected:
    void SetUp() override
    {
        PagesFixture::SetUp();
        // The variable is removed so that a value set in the shell running the tests cannot reach
        // them, and the environment, which is process-wide, starts from production.
        qunsetenv("TAMBRIX_API_URL");
        ApiClient::setEnvironment(Environment::production);
        // The gate fires once, on the next turn of the event loop after a test starts it; until
        // then a held sign-out stays suspended.
        gate.setSingleShot(true);
        gate.setInterval(0);
    }

    void TearDown() override
    {
        // The base class deletes the navigator while the models and settings that its pages point
        // to are still alive. The environment is put back afterwards, as a test may end on
        // staging.
        PagesFixture::TearDown();
        ApiClient::setEnvironment(Environment::production);
    }

    // Replaces the user model, so a page opened earlier must be gone by then: its services hold a
    // raw pointer to the old model. An empty optional means nobody is signed in.
    void open(std::optional<User> signedIn)
    {
        user = std::make_unique<UserModel>(std::move(signedIn));
        DevToolsScreen::Services services;
        services.user = user.get();
        services.course = &course;
        services.settings = &settings;
        // A member coroutine keeps the fixture in its frame: the closure dies with the page, which may close
        // while the sign-out is held.
        services.signOut = [this] { return signOut(); };
        services.setBaseUrl = [this](const QUrl& url) { events.push_back("baseUrl " + url.toString().toStdString()); };
        services.openSignIn = [this](QWidget*) -> QCoro::Task<> {
            events.push_back("signIn");
            co_return;
        };
        // The route takes the page over. The QPointer turns null when the page is deleted, which
        // the abandonment test relies on.
        screen = new DevToolsScreen(std::move(services));
        navigator->push(new PageRoute(screen));
        advance(400);
    }

    // Without holdSignOut there is no suspension, so the whole body has run by the time the call
    // returns. With it, the coroutine stops after its first event and goes on when the gate fires.
    QCoro::Task<> signOut()
    {
        events.push_back("signOut");
        if (holdSignOut)
            co_await qCoro(&gate, &QTimer::timeout);
        // The exception is stored in the task and rethrown where the page awaits it. It comes
        // before the second event, so a failed sign-out leaves only "signOut" in the list.
        if (signOutFails)
            throw std::runtime_error("offline");
        events.push_back("signedOut");
    }

    static std::string urlOf(Environment environment) { return "baseUrl " + ApiClient::serverUrl(environment).toString().toStdString(); }

    // The order of these members matters: the settings file lies in the temporary home and the
    // course model points to the settings, so each is built after what it uses and destroyed
    // before it.
    tambrix::test::IsolatedHome home;
    SettingsStore settings { home.path() + "/settings.ini" };
    CourseModel course { &settings };
    std::unique_ptr<UserModel> user;
    QPointer<DevToolsScreen> screen;
    std::vector<std::string> events;
    bool holdSignOut = false;
    bool signOutFails = false;
    QTimer gate;
};

TEST_F(DevToolsScreenTest, AVerifiedUserIsSignedOutBeforeTheSwitchAndAskedToSignInAfter300Ms)
{
    open(staffUser(true));
    EXPECT_EQ(screen->environmentControl()->selected(), 0);
    screen->switchEnvironment(Environment::staging);
    EXPECT_EQ(ApiClient::environment(), Environment::staging);
    EXPECT_EQ(screen->environmentControl()->selected(), 1);
    EXPECT_EQ(events, (std::vector<std::string> { "signOut", "signedOut", urlOf(Environment::staging) }));
    // Five steps of 50 ms reach 250 ms, still short of the 300 ms delay; two more reach 350 ms and
    // pass it.
    advance(250);
    EXPECT_EQ(events.size(), 3u);
    advance(100);
    EXPECT_EQ(events.back(), "signIn");
}

TEST_F(DevToolsScreenTest, AFailedSignOutChangesNothing)
{
    signOutFails = true;
    open(staffUser(true));
    screen->switchEnvironment(Environment::staging);
    // Twice the sign-in delay, so a sign-in page that was wrongly scheduled after the failure
    // would show up in the list.
    advance(600);
    EXPECT_EQ(ApiClient::environment(), Environment::production);
    EXPECT_EQ(screen->environmentControl()->selected(), 0);
    EXPECT_EQ(events, std::vector<std::string> { "signOut" });
}

TEST_F(DevToolsScreenTest, ClosingThePageDuringASignOutKeepsTheEnvironmentAndOpensNoSignIn)
{
    holdSignOut = true;
    open(staffUser(true));
    screen->switchEnvironment(Environment::staging);
    navigator->pop();
    // Long enough for the closing slide and the deferred deletion, so the sign-out is resumed
    // below with its page already destroyed.
    advance(600);
    ASSERT_TRUE(screen.isNull());
    gate.start();
    // The gate is a real QTimer that the manual scheduler does not drive, so the event loop itself
    // has to run here.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([this] { return events.size() >= 3; }));
    advance(600);
    EXPECT_EQ(ApiClient::environment(), Environment::production);
    // The third event is the base URL of production: the abandoned switch sets the address of the
    // environment that stayed in force, not that of staging.
    EXPECT_EQ(events, (std::vector<std::string> { "signOut", "signedOut", urlOf(Environment::production) }));
}

TEST_F(DevToolsScreenTest, SignedOutOrUnverifiedSwitchesAtOnceWithoutASignOut)
{
    for (const std::optional<User>& signedIn : { std::optional<User> {}, std::optional<User> { staffUser(false) } })
    {
        // The first pass ends on staging with its events recorded, so both are reset before the
        // unverified user has a turn.
        ApiClient::setEnvironment(Environment::production);
        events.clear();
        open(signedIn);
        screen->switchEnvironment(Environment::staging);
        advance(350);
        EXPECT_EQ(events, (std::vector<std::string> { urlOf(Environment::staging), "signIn" }));
        EXPECT_EQ(ApiClient::environment(), Environment::staging);
        navigator->pop();
        // The old page must be deleted before the next open replaces the user model it points to.
        advance(600);
    }
}

TEST_F(DevToolsScreenTest, SwitchesShowOnUntilReadAndStoreTheirKeys)
{
    // Stored before the page is built, so one switch has a stored false to show and the other has
    // nothing stored.
    settings.setBool(DevToolsScreen::connectionHelpKey, false);
    open(staffUser(true));
    EXPECT_TRUE(screen->onboardingSwitch()->value()); // nothing stored: shown on
    EXPECT_FALSE(screen->connectionHelpSwitch()->value());
    QTest::mouseClick(screen->onboardingSwitch(), Qt::LeftButton);
    EXPECT_EQ(settings.getBool(DevToolsScreen::onboardingKey), false);
    EXPECT_FALSE(screen->onboardingSwitch()->value());

    // This switch works on the course model, so the check reads the model's field and not a
    // settings key.
    QTest::mouseClick(screen->perfectHitsSwitch(), Qt::LeftButton);
    EXPECT_TRUE(course.perfectHits);
    EXPECT_TRUE(screen->perfectHitsSwitch()->value());
}

TEST_F(DevToolsScreenTest, TheRadioListSetsTheAlgorithmOneOrThree)
{
    open(staffUser(true));
    EXPECT_FALSE(screen->algorithmEntry(0)->isChecked());
    EXPECT_FALSE(screen->algorithmEntry(1)->isChecked());
    // A click without a position lands in the middle of a widget; this one aims 8 pixels from the
    // left edge at half height, on the radio mark.
    const auto onMark = [](QAbstractButton* entry) { return QPoint(8, entry->height() / 2); };
    QTest::mouseClick(screen->algorithmEntry(1), Qt::LeftButton, {}, onMark(screen->algorithmEntry(1)));
    // The row index is not the stored value: row 1 sets system 3 and row 0 sets system 1. Choosing
    // one row clears the other.
    EXPECT_EQ(user->algorithmSystem(), 3);
    EXPECT_TRUE(screen->algorithmEntry(1)->isChecked());
    QTest::mouseClick(screen->algorithmEntry(0), Qt::LeftButton, {}, onMark(screen->algorithmEntry(0)));
    EXPECT_EQ(user->algorithmSystem(), 1);
    EXPECT_FALSE(screen->algorithmEntry(1)->isChecked());
    screenshot(QStringLiteral("dev-tools"));
}

TEST_F(DevToolsScreenTest, ThePageFitsTheColumnInEveryLanguage)
{
    open(staffUser(true));
    // Opening a page first creates the user model that the factory below passes on. The factory
    // builds a new page for each host it is given and leaves the callbacks unset, as only the
    // layout is looked at.
    tambrix::test::checkLayouts({ { "dev-tools",
        [this](QWidget* host) {
            DevToolsScreen::Services services;
            services.user = user.get();
            services.course = &course;
            services.settings = &settings;
            return new DevToolsScreen(std::move(services), host);
        },
        [this] { advance(400); }, true } });
}
