/*
 * Describes the second cable page to the shared step base and reports to analytics that it was
 * presented. It has no second button, so the only way forward from here is the main button, which
 * opens ElectronicKitCable3Screen over it.
 */
#include "ElectronicKitCable2Screen.h"

#include "ElectronicKitCable3Screen.h"
#include "OnboardingNavigation.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "utils/AppLocalization.h"

ElectronicKitCable2Screen::ElectronicKitCable2Screen(QWidget* parent)
    : ElectronicKitStepScreen({ .name = "electronicKitCable2Screen",
                                  .picture = "assets/images/onboarding/onboarding-usb-desktop.jpg",
                                  .title = [](const AppLocalizations& t) { return t.connectUsbToDrumKit(); },
                                  .body = [](const AppLocalizations& t) { return t.connectUsbToDrumKitDescription(); },
                                  .mainTitle = [](const AppLocalizations& t) { return t.continueButton(); },
                                  .secondaryTitle = {},
                                  .helpSource = ElectronicKitHelpSource::cable2 },
          parent)
{
    // Sent from the constructor: the event counts once for each page object, when it is built and
    // not each time it is shown.
    OnboardingAnalytics::cableScreen1Presented();
}

void ElectronicKitCable2Screen::mainPressed()
{
    OnboardingNavigation::open(this, new ElectronicKitCable3Screen, OnboardingNavigation::over());
}
