#pragma once

#include "AudioSettingsScreen.h"
#include "AudioSetupPage.h"

// The second page of a wired set-up: the choice of the drum module as output device and what the set-up
// needs; "Next" leads to the set-up's volume page. Its cancel item closes it.
class AudioSettingsScreen2 : public AudioSetupPage
{
    Q_OBJECT
public:
    AudioSettingsScreen2(EKitPreference preference, AudioSettingsScreen::Models models, QWidget* parent = nullptr);

    TambrixPicker* devicePicker() const { return devices; }

private:
    void refresh();

    AudioSettingsScreen::Models models;
    TambrixPicker* devices = nullptr;
    QLabel* heading = nullptr;
    QLabel* body = nullptr;
    QLabel* requirement = nullptr;
    QLabel* findHeading = nullptr;
    QLabel* findText = nullptr;
};
