/*
 * Shows the headphones advice and then acts as the fork of the flow: its one button picks the next
 * page from the devices connected at that moment. The chosen page replaces this one.
 */
#include "HeadphonesScreen.h"

#include "CalibrateSensorsScreen.h"
#include "ExploreCoursesScreen.h"
#include "FingerDrummingScreen.h"
#include "OnboardingNavigation.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModels.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "utils/LocalizationRefresh.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/onboarding/OnboardingImage.h"
#include "widgets/onboarding/OnboardingPage.h"
#include "widgets/onboarding/OnboardingTextColumn.h"


HeadphonesScreen::HeadphonesScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName("headphonesScreen");
    OnboardingAnalytics::headphonesScreenPresented();

    OnboardingBottomWidget::Options bar;
    bar.onMainPressed = [this] { continuePressed(); };
    OnboardingPage::Layout layout;
    layout.media = new OnboardingImage(
        "assets/images/onboarding/onboarding-headphones.png", OnboardingImage::Fit::height, Qt::AlignCenter);
    layout.overlayInSafeArea = false;
    const OnboardingPage::Parts parts = OnboardingPage::build(this, layout, std::move(bar));
    frame = parts.sheet;
    texts = parts.texts;

    LocalizationRefresh::install(this, [this] {
        texts->setTexts(localizations().wiredHeadphonesTitle());
        texts->bar()->setMainTitle(localizations().continueButton());
    });
}

// The order of the tests matters: korvanta2Connected() wins even if inputCount() is above 0 as
// well. Without it, an inputCount() of 1 leads to ExploreCoursesScreen in its getting-started
// form, and 0 leads to FingerDrummingScreen. A missing sensors model counts as no device.
void HeadphonesScreen::continuePressed()
{
    // Read on the press and not in the constructor, so a device plugged in while the page is open
    // still counts.
    const SensorsTarget* sensors = SharedModels::find<SensorsTarget>();
    QWidget* next = nullptr;
    if (sensors != nullptr && sensors->korvanta2Connected())
        next = new CalibrateSensorsScreen;
    else if (sensors != nullptr && sensors->inputCount() > 0)
        next = new ExploreCoursesScreen(false);
    else
        next = new FingerDrummingScreen;
    OnboardingNavigation::open(this, next, OnboardingNavigation::replacing());
}
