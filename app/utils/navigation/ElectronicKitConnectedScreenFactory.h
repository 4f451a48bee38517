#pragma once

#include <QWidget>

#include <functional>

// Builds the page shown when an electronic kit is connected for the first time: the connected page of the
// electronic-kit wizard, unless a test installs another.
class ElectronicKitConnectedScreenFactory
{
public:
    using Factory = std::function<QWidget*()>;

    // An empty factory restores the connected page.
    static void install(Factory factory);
    static QWidget* create();

private:
    static Factory& installed();
};
