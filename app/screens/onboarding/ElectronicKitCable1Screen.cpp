/*
 * Opens the cable steps by handing a page name, picture, text getters and help source to the
 * shared step base, which leaves only the two button reactions here. The main button puts
 * ElectronicKitCable2Screen over this page, while the second button swaps this page for
 * ElectronicKitCompatibleScreen.
 */
#include "ElectronicKitCable1Screen.h"

#include "ElectronicKitCable2Screen.h"
#include "ElectronicKitCompatibleScreen.h"
#include "OnboardingNavigation.h"
#include "utils/AppLocalization.h"

// The texts go in as functions of the localizations, not as finished strings, so each call reads
// them from the language object it is given.
ElectronicKitCable1Screen::ElectronicKitCable1Screen(QWidget* parent)
    : ElectronicKitStepScreen({ .name = "electronicKitCable1Screen",
                                  .picture = "assets/images/onboarding/onboarding-cable-desktop.jpg",
                                  .title = [](const AppLocalizations& t) { return t.usbTitle(); },
                                  .body = [](const AppLocalizations& t) { return t.usbComputerDescription(); },
                                  .mainTitle = [](const AppLocalizations& t) { return t.cableButton(); },
                                  .secondaryTitle = [](const AppLocalizations& t) { return t.connectWithBluetoothButton(); },
                                  .helpSource = ElectronicKitHelpSource::cable1 },
          parent)
{
}

void ElectronicKitCable1Screen::mainPressed()
{
    OnboardingNavigation::open(this, new ElectronicKitCable2Screen, OnboardingNavigation::over());
}

// The roads replace each other, so the stack never holds both first pages.
void ElectronicKitCable1Screen::secondaryPressed()
{
    OnboardingNavigation::open(this, new ElectronicKitCompatibleScreen, OnboardingNavigation::replacing());
}
