/*
 * Mirrors the audio model's device list and selection into the drop-down, while a choice goes
 * straight to the model. Model changes and localization changes both end in refresh().
 */
#include "AudioOutputDevicePicker.h"

#include "models/provider/AudioModel.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/LocalizationRefresh.h"

AudioOutputDevicePicker::AudioOutputDevicePicker(AudioModel& audio, QWidget* parent)
    : TambrixPicker({}, QString(), [&audio](const QString& device) { audio.selectAudioOutputDevice(device); }, parent),
      model(&audio)
{
    setObjectName(QStringLiteral("outputDevicePicker"));
    connect(&audio, &AudioModel::changed, this, &AudioOutputDevicePicker::refresh);
    LocalizationRefresh::install(this, [this] { refresh(); });
    refresh();
}

void AudioOutputDevicePicker::refresh()
{
    // The guarded pointer turns null when the model is destroyed before the picker.
    if (model.isNull())
        return;
    // The entries are replaced only when the list differs.
    if (entries() != model->outputDevices())
        setEntries(model->outputDevices());
    // A selected device's name needs no translation, so it is shown even before localizations are
    // available.
    if (const std::optional<QString> device = model->selectedOutputDevice())
        setText(*device);
    else if (LocalizationRefresh::available(this))
        setText(LocalizationHelperStateless::localizations(this).selectAudioDeviceTitle());
}
