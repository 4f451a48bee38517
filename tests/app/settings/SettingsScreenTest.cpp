// The settings page offscreen: its rows for a verified user, the pages behind them, log-out, the privacy
// switch and the replayed first-run flow, with the requests and pages answered by recording stand-ins.
#include "LayoutCheck.h"
#include "LocalizationScope.h"

#include "models/classes/PackageInfo.h"
#include "models/provider/OnboardingModel.h"
#include "models/provider/UserModel.h"
#include "screens/account/SettingsHooks.h"
#include "screens/account/SettingsScreen.h"
#include "services/analytics/AnalyticsSink.h"
#include "utils/Browser.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/TambrixToastWidget.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixSwitch.h"
#include "widgets/settings/SettingsButton.h"
#include "widgets/settings/SettingsTrailingText.h"

#include <QApplication>
#include <QCoroSignal>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Keeps the event names in the order they were logged and drops the parameters, so names.back() is
// the latest event.
class RecordingSink : public AnalyticsSink
{
public:
    void logEvent(const QString& name, const AnalyticsParameters&) override { names.push_back(name); }
    std::vector<QString> names;
};

// The address is long enough to be cut in its row. A private flag of 0 makes the profile public,
// which the page shows as a switch that is on.
User verifiedUser()
{
    User user;
    user.id = 3;
    user.email = QStringLiteral("ada.lovelace.plays.drums.every.day@example.com");
    user.verified = 1;
    user.hasPrivateProfile = 0;
    return user;
}

} // namespace

