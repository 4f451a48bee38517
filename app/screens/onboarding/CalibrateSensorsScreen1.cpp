/*
 * Supplies a calibration page whose body text depends on the connected sensors, and links it
 * between the device choice and the headphones page.
 */
#include "CalibrateSensorsScreen1.h"

#include "ConnectDeviceScreen.h"
#include "HeadphonesScreen.h"
#include "OnboardingNavigation.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModels.h"

#include "AppLocalizations.h"

namespace {

// The body ends with the sticks' step when a second-generation sensor is also listed, else the foot sensors'.
QString body(const AppLocalizations& texts)
{
    // Evaluated whenever the frame sets its texts, so the ending reflects the sensors at that
    // moment. Without a sensors model the second ending is used.
    const SensorsTarget* sensors = SharedModels::find<SensorsTarget>();
    const bool secondGeneration = sensors != nullptr && sensors->korvanta2Connected();
    return texts.calibrateBody() + QStringLiteral(" ") + (secondGeneration ? texts.calibrateBody1() : texts.calibrateBody2());
}

} // namespace

// The third text creates the text button that calls backPressed; the false argument leaves out the
// back arrow, so the page has one way back.
CalibrateSensorsScreen1::CalibrateSensorsScreen1(QWidget* parent)
    : CalibrationScreen("calibrateSensorsScreen1", "asset://assets/images/onboarding/onboarding-calibrate-desktop-1.mp4",
          { [](const AppLocalizations& texts) { return texts.calibrateTitle(); }, &body,
              [](const AppLocalizations& texts) { return texts.backToConnectionButton(); } },
          false, VideoPlacement::mediaBottomWhenShort, parent)
{
    OnboardingAnalytics::calibrateScreenPresented();
}

void CalibrateSensorsScreen1::continuePressed()
{
    OnboardingAnalytics::calibrateContinueTapped(seconds());
    OnboardingNavigation::open(this, new HeadphonesScreen, OnboardingNavigation::replacing());
}

void CalibrateSensorsScreen1::backPressed()
{
    // Continue and back both replace this page, so the device choice is built anew.
    OnboardingNavigation::open(this, new ConnectDeviceScreen, OnboardingNavigation::replacing());
}
