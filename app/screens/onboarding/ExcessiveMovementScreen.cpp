/*
 * Fills the calibration page frame with a video and two texts, and reports showing, continuing and
 * going back to analytics. The kit tour opens over this page, so the page is still there when the
 * tour closes, while going back pops the page itself.
 */
#include "ExcessiveMovementScreen.h"

#include "OnboardingNavigation.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "screens/tour/DrumKitExplanationScreen.h"
#include "utils/navigation/Navigator.h"

#include "AppLocalizations.h"

// The texts are passed as functions rather than strings, so they can be looked up when a language
// is at hand.
ExcessiveMovementScreen::ExcessiveMovementScreen(QWidget* parent)
    : CalibrationScreen("excessiveMovementScreen", "asset://assets/images/onboarding/onboarding-angle-desktop.mp4",
          { [](const AppLocalizations& texts) { return texts.avoidExcessiveMovementTitle(); },
              [](const AppLocalizations& texts) { return texts.avoidExcessiveMovementBody(); }, {} },
          true, VideoPlacement::media, parent)
{
    OnboardingAnalytics::turnOnScreenPresented();
}

void ExcessiveMovementScreen::continuePressed()
{
    OnboardingAnalytics::excessiveMovementContinueTapped(seconds());
    // The tour reads its texts while it is built, so it is given the navigator as its parent.
    OnboardingNavigation::open(this, new DrumKitExplanationScreen(false, Navigator::of(this)), OnboardingNavigation::over());
}

void ExcessiveMovementScreen::backPressed()
{
    OnboardingAnalytics::excessiveMovementBackTapped();
    // With no navigator around the page, the tap is still reported but nothing closes.
    if (Navigator* navigator = Navigator::of(this))
        navigator->popWithoutAsking();
}