// The page runs in a real navigator over real models, while log-out, profile update, confirmation
// and finger drumming are replaced by lambdas that record into the fixture. A test sets the answer
// fields first, then acts, then advances time and reads the counters.
class SettingsScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Theme::registerFonts();
        Scheduler::setShared(&scheduler);
        PackageInfo::fill({ QStringLiteral("2.4.1"), QStringLiteral("318") });
        auto sink = std::make_unique<RecordingSink>();
        // The raw pointer has to be taken before the move, since the local sink is empty
        // afterwards. The fixture does not own the object.
        analytics = sink.get();
        AnalyticsSink::install(std::move(sink));
        SettingsHooks::reset();
        SettingsHooks& hooks = SettingsHooks::shared();
        // Counts the attempt before it can fail, so a failed log-out is counted too. The user is
        // cleared on success alone, and that is what turns the page signed out.
        hooks.logOut = [this]() -> QCoro::Task<> {
            ++logOuts;
            if (logOutFails)
                throw std::runtime_error("offline");
            user->clear();
            co_return;
        };
        hooks.updateUser = [this](UpdateUserRequest request) -> QCoro::Task<> {
            // Recorded before the request can be held or refused, so the list shows what was sent
            // whatever became of it.
            updates.push_back(request.privateProfile);
            // While held, the coroutine stays suspended until a test starts the gate. It reads
            // updateFails through the lambda's capture after resuming, so the lambda must still
            // exist then.
            if (holdUpdates)
                co_await qCoro(&gate, &QTimer::timeout);
            if (updateFails)
                throw std::runtime_error("refused");
        };
        hooks.confirmPrivateAccount = [this](QWidget*) -> QCoro::Task<bool> {
            ++confirmations;
            co_return confirmAnswer;
        };
        hooks.setFingerDrumming = [this](bool on) { fingerDrumming.push_back(on); };
        // Once started, the gate fires a single time on the next pass of the event loop, which
        // releases a held update without real waiting.
        gate.setSingleShot(true);
        gate.setInterval(0);

        settings = std::make_unique<SettingsStore>(home.path() + "/settings.ini");
        onboarding = std::make_unique<OnboardingModel>(OnboardingModel::Services { settings.get(), nullptr });
        user = std::make_unique<UserModel>(verifiedUser());
        window.resize(375, 1500);
        new LocalizationScope(&window, { "en-US" });
        navigator = new Navigator(&window);
        navigator->resize(window.size());
        // A page beneath the settings, so the settings page is pushed on top of something, as it
        // would be from a profile.
        navigator->push(new PageRoute(new QLabel("profile")));
        window.show();
        screen = new SettingsScreen({ user.get(), onboarding.get(), settings.get() }, navigator);
        navigator->push(new PageRoute(screen));
        // Lets the push run for 600 ms of scheduler time, so a test body starts with the page in
        // place.
        advance(600);
    }

    void TearDown() override
    {
        // The order matters: the pages go first, while the models, hooks, sink and scheduler they
        // may use are still there, and the globals are reset after that. The navigator is a child
        // of the window, and deleting it here also takes it off the window's list, so it is not
        // deleted twice.
        delete navigator;
        QApplication::processEvents();
        NavigatorKeys::applicationKey() = nullptr;
        // The installed lambdas capture this fixture and must not stay behind for the next test.
        SettingsHooks::reset();
        AnalyticsSink::install(nullptr);
        Scheduler::setShared(nullptr);
    }

    // Moves time on in steps of 50 ms and handles events after each, so work that one step sets
    // off can run before the next. The total is rounded up to whole steps: 600 gives 12 steps, and
    // 120 would give 3, which is 150 ms.
    void advance(int ms)
    {
        for (int step = 0; step < ms; step += 50)
        {
            scheduler.advance(std::chrono::milliseconds(50));
            QApplication::processEvents();
        }
        // Objects given to deleteLater wait for a DeferredDelete event, which processEvents need
        // not deliver outside a running event loop. Sending these events explicitly keeps closed
        // pages and replaced rows from lingering in later lookups.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void tap(SettingsRowKind kind)
    {
        SettingsButton* row = screen->rowButton(kind);
        // A failed assertion here leaves this helper, not the test that called it. It does keep
        // the null row from being used below.
        ASSERT_NE(row, nullptr);
        // Clicks the middle of the card and not of the widget, as the card may be smaller than the
        // widget around it.
        QTest::mouseClick(row, Qt::LeftButton, {}, row->cardRect().center());
        advance(600);
    }

    QString topPageName() const { return navigator->current()->page()->objectName(); }

    bool toastShown() const { return !window.findChildren<TambrixToastWidget*>().empty(); }

    // The models are declared after the window and are therefore destroyed before it. That works
    // because TearDown has already deleted the navigator with its pages, so no page is left
    // pointing at them.
    ManualScheduler scheduler;
    QTemporaryDir home;
    QWidget window;
    Navigator* navigator = nullptr;
    SettingsScreen* screen = nullptr;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<OnboardingModel> onboarding;
    std::unique_ptr<UserModel> user;
    RecordingSink* analytics = nullptr;
    QTimer gate;

    int logOuts = 0;
    bool logOutFails = false;
    // One entry per request, holding the private flag that was sent: true asks for a private
    // profile, false for a public one.
    std::vector<std::optional<bool>> updates;
    bool holdUpdates = false;
    bool updateFails = false;
    int confirmations = 0;
    bool confirmAnswer = true;
    std::vector<bool> fingerDrumming;
};

