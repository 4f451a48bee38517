#pragma once

#include <QObject>
#include <QList>
#include <QStringList>

class VolumeTarget;

// The audio output settings: the engine's devices and buffer sizes, the latency used by judging, and what
// happens to the drums' sound when an electronic kit comes and goes.
class AudioTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The current device first; an empty list changes nothing.
    virtual void updateAudioDevices(const QStringList& names) = 0;
    // The current buffer size first, then the available ones; an empty list changes nothing.
    virtual void updateBufferSizes(const QList<int>& sizes) = 0;
    // Latency compensation for judging, in milliseconds.
    virtual int latencyDelay() const = 0;
    // An electronic kit was connected or the last one removed (the volume model may be none).
    virtual void drumKitConnected(VolumeTarget* volume) = 0;
    virtual void drumKitDisconnected(VolumeTarget* volume) = 0;

signals:
    void changed();
};
