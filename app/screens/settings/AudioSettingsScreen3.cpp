/*
 * Fills the frame of AudioSetupPage with the volume mixer between two explanatory texts. Its
 * action leaves both set-up pages at once, and refresh() sets the texts of the frame and the
 * labels.
 */
#include "AudioSettingsScreen3.h"

#include "utils/LocalizationRefresh.h"
#include "utils/navigation/Navigator.h"
#include "widgets/playalong/VolumeSettingsWidget.h"

#include <QLabel>
#include <QVBoxLayout>

AudioSettingsScreen3::AudioSettingsScreen3(EKitPreference preference, AudioSettingsScreen::Models models, QWidget* parent)
    : AudioSetupPage(preference, std::nullopt,
                     [this] {
                         // This page and the second one: back to the audio settings.
                         if (Navigator* navigator = Navigator::of(this))
                         {
                             // Expects the second page directly below this one. The navigator is
                             // looked up once, before the first pop, so the second pop does not
                             // need this page any more.
                             navigator->pop();
                             navigator->pop();
                         }
                     },
                     parent)
{
    setObjectName(QStringLiteral("audioSettingsScreen3"));
    heading = addHeading();
    muteText = addText();
    // Only the volume model is used from the given set, so the page keeps no copy of the models.
    mixerView = new VolumeSettingsWidget(true, models.volume, column()->parentWidget());
    column()->addWidget(mixerView);
    description = addText();
    column()->addStretch(1);
    LocalizationRefresh::install(this, [this] { refresh(); });
}

void AudioSettingsScreen3::refresh()
{
    const AppLocalizations& texts = localizations();
    refreshFrame(texts.doneTitle());
    heading->setText(texts.volumeSettingsTitle());
    muteText->setText(texts.muteDrumSound());
    description->setText(texts.muteDrumSoundDescription());
}
