/*
 * Checks which launch prompt a user gets, where the app's links lead, and which addresses the
 * browser lets through. The launch test runs a table of users, languages and stored flags through
 * AppLaunchDialogs and reads the outcome from a counter and the settings store. The link tests
 * read the addresses and events that the fixture recorded instead of opening a real browser.
 * AppLaunchDialogs is one shared instance, so what a test plugs into it has to be taken out again.
 */
#include "RetentionFixture.h"

#include "services/analytics/AnalyticsController.h"
#include "utils/FeedbackHelper.h"
#include "utils/PolicyUrlLauncher.h"
#include "widgets/dialogs/AppLaunchDialogs.h"

#include <QApplication>
#include <QPointer>

namespace {

class LaunchAndLinksTest : public RetentionFixture
{
protected:
    void TearDown() override
    {
        // The opener refers to a counter and the store is an object, both local to the test's
        // loop; left in the shared instance they would dangle.
        AppLaunchDialogs::instance().setSurveyOpener({});
        AppLaunchDialogs::instance().setSettingsStore(nullptr);
        RetentionFixture::TearDown();
    }
};

TEST_F(LaunchAndLinksTest, TheLaunchChainOffersTheSurveyOnlyToAVerifiedEnglishUserOnce)
{
    // surveyShown and appUpdate are the flags stored before the launch, surveyOpens and
    // appUpdateAfter the expected results. contextGone deletes the context widget before the event
    // loop has run.
    struct Case
    {
        const char* name;
        std::optional<User> user;
        bool german;
        bool surveyShown;
        bool appUpdate;
        bool contextGone;
        bool surveyOpens;
        bool appUpdateAfter;
    };
    // The survey goes before the update flag. With both due, the survey opens and the flag stays
    // set; with the survey already shown, the same launch clears the flag.
    const std::vector<Case> cases {
        { "signed out", std::nullopt, false, false, false, false, false, false },
        { "unverified", verifiedUser(0), false, false, false, false, false, false },
        { "German chosen on an English system", verifiedUser(), true, false, false, false, false, false },
        { "English system", verifiedUser(), false, false, false, false, true, false },
        { "already offered", verifiedUser(), false, true, false, false, false, false },
        { "due with an update flag", verifiedUser(), false, false, true, false, true, true },
        { "update flag alone", verifiedUser(), false, true, true, false, false, false },
        { "context gone", verifiedUser(), false, false, true, true, false, true },
    };
    for (const Case& c : cases)
    {
        // Each case has its own file, such as launch-signed-out.ini, so a flag written in one case
        // can't decide the next.
        SettingsStore store(home.path() + "/launch-" + QString::fromLatin1(c.name).replace(' ', '-') + ".ini");
        if (c.surveyShown)
            store.setBool(AppLaunchDialogs::surveyShownKey, true);
        if (c.appUpdate)
            store.setBool(AppLaunchDialogs::showAppUpdateKey, true);
        setUser(c.user);
        // The scope outlives the loop, so nullopt is needed to undo the German of an earlier row
        // and return to the system language, en-US in this fixture.
        scope->setApplicationLocale(c.german ? std::optional<QLocale>(QLocale(QLocale::German)) : std::nullopt);
        // This counter hides the fixture's list of opened addresses, which has the same name.
        int opened = 0;
        AppLaunchDialogs::instance().setSurveyOpener([&opened](QWidget*) { ++opened; });
        AppLaunchDialogs::instance().setSettingsStore(&store);
        auto* context = new QWidget(page);
        // Turns null when the context is deleted early, so the delete at the end of the loop then
        // does nothing instead of deleting twice.
        QPointer<QWidget> watched(context);
        AppLaunchDialogs::instance().presentAppLaunchDialogs(context);
        // The deletion falls between the request and the event loop's turn. The row expects no
        // survey, no shown flag and an untouched update flag.
        if (c.contextGone)
            delete context;
        QApplication::processEvents();
        EXPECT_EQ(opened, c.surveyOpens ? 1 : 0) << c.name;
        EXPECT_EQ(store.getBool(AppLaunchDialogs::surveyShownKey).value_or(false), c.surveyOpens || c.surveyShown) << c.name;
        EXPECT_EQ(store.getBool(AppLaunchDialogs::showAppUpdateKey).value_or(false), c.appUpdateAfter) << c.name;
        delete watched.data();
    }
}

TEST_F(LaunchAndLinksTest, LinksCarryTheLanguageSegmentAndSendTheirEventFirst)
{
    qputenv("TAMBRIX_WEBSITE_URL", "https://www.site.example/");
    qputenv("TAMBRIX_ACCOUNT_PORTAL_URL", "https://portal.example");
    struct Case
    {
        std::optional<QString> chosen;
        QStringList system;
        QString segment;
    };
    // English and Japanese add no segment, while German, Spanish and Portuguese do. The last row
    // chooses no language and has only the old code for Hebrew as system language, which adds none
    // either.
    const std::vector<Case> cases {
        { QStringLiteral("en"), {}, "" },
        { QStringLiteral("de"), {}, "/de" },
        { QStringLiteral("es"), {}, "/es" },
        { QStringLiteral("ja"), {}, "" },
        { QStringLiteral("pt"), {}, "/pt" },
        { std::nullopt, { "iw" }, "" },
    };
    for (const Case& c : cases)
    {
        QWidget frame;
        // The context below sits under this scope, not under the fixture's, so each row brings its
        // own languages.
        auto* localScope = new LocalizationScope(&frame, c.system.isEmpty() ? QStringList { "en-US" } : c.system);
        if (c.chosen)
            localScope->setApplicationLocale(QLocale(*c.chosen));
        QWidget* context = new QWidget(&frame);
        opened.clear();
        analytics.clear();
        FeedbackHelper::sendGenericSupportEmail(context);
        PolicyUrlLauncher::openPrivacyPolicy(PolicyLocation::info, context);
        PolicyUrlLauncher::openTermsOfUse(PolicyLocation::signUp, context);
        FeedbackHelper::openSetupPage(context);
        // Takes no context, and the address expected for it is the portal's, without a language
        // segment.
        FeedbackHelper::openWebsite();
        const QString root = "https://www.site.example" + c.segment;
        ASSERT_EQ(opened.size(), 5u);
        EXPECT_EQ(opened[0].toString(), root + "/pages/contact");
        EXPECT_EQ(opened[1].toString(), root + "/pages/privacy-notice");
        EXPECT_EQ(opened[2].toString(), root + "/pages/terms-and-conditions");
        EXPECT_EQ(opened[3].toString(), root + "/pages/connect-your-drums-to-mac");
        EXPECT_EQ(opened[4].toString(), "https://portal.example/login");
        // No event for the set-up page.
        EXPECT_EQ(analytics.names(), QStringList({ "support_email_tapped", "privacy_policy_tapped", "terms_of_use_tapped", "feedback_tapped" }));
        // Events and addresses share an index only up to 2: the set-up page opens address 3
        // without an event, so the last event is number 3 and its address number 4.
        EXPECT_EQ(analytics.events[1].parameters.value("location").toString(), "PolicyLocation.info");
        EXPECT_EQ(analytics.events[2].parameters.value("location").toString(), "PolicyLocation.signUp");
    }
    qunsetenv("TAMBRIX_WEBSITE_URL");
    qunsetenv("TAMBRIX_ACCOUNT_PORTAL_URL");
}

TEST_F(LaunchAndLinksTest, TheBrowserOpensWebAddressesOnly)
{
    // Refused addresses never reach the recording opener, so the one entry left must be the https
    // address.
    opened.clear();
    Browser::open(QUrl("file:///etc/passwd"));
    Browser::open(QUrl("javascript:alert(1)"));
    Browser::open(QUrl("https://www.site.example/pages/contact"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].scheme(), "https");
}

} // namespace
