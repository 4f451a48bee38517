#pragma once

#include "CalibrationScreen.h"

// Advice to play with control; the kit tour is pushed over it, and going back returns to the page below.
class ExcessiveMovementScreen : public CalibrationScreen
{
    Q_OBJECT

public:
    explicit ExcessiveMovementScreen(QWidget* parent = nullptr);

    void continuePressed() override;
    void backPressed() override;
};
