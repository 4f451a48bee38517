#pragma once

#include <QObject>
#include "models/run/Midi.h"

// One run's song data as the engine sends it, in the order of its messages: the notes, then the metre, then
// the tempo map. Created per run; the engine's song messages reach only the run that is open. The run's own
// readers (judging, highway, sheet music) extend it with what they read.
class PlayAlongTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // A new, empty note list.
    virtual void startSendingMidi() = 0;
    virtual void addMidiData(const Midi& note) = 0;
    // The note list is complete; notifies.
    virtual void sentAllMidi() = 0;

    // Empties the metre; each entry follows in time order. "All sent" only notifies (`changed()`).
    virtual void startSendingTimeSignatures() = 0;
    virtual void addTimeSignature(double time, int numerator, int denominator) = 0;

    // Empties the tempo map; the entries follow, then `temposSent` sorts them and takes the song's tempo.
    virtual void startSendingTempos() = 0;
    virtual void addTempo(double time, double bpm) = 0;
    virtual void temposSent() = 0;

signals:
    void changed();
};
