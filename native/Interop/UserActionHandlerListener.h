#pragma once

#include "SongTimingEvents.h"

// The song data the engine's facade hands on: the song's notes, metre, tempo map and position.
class UserActionHandlerListener
{
public:
    virtual ~UserActionHandlerListener() = default;

    virtual void startSendingMidi() = 0;
    virtual void sentAllMidi() = 0;
    virtual void addMidiData(int index, double start, double duration, int note, int velocity) = 0;
    virtual void musicTimeUpdated(double position, double total, double sectionStart, double sectionDuration) = 0;
    virtual void startSendingTimeSignatures() = 0;
    virtual void addedTimeSignature(const SongTimeSignatureEvent& event) = 0;
    virtual void timeSignaturesSent() = 0;
    virtual void startSendingTempos() = 0;
    virtual void addedTempo(const SongTempoEvent& event) = 0;
    virtual void temposSent() = 0;
};
