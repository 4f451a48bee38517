#pragma once

#include "ElectronicKitStepScreen.h"

// The cable road's first step: get a USB Type-B cable; or switch to the Bluetooth road.
class ElectronicKitCable1Screen : public ElectronicKitStepScreen
{
    Q_OBJECT

public:
    explicit ElectronicKitCable1Screen(QWidget* parent = nullptr);

    void mainPressed() override;
    void secondaryPressed() override;
};
