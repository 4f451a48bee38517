#pragma once

#include "ProgressPopup.h"

// A spinner and "Preparing preview..." while a recording is processed, in a box of 213 by 160.
class ProcessingDialog : public ProgressPopup
{
    Q_OBJECT
public:
    explicit ProcessingDialog(const QString& text);
};
