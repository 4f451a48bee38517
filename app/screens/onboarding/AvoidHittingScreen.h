#pragma once

#include "CalibrationScreen.h"

// Advice not to hit the drumsticks together; the next advice is pushed over it.
class AvoidHittingScreen : public CalibrationScreen
{
    Q_OBJECT

public:
    explicit AvoidHittingScreen(QWidget* parent = nullptr);

    void continuePressed() override;
    void backPressed() override;
};
