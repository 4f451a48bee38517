#pragma once

#include "AudioSettingsScreen.h"
#include "AudioSetupPage.h"

class VolumeSettingsWidget;

// The third page of a wired set-up: mute the application's drums, since the module plays its own. "Done"
// closes this page and the second one, back to the audio settings.
class AudioSettingsScreen3 : public AudioSetupPage
{
    Q_OBJECT
public:
    AudioSettingsScreen3(EKitPreference preference, AudioSettingsScreen::Models models, QWidget* parent = nullptr);

    VolumeSettingsWidget* mixer() const { return mixerView; }

private:
    void refresh();

    QLabel* heading = nullptr;
    QLabel* muteText = nullptr;
    VolumeSettingsWidget* mixerView = nullptr;
    QLabel* description = nullptr;
};
