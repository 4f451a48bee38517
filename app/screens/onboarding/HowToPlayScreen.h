#pragma once

#include "CalibrationScreen.h"

// The second-generation chain's playing-style clip, streamed from the account portal's web host.
class HowToPlayScreen : public CalibrationScreen
{
    Q_OBJECT

public:
    explicit HowToPlayScreen(QWidget* parent = nullptr);

    void continuePressed() override;
    void backPressed() override;
};
