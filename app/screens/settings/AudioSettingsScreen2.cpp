/*
 * Fills the frame of AudioSetupPage with a device picker and the requirements of one preference.
 * The constructor creates the labels empty, and refresh() sets their texts; the page's action
 * pushes the third page with the same preference and models.
 */
#include "AudioSettingsScreen2.h"

#include "AudioSettingsScreen3.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/settings/AudioOutputDevicePicker.h"

#include <QLabel>
#include <QVBoxLayout>

// The callback goes to the base class before models is initialised, so it must not run during
// construction. It needs this-> because the constructor's parameter hides the method preference().
AudioSettingsScreen2::AudioSettingsScreen2(EKitPreference preference, AudioSettingsScreen::Models given, QWidget* parent)
    : AudioSetupPage(preference, TopBarStyle::cancel,
                     [this] { TambrixNavigator::push(this, new AudioSettingsScreen3(this->preference(), models)); }, parent),
      models(given)
{
    setObjectName(QStringLiteral("audioSettingsScreen2"));
    heading = addHeading();
    body = addText();
    devices = new AudioOutputDevicePicker(*models.audio, column()->parentWidget());
    column()->addWidget(devices);
    requirement = addText();
    // The audio cable set-up has no part about finding the drum module, so both pointers stay null
    // for it.
    if (preference != EKitPreference::audioCable)
    {
        findHeading = addHeading();
        findText = addText();
    }
    column()->addStretch(1);
    LocalizationRefresh::install(this, [this] { refresh(); });
}

void AudioSettingsScreen2::refresh()
{
    const AppLocalizations& texts = localizations();
    refreshFrame(texts.nextTitle());
    heading->setText(texts.audioOutputDeviceTitle());
    body->setText(texts.audioOutputDeviceBody());
    switch (preference())
    {
    case EKitPreference::audioCable:
        requirement->setText(texts.usbAndAudioJack());
        // Returns instead of breaking, because the two labels used after the switch do not exist
        // for this preference.
        return;
    case EKitPreference::bluetoothModule:
        requirement->setText(texts.drumModuleSupportBluetooth() + QStringLiteral("\n\n") + texts.referToManual());
        break;
    default:
        requirement->setText(texts.drumModuleSupportUsb() + QStringLiteral("\n\n") + texts.referToManual());
        break;
    }
    findHeading->setText(texts.findDrumModuleTitle());
    findText->setText(texts.findDrumModuleDescription());
}
