/*
 * Hands out a new page from the installed factory, or the default page while that factory is
 * empty.
 */
#include "ElectronicKitConnectedScreenFactory.h"

#include "screens/onboarding/ElectronicKitConnectedScreen.h"

void ElectronicKitConnectedScreenFactory::install(Factory factory) { installed() = std::move(factory); }

QWidget* ElectronicKitConnectedScreenFactory::create()
{
    if (installed())
        return installed()();
    return new ElectronicKitConnectedScreen();
}

ElectronicKitConnectedScreenFactory::Factory& ElectronicKitConnectedScreenFactory::installed()
{
    // Created on first use, so install may run early.
    static Factory factory;
    return factory;
}
