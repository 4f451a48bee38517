#pragma once

#include "CalibrationScreen.h"

// The first-generation sensors' calibration; its text button leads back to the device choice.
class CalibrateSensorsScreen1 : public CalibrationScreen
{
    Q_OBJECT

public:
    explicit CalibrateSensorsScreen1(QWidget* parent = nullptr);

    void continuePressed() override;
    void backPressed() override;
};
