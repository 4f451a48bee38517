/*
 * Supplies one advice page's clip, texts and events to the shared calibration frame, and decides
 * which pages Continue and back open.
 */
#include "AvoidHittingScreen.h"

#include "ExcessiveMovementScreen.h"
#include "HowToPlayScreen.h"
#include "OnboardingNavigation.h"
#include "services/analytics/OnboardingAnalytics.h"

#include "AppLocalizations.h"

// The empty third text means no text button, so the frame's back arrow is what calls backPressed.
AvoidHittingScreen::AvoidHittingScreen(QWidget* parent)
    : CalibrationScreen("avoidHittingScreen", "asset://assets/images/onboarding/onboarding-bashing-desktop.mp4",
          { [](const AppLocalizations& texts) { return texts.avoidHittingTitle(); },
              [](const AppLocalizations& texts) { return texts.avoidHittingBody(); }, {} },
          true, VideoPlacement::media, parent)
{
    OnboardingAnalytics::turnOnScreenPresented();
}

void AvoidHittingScreen::continuePressed()
{
    // This page object survives under the next one, so a second Continue after coming back still
    // counts from its first creation.
    OnboardingAnalytics::avoidHittingContinueTapped(seconds());
    // Pushed over this page, so going back from the next one returns here.
    OnboardingNavigation::open(this, new ExcessiveMovementScreen, OnboardingNavigation::over());
}

void AvoidHittingScreen::backPressed()
{
    OnboardingAnalytics::avoidBackTapped();
    OnboardingNavigation::open(this, new HowToPlayScreen, OnboardingNavigation::replacing());
}