TEST_F(SettingsScreenTest, AVerifiedUserSeesTheAccountRowsAndTheVersion)
{
    QDir().mkpath("artefacts");
    window.grab().save("artefacts/settings-verified.png");

    EXPECT_EQ(screen->findChild<PageScaffold*>()->titleLabel()->text(), "Settings");
    EXPECT_FALSE(screen->findChild<QWidget*>("settingsCallToAction")->isVisible());
    SettingsButton* version = screen->rowButton(SettingsRowKind::version);
    EXPECT_EQ(version->titleView()->text(), "Version 2.4.1");
    EXPECT_EQ(version->valueView()->text(), "(318)");
    // The cast is not checked at run time, so the trailing part of this row must really be a
    // SettingsTrailingText. Its text() is the full address, while shownText() is what fits the
    // row.
    auto* email = static_cast<SettingsTrailingText*>(screen->rowButton(SettingsRowKind::email)->trailing());
    EXPECT_EQ(email->text(), verifiedUser().email);
    // A long address is cut in its middle, so its start and its domain stay readable; the row tells the whole.
    EXPECT_TRUE(email->shownText().contains(QChar(0x2026)));
    EXPECT_TRUE(email->shownText().startsWith("ada.")) << email->shownText().toStdString();
    EXPECT_TRUE(email->shownText().endsWith("@example.com")) << email->shownText().toStdString();
    EXPECT_EQ(screen->rowButton(SettingsRowKind::email)->toolTip(), verifiedUser().email);
    auto* password = static_cast<SettingsTrailingText*>(screen->rowButton(SettingsRowKind::password)->trailing());
    EXPECT_EQ(password->text(), "\u25CF \u25CF \u25CF \u25CF \u25CF \u25CF \u25CF");
    EXPECT_FALSE(screen->rowButton(SettingsRowKind::publicAccount)->showsDisclosure());
    EXPECT_TRUE(screen->rowButton(SettingsRowKind::privacyPolicy)->showsLinkIcon());
    EXPECT_FALSE(screen->rowButton(SettingsRowKind::contactUs)->showsLinkIcon());
    // The switch stands for a public profile, the opposite of the stored flag: hasPrivateProfile 0
    // shows as on.
    EXPECT_TRUE(screen->privacySwitch()->value());

    // The row's page is opened after the row's event.
    const auto applicationPages = SettingsHooks::shared().pageFor;
    // Replaces the page for one kind and passes the others on. The former function is captured by
    // value, because the hook it came from is overwritten by this very assignment. What is
    // returned is a builder, so the page is made when the row opens it.
    SettingsHooks::shared().pageFor = [applicationPages](SettingsRowKind kind) -> SettingsHooks::PageBuilder {
        if (kind != SettingsRowKind::password)
            return applicationPages(kind);
        return [] {
            auto* page = new QLabel("password page");
            page->setObjectName("passwordPage");
            return page;
        };
    };
    tap(SettingsRowKind::password);
    EXPECT_EQ(topPageName(), "passwordPage");
    EXPECT_EQ(analytics->names.back(), "change_password_tapped");
    SettingsHooks::shared().pageFor = applicationPages;
}

TEST_F(SettingsScreenTest, LogOutKeepsTheRowsOnFailureAndTurnsThePageSignedOutOnSuccess)
{
    logOutFails = true;
    tap(SettingsRowKind::logOut);
    EXPECT_EQ(logOuts, 1);
    // The exception must also end the busy state; otherwise the overlay would keep covering the
    // page after a failed log-out.
    EXPECT_FALSE(screen->loggingOut());
    EXPECT_FALSE(screen->busyOverlay()->isVisible());
    // The hook throws before it clears the user, so the account rows have no reason to go.
    EXPECT_NE(screen->rowButton(SettingsRowKind::email), nullptr);
    EXPECT_TRUE(toastShown());
    EXPECT_EQ(analytics->names.back(), "log_out_tapped");

    logOutFails = false;
    tap(SettingsRowKind::logOut);
    EXPECT_EQ(logOuts, 2);
    // With no user left, rowButton finds neither an account row nor one of the rows that need a
    // verified user, and the call to action takes their place.
    EXPECT_EQ(screen->rowButton(SettingsRowKind::email), nullptr);
    EXPECT_EQ(screen->rowButton(SettingsRowKind::publicAccount), nullptr);
    EXPECT_TRUE(screen->findChild<QWidget*>("settingsCallToAction")->isVisible());
    EXPECT_EQ(navigator->current()->page(), screen) << "the page stays open";
    window.grab().save("artefacts/settings-signed-out.png");
}

