#pragma once

#include "models/enums/EKitPreference.h"

#include <QLabel>

// The text under a set-up tile: "Option n: " in bold, then the set-up's description.
class AudioSettingOption : public QLabel
{
    Q_OBJECT
public:
    explicit AudioSettingOption(EKitPreference preference, QWidget* parent = nullptr);

    EKitPreference preference() const { return shown; }
    // The text without its markup.
    QString plainText() const;

private:
    void refresh();

    EKitPreference shown;
};
