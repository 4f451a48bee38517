#include "TambrixApp.h"

#include "FirstFrameProbe.h"
#include "HomeView.h"
#include "LocalizationScope.h"
#include "RootTheme.h"
#include "models/provider/AnimatedImageModel.h"
#include "models/provider/LanguageModel.h"
#include "models/provider/OnboardingTarget.h"
#include "models/provider/Providers.h"
#include "services/TambrixInterop.h"
#include "startup/VersionBookkeeping.h"
#include "utils/AppLocalization.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/Navigator.h"
#include "widgets/TambrixToast.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"

#include <QDebug>
#include <QVBoxLayout>

#include <exception>

namespace {

Providers& providersOf(const TambrixApp::Options& options)
{
    return options.providers != nullptr ? *options.providers : Providers::shared();
}

std::function<bool()> onboardingDueOf(const TambrixApp::Options& options)
{
    if (options.onboardingDue)
        return options.onboardingDue;
    Providers& providers = providersOf(options);
    if (providers.offers<OnboardingTarget>())
    {
        OnboardingTarget* onboarding = &providers.read<OnboardingTarget>();
        return [onboarding] { return onboarding->onboardingDue(); };
    }
    // A registry without the onboarding row (tests of other parts) reads the stored key.
    SettingsStore* settings = options.settings != nullptr ? options.settings : &SettingsStore::instance();
    return [settings] { return !settings->getBool(VersionBookkeeping::triedOnboardingKey).value_or(false); };
}

std::function<void()> afterFirstFrameOf(const TambrixApp::Options& options)
{
    if (options.afterFirstFrame)
        return options.afterFirstFrame;
    return [] { TambrixInterop::instance(); };
}

// The rod and key animations, loaded without waiting after the first frame of every build of the root; a
// failure is logged and the next build resumes where it stopped.
QCoro::Task<> loadAnimatedFrames(Providers& providers)
{
    if (!providers.offers<AnimatedImageModel>())
        co_return;
    try
    {
        co_await providers.read<AnimatedImageModel>().loadAnimatedModels();
    }
    catch (const std::exception& error)
    {
        qWarning() << "Animated images not loaded:" << error.what();
    }
}

} // namespace

TambrixApp::TambrixApp(Options options, QWidget* parent)
    : QWidget(parent),
      language(providersOf(options).read<LanguageModel>()),
      scope(options.systemLanguages ? new LocalizationScope(this, *options.systemLanguages) : new LocalizationScope(this)),
      root(new Navigator(this))
{
    setObjectName("tambrixApp");
    RootTheme::apply(*this);
    applyLanguage();
    connect(&language, &LanguageModel::changed, this, [this, providers = &providersOf(options)] {
        applyLanguage();
        loadAnimatedFrames(*providers);
    });

    root->setObjectName("applicationNavigator");
    NavigatorKeys::applicationKey() = root;
    AppLocalization::setApplicationRoot(root);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(root);

    SettingsStore& settings = options.settings != nullptr ? *options.settings : SettingsStore::instance();
    homeView = new HomeView(*scope, onboardingDueOf(options), settings);
    // Whichever page changed a setting, the user hears once that it lives only until the program ends.
    connect(&settings, &SettingsStore::writeRefused, this, [this] {
        TambrixToast::showToastWithImage(root, scope->localizations().storageWriteError(), TambrixToast::errorImage);
    });
    if (Providers& providers = providersOf(options); providers.offers<OnboardingTarget>())
        connect(&providers.read<OnboardingTarget>(), &OnboardingTarget::changed, this, &TambrixApp::refreshHome);
    root->push(new PageRoute(homeView));

    // Created last so it lies above the navigator. The animations are decoded after the first frame, which
    // shows none of them: their workers would only slow it down.
    new FirstFrameProbe(
        [afterFirstFrame = afterFirstFrameOf(options), providers = &providersOf(options)] {
            afterFirstFrame();
            loadAnimatedFrames(*providers);
        },
        this);
}

void TambrixApp::refreshHome()
{
    if (homeView)
        homeView->refresh();
}

void TambrixApp::applyLanguage()
{
    scope->setApplicationLocale(language.locale());
}
