#include "OnboardingModel.h"

#include "services/analytics/OnboardingAnalytics.h"
#include "startup/VersionBookkeeping.h"
#include "utils/Clock.h"
#include "utils/SettingsStore.h"

namespace {

const Clock& clockOf(const OnboardingModel::Services& services)
{
    static const SystemClock systemClock;
    return services.clock != nullptr ? *services.clock : systemClock;
}

} // namespace

QCoro::Task<std::unique_ptr<OnboardingModel>> OnboardingModel::create(Services services)
{
    // The store opens synchronously on this platform; the factory keeps its asynchronous form for the
    // start-up order.
    co_return std::make_unique<OnboardingModel>(services);
}

OnboardingModel::OnboardingModel(Services services)
    : settings(services.settings != nullptr ? *services.settings : SettingsStore::instance()),
      clock(clockOf(services)),
      started(clock.now()),
      onboarding(!settings.getBool(VersionBookkeeping::triedOnboardingKey).value_or(false)),
      connectionHelp(!settings.getBool(triedConnectingKey).value_or(false))
{
}

void OnboardingModel::showedConnectionHelp()
{
    connectionHelp = false;
    settings.setBool(triedConnectingKey, true);
}

void OnboardingModel::finishOnboarding(const QString& location, bool withTabBarTutorial)
{
    // Whole seconds, truncated: 75.9 s counts as 75.
    OnboardingAnalytics::onboardingFinished(location, started.msecsTo(clock.now()) / 1000);
    onboarding = false;
    replaying = false;
    if (withTabBarTutorial)
        tutorial = true;
    // The root switches to the main layout before the key is written.
    emit changed();
    settings.setBool(VersionBookkeeping::triedOnboardingKey, true);
}

bool OnboardingModel::tutorialFromMore() const { return settings.getBool(tutorialFromMoreKey).value_or(false); }
