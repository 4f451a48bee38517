#include "HowToPlayScreen.h"

#include "AvoidHittingScreen.h"
#include "CalibrateSensorsScreen.h"
#include "OnboardingNavigation.h"
#include "services/analytics/OnboardingAnalytics.h"

#include "AppLocalizations.h"

HowToPlayScreen::HowToPlayScreen(QWidget* parent)
    : CalibrationScreen("howToPlayScreen", QString(),
          { [](const AppLocalizations& texts) { return texts.howToPlayTitle(); },
              [](const AppLocalizations& texts) { return texts.howToPlayBody(); }, {} },
          true, parent)
{
    // This page sends the calibration page's presented event and the avoid-hitting back event, as the
    // event catalogue has always counted them.
    OnboardingAnalytics::calibrateScreenPresented();
}

void HowToPlayScreen::continuePressed()
{
    OnboardingAnalytics::howToPlayContinueTapped(seconds());
    OnboardingNavigation::open(this, new AvoidHittingScreen, OnboardingNavigation::replacing());
}

void HowToPlayScreen::backPressed()
{
    OnboardingAnalytics::avoidBackTapped();
    OnboardingNavigation::open(this, new CalibrateSensorsScreen, OnboardingNavigation::replacing());
}
