/*
 * Opens the Bluetooth steps and mirrors ElectronicKitCable1Screen: the shared step base gets the
 * page's contents, and the two buttons choose the next page. The main button opens
 * ElectronicKitPairingScreen over this one, the second button changes to the cable steps.
 */
#include "ElectronicKitCompatibleScreen.h"

#include "ElectronicKitCable1Screen.h"
#include "ElectronicKitPairingScreen.h"
#include "OnboardingNavigation.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "utils/AppLocalization.h"

ElectronicKitCompatibleScreen::ElectronicKitCompatibleScreen(QWidget* parent)
    : ElectronicKitStepScreen({ .name = "electronicKitCompatibleScreen",
                                  .picture = "assets/images/onboarding/onboarding-bluetooth-desktop.jpg",
                                  .title = [](const AppLocalizations& t) { return t.bluetoothCompatibleTitle(); },
                                  .body = [](const AppLocalizations& t) { return t.bluetoothCompatibleDescription(); },
                                  .mainTitle = [](const AppLocalizations& t) { return t.bluetoothButton(); },
                                  .secondaryTitle = [](const AppLocalizations& t) { return t.connectWithCableButton(); },
                                  .helpSource = ElectronicKitHelpSource::bluetooth1 },
          parent)
{
    OnboardingAnalytics::bluetoothScreen1Presented();
}

void ElectronicKitCompatibleScreen::mainPressed()
{
    OnboardingNavigation::open(this, new ElectronicKitPairingScreen, OnboardingNavigation::over());
}

void ElectronicKitCompatibleScreen::secondaryPressed()
{
    // Replacing, as in the opposite direction: switching back and forth between the two first
    // pages does not make the stack grow, however often it is done.
    OnboardingNavigation::open(this, new ElectronicKitCable1Screen, OnboardingNavigation::replacing());
}
