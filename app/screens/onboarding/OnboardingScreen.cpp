/*
 * Fills itself with the theme's background colour and leaves the first page to a frame probe,
 * which calls openFirstPage after construction. The user model is therefore read at that point,
 * not in the constructor.
 */
#include "OnboardingScreen.h"

#include "ConnectDeviceScreen.h"
#include "IntroScreen.h"
#include "models/provider/CourseModel.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "screens/root/FirstFrameProbe.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "services/api/services/DrumKitApiService.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"

OnboardingScreen::OnboardingScreen(SettingsStore& settings, QWidget* parent) : QWidget(parent)
{
    setObjectName("onboardingScreen");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Theme::background);
    setPalette(palette);

    OnboardingAnalytics::onboardingStarted();
    // Fresh electronic-kit presets for the wizard; the flow neither waits for them nor minds a failure.
    static_cast<void>(DrumKitApiService::getElectronicDrumKits());
    // Only a missing value gets the default, so a choice stored earlier, true or false, survives
    // another pass through the wizard.
    if (!settings.getBool(CourseModel::sheetMusicKey).has_value())
        settings.setBool(CourseModel::sheetMusicKey, false);
    new FirstFrameProbe([this] { openFirstPage(); }, this);
}

void OnboardingScreen::openFirstPage()
{
    const UserModel* users = SharedModels::find<UserModel>();
    // A missing user model, a signed-out user and an unverified one end up alike: all three open
    // the intro.
    const bool verified = users != nullptr && users->user().has_value() && users->user()->verified == 1;
    PushOptions options;
    options.animated = false;
    QWidget* first = verified ? static_cast<QWidget*>(new ConnectDeviceScreen) : new IntroScreen;
    static_cast<void>(TambrixNavigator::push(this, first, options));
}
