#pragma once

#include "ProgressPopup.h"

// The tick and "Saved to Gallery" after a recording was saved.
class SavingDialog : public ProgressPopup
{
    Q_OBJECT
public:
    explicit SavingDialog(const QString& text);
};
