/*
 * Supplies the clip, texts and events of a calibration page to the shared frame and links it
 * between the headphones page and the how-to-play page.
 */
#include "CalibrateSensorsScreen.h"

#include "HeadphonesScreen.h"
#include "HowToPlayScreen.h"
#include "OnboardingNavigation.h"
#include "services/analytics/OnboardingAnalytics.h"

#include "AppLocalizations.h"

// There is no secondary text, so going back relies on the frame's own arrow, asked for by the true
// argument.
CalibrateSensorsScreen::CalibrateSensorsScreen(QWidget* parent)
    : CalibrationScreen("calibrateSensorsScreen", "asset://assets/images/onboarding/onboarding-calibrate-desktop-2.mp4",
          { [](const AppLocalizations& texts) { return texts.calibrateDrumsticks(); },
              [](const AppLocalizations& texts) { return texts.calibrateBody3(); }, {} },
          true, VideoPlacement::mediaBottomWhenShort, parent)
{
    OnboardingAnalytics::calibrateScreenPresented();
}

void CalibrateSensorsScreen::continuePressed()
{
    OnboardingAnalytics::calibrateContinueTapped(seconds());
    // Replacing leaves no page to return to, which is why backPressed creates a new
    // HeadphonesScreen.
    OnboardingNavigation::open(this, new HowToPlayScreen, OnboardingNavigation::replacing());
}

void CalibrateSensorsScreen::backPressed()
{
    OnboardingAnalytics::calibrateSensorsBackTapped();
    OnboardingNavigation::open(this, new HeadphonesScreen, OnboardingNavigation::replacing());
}
