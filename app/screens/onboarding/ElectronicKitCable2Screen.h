#pragma once

#include "ElectronicKitStepScreen.h"

// The cable road's second step: plug the cable into the drum module.
class ElectronicKitCable2Screen : public ElectronicKitStepScreen
{
    Q_OBJECT

public:
    explicit ElectronicKitCable2Screen(QWidget* parent = nullptr);

    void mainPressed() override;
};
