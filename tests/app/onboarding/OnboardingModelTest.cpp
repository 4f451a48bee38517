/*
 * Checks OnboardingModel against a settings file in a temporary folder and a clock that moves only
 * when a test advances it. A test first writes the stored keys and then builds the model, because
 * the two start flags are expected to mirror what the settings held at creation. After that it
 * acts on the model and looks at three results: the getters, the changed signal and the keys
 * written back. Analytics events are read from a recorder that lives in the fixture and is not
 * passed through Services.
 */
#include "RecordingAnalytics.h"

#include "models/provider/OnboardingModel.h"
#include "startup/VersionBookkeeping.h"
#include "utils/Clock.h"
#include "utils/SettingsStore.h"

#include <QTemporaryDir>
#include <qcorotask.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

const QString triedOnboarding = VersionBookkeeping::triedOnboardingKey;
const QString triedConnecting = OnboardingModel::triedConnectingKey;

class OnboardingModelTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Blocks on the creation coroutine, so the caller gets a finished model. Each call makes a
    // separate model over the same settings and clock, which lets a test imitate the next start.
    // The services hold plain pointers to fixture members, so a model has to be gone before the
    // fixture is.
    std::unique_ptr<OnboardingModel> build()
    {
        OnboardingModel::Services services;
        services.settings = &settings;
        services.clock = &clock;
        return QCoro::waitFor(OnboardingModel::create(services));
    }

    QTemporaryDir folder;
    // Must stay below folder: members are initialised in declaration order and this one asks
    // folder for its path. Destruction runs in reverse, so the settings go before the directory is
    // removed.
    SettingsStore settings { folder.filePath("settings.ini") };
    ManualClock clock;
    RecordingAnalytics analytics;
};

// How a stored value is written before the model is built; nullopt leaves the key missing.
using Store = std::function<void(SettingsStore&, const QString&)>;
const Store missing = [](SettingsStore&, const QString&) {};
const Store storedTrue = [](SettingsStore& s, const QString& key) { s.setBool(key, true); };
const Store storedFalse = [](SettingsStore& s, const QString& key) { s.setBool(key, false); };
const Store storedText = [](SettingsStore& s, const QString& key) { s.setString(key, "true"); };

TEST_F(OnboardingModelTest, StartsFromTheTwoStoredKeysAMissingOrMistypedValueCountingAsFalse)
{
    struct Case
    {
        const char* name;
        Store onboarding;
        Store connecting;
        bool showOnboarding;
        bool showConnectionHelp;
    };
    const Case cases[] = {
        { "fresh installation", missing, missing, true, true },
        { "finished, help never shown", storedTrue, missing, false, true },
        { "both done", storedTrue, storedTrue, false, false },
        { "stored false", storedFalse, storedFalse, true, true },
        { "text instead of a truth value", storedText, storedText, true, true },
        { "help shown by the upgrade only", missing, storedTrue, true, false },
    };
    for (const Case& c : cases)
    {
        // The rows share one settings object and the missing writer does nothing, so a key left by
        // the previous row would otherwise still be there.
        settings.clear();
        c.onboarding(settings, triedOnboarding);
        c.connecting(settings, triedConnecting);
        const auto model = build();
        EXPECT_EQ(model->showOnboarding(), c.showOnboarding) << c.name;
        EXPECT_EQ(model->onboardingDue(), c.showOnboarding) << c.name;
        EXPECT_EQ(model->showConnectionHelp(), c.showConnectionHelp) << c.name;
        EXPECT_FALSE(model->replayingOnboarding()) << c.name;
        // The clock stands still in this test, so the creation time equals the current time
        // exactly.
        EXPECT_EQ(model->startTime(), clock.now()) << c.name;
    }
}

TEST_F(OnboardingModelTest, FinishSendsWholeSecondsSinceCreationThenNotifiesThenStoresTheKey)
{
    const auto model = build();
    model->setReplayRunning(true);
    // 75,900 ms are expected to be reported as 75 s: the fraction is cut, where rounding would
    // give 76.
    clock.advance(75'900);

    int notifications = 0;
    std::optional<bool> storedWhenNotified;
    QObject::connect(model.get(), &OnboardingTarget::changed, [&] {
        ++notifications;
        EXPECT_FALSE(model->showOnboarding());
        EXPECT_FALSE(model->replayingOnboarding());
        // A failed ASSERT in here leaves only the lambda; the test body carries on after
        // finishOnboarding() returns.
        ASSERT_EQ(analytics.names(), QStringList { "ob_finished" }) << "the event goes out first";
        storedWhenNotified = settings.getBool(triedOnboarding);
    });
    model->finishOnboarding("explore_courses");

    // This count also proves that the listener ran. storedWhenNotified starts as nullopt, so the
    // check after it would pass without any notification.
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(storedWhenNotified, std::nullopt) << "listeners run before the key is written";
    EXPECT_EQ(settings.getBool(triedOnboarding), true);
    const auto* finished = analytics.last("ob_finished");
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(finished->parameters,
        AnalyticsParameters({ { "location", "explore_courses" }, { "triedTutorial", "Yes" }, { "duration", 75 } }));
    EXPECT_FALSE(model->tabBarTutorial());
}

TEST_F(OnboardingModelTest, FinishingAgainLongAfterSendsTheEventAgainAndCanAskForTheTabBarTutorial)
{
    // The key is already true, so this finish is a repeat; it still has to send the event and
    // leave the key true.
    settings.setBool(triedOnboarding, true);
    const auto model = build();
    // One hour in milliseconds, expected as a duration of 3600 seconds counted from the model's
    // creation.
    clock.advance(3'600'000);
    model->finishOnboarding("whats_next", true);

    const auto* finished = analytics.last("ob_finished");
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(finished->parameters.value("duration").toLongLong(), 3600);
    EXPECT_TRUE(model->tabBarTutorial());
    EXPECT_EQ(settings.getBool(triedOnboarding), true);
}

TEST_F(OnboardingModelTest, ShowingTheConnectionHelpChangesTheFieldQuietlyAndPersists)
{
    const auto model = build();
    int notifications = 0;
    QObject::connect(model.get(), &OnboardingTarget::changed, [&] { ++notifications; });

    // The listener is connected before these two calls, so the count of 0 covers both of them.
    model->showedConnectionHelp();
    model->setReplayRunning(true);

    EXPECT_FALSE(model->showConnectionHelp());
    EXPECT_TRUE(model->replayRunning());
    EXPECT_TRUE(model->insideFlow());
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(settings.getBool(triedConnecting), true);
    // A second model over the same settings reads the key that the first one has just written.
    EXPECT_FALSE(build()->showConnectionHelp()) << "the next start finds it shown";
}

TEST_F(OnboardingModelTest, ReplayFlagComesFromTheSettingsPageKeyOnlyWhenItIsATruthValue)
{
    const auto model = build();
    EXPECT_FALSE(model->tutorialFromMore());
    settings.setString(OnboardingModel::tutorialFromMoreKey, "true");
    EXPECT_FALSE(model->tutorialFromMore());
    settings.setBool(OnboardingModel::tutorialFromMoreKey, true);
    EXPECT_TRUE(model->tutorialFromMore()) << "read at each call, not at creation";
}

} // namespace
