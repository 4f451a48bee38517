#pragma once

#include "HandedOverBuffer.h"
#include "SerialWorkerThread.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <memory>
#include <vector>

// Reads a song's standard MIDI file on the "midiLoader" thread and reports its notes (note-on paired with
// its note-off), its tempo map, its time signatures and one MIDI sequence per track to its listeners, all
// from that thread.
class MidiHandler
{
public:
    struct TempoEvent
    {
        double time = 0.0; // seconds from the start of the song
        double tempo = 0.0; // beats per minute
        bool operator==(const TempoEvent&) const = default;
    };

    struct TimeSignatureEvent
    {
        double time = 0.0; // seconds
        int numerator = 4;
        int denominator = 4; // the note value as written in the score: 4, 8, ...
        bool operator==(const TimeSignatureEvent&) const = default;
    };

    // What a listener hears of one file, in this order: startSendingMidi; per track sequenceLoaded and
    // then that track's notes in the order in which they end; addTimeSignatures; sentAllMidi.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void startSendingMidi() = 0;
        virtual void sentAllMidi() = 0;
        // index: of the closing event within its track; start and duration in seconds; velocity 1..127.
        virtual void addMidiData(int index, double start, double duration, int note, int velocity) = 0;
        virtual void addTimeSignatures(std::vector<TempoEvent> tempos, std::vector<TimeSignatureEvent> timeSignatures) = 0;
        // A copy of one track of the file (time stamps in seconds); the listener owns it.
        virtual void sequenceLoaded(std::unique_ptr<juce::MidiMessageSequence> sequence) = 0;
    };

    // sleepMs spaces out the bursts of messages (10 ms before and after the notes).
    explicit MidiHandler(std::function<void(int)> sleepMs = {});
    ~MidiHandler();

    // Message thread: queues the file for the loader thread and returns at once.
    void loadMidiFile(HandedOverBuffer file);
    // A null or already present listener is ignored. Listeners are called the last added first.
    void addListener(Listener* listener);

    bool isLoading() const { return loader.isBusy(); }

private:
    void process(HandedOverBuffer file);
    void forEachListener(const std::function<void(Listener&)>& call);

    std::function<void(int)> sleepMs;
    juce::CriticalSection listenerLock;
    std::vector<Listener*> listeners;
    SerialWorkerThread loader { "midiLoader" };
};
