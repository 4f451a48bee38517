#pragma once

#include "ElectronicKitStepScreen.h"

// The Bluetooth road's first step: check that the module has Bluetooth; or switch to the cable road.
class ElectronicKitCompatibleScreen : public ElectronicKitStepScreen
{
    Q_OBJECT

public:
    explicit ElectronicKitCompatibleScreen(QWidget* parent = nullptr);

    void mainPressed() override;
    void secondaryPressed() override;
};
