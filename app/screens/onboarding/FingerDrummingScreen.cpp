/*
 * Switches the drum kit model to finger drumming as soon as the page is built, then offers a way
 * on to the instructions and a way back to the headphones page. Both ways replace this page
 * instead of stacking on it, so going back cannot rely on a page below and builds a new one.
 */
#include "FingerDrummingScreen.h"

#include "HeadphonesScreen.h"
#include "HowToFingerDrumScreen.h"
#include "OnboardingNavigation.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/SharedModels.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "utils/LocalizationRefresh.h"
#include "widgets/onboarding/OnboardingImage.h"
#include "widgets/onboarding/OnboardingPage.h"
#include "widgets/onboarding/OnboardingTextColumn.h"

FingerDrummingScreen::FingerDrummingScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName("fingerDrummingScreen");
    OnboardingAnalytics::fingerDrummingPresented();
    // Switched on here, never off: coming back to this page toggles nothing.
    if (auto* kits = SharedModels::find<DrumKitModel>(); kits != nullptr && !kits->fingerDrummingEnabled())
        kits->toggleFingerDrumming();

    OnboardingBottomWidget::Options bar;
    bar.onMainPressed = [this] { continuePressed(); };
    OnboardingPage::Layout layout;
    layout.media = new OnboardingImage("assets/images/onboarding/onboarding-finger-drumming-desktop.png",
        OnboardingImage::Fit::contain, Qt::AlignTop | Qt::AlignHCenter);
    // Gives the back arrow this page's own action, which opens the headphones page in place of
    // this one.
    layout.ownBack = [this] { backPressed(); };
    const OnboardingPage::Parts parts = OnboardingPage::build(this, layout, std::move(bar));
    frame = parts.sheet;
    texts = parts.texts;

    // Texts are set only in this callback, which reads localizations() on each run and so follows
    // a language change.
    LocalizationRefresh::install(this, [this] {
        texts->setTexts(localizations().fingerDrumming(), localizations().fingerDrummingBody());
        texts->bar()->setMainTitle(localizations().continueButton());
    });
}

void FingerDrummingScreen::continuePressed()
{
    OnboardingAnalytics::fingerDrummingContinueTapped();
    OnboardingNavigation::open(this, new HowToFingerDrumScreen, OnboardingNavigation::replacing());
}

void FingerDrummingScreen::backPressed()
{
    OnboardingAnalytics::fingerDrummingBackTapped();
    // A fresh HeadphonesScreen reports itself as presented again, and its continue button checks
    // the connected devices anew, so a kit plugged in meanwhile leads down another road.
    OnboardingNavigation::open(this, new HeadphonesScreen, OnboardingNavigation::replacing());
}
