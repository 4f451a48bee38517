#include "ElectronicKitConnectedScreenFactory.h"

#include "screens/connection/ElectronicKitPlaceholderPage.h"

void ElectronicKitConnectedScreenFactory::install(Factory factory) { installed() = std::move(factory); }

QWidget* ElectronicKitConnectedScreenFactory::create()
{
    if (installed())
        return installed()();
    return new ElectronicKitPlaceholderPage();
}

ElectronicKitConnectedScreenFactory::Factory& ElectronicKitConnectedScreenFactory::installed()
{
    static Factory factory;
    return factory;
}
