#pragma once

#include "CalibrationScreen.h"

// The second-generation chain's first page: calibrating the drumsticks.
class CalibrateSensorsScreen : public CalibrationScreen
{
    Q_OBJECT

public:
    explicit CalibrateSensorsScreen(QWidget* parent = nullptr);

    void continuePressed() override;
    void backPressed() override;
};
