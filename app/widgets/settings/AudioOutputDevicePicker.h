#pragma once

#include "widgets/elements/TambrixPicker.h"

#include <QPointer>

class AudioModel;

// The drop-down of output devices, following the audio model: the devices the engine offers, showing the
// device in use or "Select Audio Device"; a choice goes to the model.
class AudioOutputDevicePicker : public TambrixPicker
{
    Q_OBJECT
public:
    explicit AudioOutputDevicePicker(AudioModel& model, QWidget* parent = nullptr);

private:
    void refresh();

    QPointer<AudioModel> model;
};
