#pragma once

#include <QObject>

// The mixer. Readers outside the run need the metronome's mute state and its toggle.
class VolumeTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool metronomeMuted() const = 0;
    // Mutes or unmutes the metronome in the engine and in the settings; notifies.
    virtual void muteMetronome(bool muted) = 0;

signals:
    void changed();
};