TEST_F(SettingsScreenTest, ThePrivacySwitchAsksOnlyWhenGoingPrivateAndSendsOneRequestAtATime)
{
    // Public to private asks first; a cancel changes nothing.
    confirmAnswer = false;
    // Calls the handler directly, so the test is about the order of question, display and request
    // and not about where the switch is clicked.
    screen->changePrivateAccount();
    advance(100);
    EXPECT_EQ(confirmations, 1);
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(screen->showsPublicProfile());

    // Confirmed: shown at once and sent; a flip back while it runs shows but sends nothing.
    confirmAnswer = true;
    // The first request must still be running when the second flip comes, so it is held at the
    // gate.
    holdUpdates = true;
    screen->changePrivateAccount();
    advance(100);
    EXPECT_FALSE(screen->privacySwitch()->value());
    EXPECT_TRUE(screen->updatingPrivacy());
    screen->changePrivateAccount();
    advance(100);
    EXPECT_EQ(confirmations, 2) << "going public needs no confirmation";
    EXPECT_TRUE(screen->privacySwitch()->value());
    // Asserted and not merely expected, because the next line reads the first entry.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0], true);
    gate.start();
    advance(100);
    EXPECT_FALSE(screen->updatingPrivacy());

    // Private to public at once; a refused update shows the stored value again.
    User stored = verifiedUser();
    // The server's view is now private. Setting the user replaces what the page shows, so the
    // switch goes off without a request.
    stored.hasPrivateProfile = 1;
    user->setUser(stored);
    advance(50);
    EXPECT_FALSE(screen->privacySwitch()->value());
    // Not held this time, so the refusal arrives within the same advance.
    holdUpdates = false;
    updateFails = true;
    screen->changePrivateAccount();
    advance(100);
    EXPECT_EQ(confirmations, 2);
    // The total covers the whole test: the request that was held and this one. The flip made while
    // the first was running therefore sent nothing, even after the gate opened.
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[1], false);
    EXPECT_FALSE(screen->updatingPrivacy());
    EXPECT_FALSE(screen->privacySwitch()->value()) << "the server kept the profile private";
}

TEST_F(SettingsScreenTest, TheTutorialReplayMarksItsTimeAndClearsTheFlagWhenClosed)
{
    NavigatorKeys::applicationKey() = navigator;
    // Both values are taken inside the hook, as the flags hold only while the replay is open. They
    // start out unset and false, so a hook that is not called fails the checks below.
    std::optional<bool> fromMoreDuringReplay;
    bool replayingDuringReplay = false;
    SettingsHooks::shared().openOnboarding = [&](QWidget* root) -> QCoro::Task<> {
        EXPECT_EQ(root, navigator);
        fromMoreDuringReplay = settings->getBool(OnboardingModel::tutorialFromMoreKey);
        replayingDuringReplay = onboarding->replayingOnboarding();
        co_return; // closed by a back request
    };
    tap(SettingsRowKind::tutorial);
    // One call, with false: finger drumming is switched off once for the replay.
    EXPECT_EQ(fingerDrumming, std::vector<bool> { false });
    EXPECT_EQ(fromMoreDuringReplay, true);
    EXPECT_TRUE(replayingDuringReplay);
    EXPECT_EQ(settings->getBool(OnboardingModel::tutorialFromMoreKey), false);
    EXPECT_FALSE(onboarding->replayingOnboarding());
}

