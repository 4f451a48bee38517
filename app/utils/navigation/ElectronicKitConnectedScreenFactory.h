#pragma once

#include <QWidget>

#include <functional>

// Builds the page shown when an electronic kit is connected for the first time. The onboarding's electronic-kit
// step installs its screen here; until then the page is a labelled placeholder that only closes.
class ElectronicKitConnectedScreenFactory
{
public:
    using Factory = std::function<QWidget*()>;

    // An empty factory restores the placeholder.
    static void install(Factory factory);
    static QWidget* create();

private:
    static Factory& installed();
};