// The first replay's pages are still sliding away when the learner starts it again: its end must not end the
// second one.
TEST_F(SettingsScreenTest, AReplayStartedWhileTheLastOneClosesStaysMarkedAsAReplay)
{
    NavigatorKeys::applicationKey() = navigator;
    // One timer per open replay, so the test decides which of them closes first. The timers are
    // held by pointer, so their addresses stay the same when the vector grows.
    std::vector<std::unique_ptr<QTimer>> closes;
    SettingsHooks::shared().openOnboarding = [&](QWidget*) -> QCoro::Task<> {
        closes.push_back(std::make_unique<QTimer>());
        closes.back()->setSingleShot(true);
        // The timer is picked before the coroutine suspends; after the second call closes.back()
        // would be another one.
        QTimer* closed = closes.back().get();
        co_await qCoro(closed, &QTimer::timeout);
    };
    tap(SettingsRowKind::tutorial);
    // The first replay is still waiting for its timer here, so two are open at once.
    tap(SettingsRowKind::tutorial);
    ASSERT_EQ(closes.size(), 2u);
    // Ends the older replay while the newer one is open. If its clean-up cleared the flags
    // regardless, both checks below would fail.
    closes[0]->start(0);
    advance(100);
    EXPECT_EQ(settings->getBool(OnboardingModel::tutorialFromMoreKey), true);
    EXPECT_TRUE(onboarding->replayingOnboarding());
    closes[1]->start(0);
    advance(100);
    EXPECT_EQ(settings->getBool(OnboardingModel::tutorialFromMoreKey), false);
    EXPECT_FALSE(onboarding->replayingOnboarding());
}

TEST_F(SettingsScreenTest, ALinkTheDesktopCannotOpenShowsTheToastWithTheAddressToCopy)
{
    NavigatorKeys::applicationKey() = navigator;
    std::vector<QUrl> asked;
    // The opener refers to a local vector, so it must be taken out again before the test ends.
    // Returning false reports that the address was not opened, which is what brings up the toast.
    const Browser::SystemOpener previous = Browser::installSystemOpener([&](const QUrl& url) {
        asked.push_back(url);
        return false; // no browser on this desktop
    });
    tap(SettingsRowKind::faq);
    // Restored before the first assertion, since a failing ASSERT leaves the test at once and
    // would skip it.
    Browser::installSystemOpener(previous);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].toString().endsWith("/pages/faq")) << asked[0].toString().toStdString();

    const auto toasts = window.findChildren<TambrixToastWidget*>();
    ASSERT_EQ(toasts.size(), 1u);
    const auto* address = toasts[0]->findChild<QLabel*>("toastDescription");
    ASSERT_NE(address, nullptr);
    // The toast has to carry the very address that was asked for, or the copied link would lead
    // elsewhere.
    EXPECT_EQ(address->text(), asked[0].toString());
    EXPECT_TRUE(address->textInteractionFlags().testFlag(Qt::TextSelectableByMouse)) << "the address can be copied";
    const auto texts = toasts[0]->findChildren<StyledText*>();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0]->text(), "No web browser could be opened. Open this address in your browser:");
    QDir().mkpath("artefacts");
    window.grab().save("artefacts/settings-link-without-browser.png");
}

// The settings list of a signed-in user in the tab column, at both window sizes and in three languages.
TEST_F(SettingsScreenTest, TheListFitsTheColumnInEveryLanguage)
{
    // Builds a fresh page for the host it is given, over the fixture's models, and lets 600 ms
    // pass before the layout is looked at.
    tambrix::test::checkLayouts({ { "settings",
        [this](QWidget* host) { return new SettingsScreen({ user.get(), onboarding.get(), settings.get() }, host); },
        [this] { advance(600); }, true, [](QWidget* window) {
            // The long address, cut in its middle, keeps its domain in every language; the row tells it whole.
            auto* row = window->findChild<SettingsScreen*>()->rowButton(SettingsRowKind::email);
            const auto* address = static_cast<SettingsTrailingText*>(row->trailing());
            EXPECT_TRUE(address->shownText().endsWith("@example.com")) << address->shownText().toStdString();
            // Whether the address is cut depends on the width left beside the title, so both
            // outcomes are allowed: shown whole, it needs no tooltip; cut, the tooltip must hold
            // the full text.
            EXPECT_EQ(row->toolTip(), address->shownText() == address->text() ? QString() : address->text());
        } } });
}
