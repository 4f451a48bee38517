#pragma once

#include "TickTimer.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// The guide-note player: plays the note-ons of the song's MIDI sequence at their times (50 ms late), so
// that the expected drum part can be heard. A 3 ms timer advances its own position by the elapsed time
// times the speed; the song player re-synchronises it with the instrumental track every 200 ms and at
// every seek.
class MidiAudioPlayer
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void processMidiMessage(const juce::MidiMessage& message) = 0;
    };

    static constexpr int tickPeriodMs = 3;

    MidiAudioPlayer(const TickTimer::Factory& makeTimer, std::function<double()> nowMs);
    ~MidiAudioPlayer();

    // Keeps the note-ons (velocity above 0) of the sequence, sorted by time, in place of any earlier ones.
    void loadMidiFile(const juce::MidiMessageSequence& sequence);

    void play();
    void pause();
    void updateTimestamp(double seconds);
    void setSection(double start, double duration);
    void clearSection();
    void setSpeed(double ratio) { speed = ratio; }

    void addListener(Listener* listener);
    // Removes the listener, drops the note sequence and forgets the last note played.
    void removeListener(Listener* listener);

    double position() const;
    bool isPlaying() const { return timer->isRunning(); }

private:
    void onTick();
    void checkMidiNotes(double from, double to);

    // Held by a tick, a re-synchronisation and every change of the notes or listeners, so the timer thread
    // and the message thread never walk or fire the notes at the same time.
    mutable std::mutex stateLock;
    std::unique_ptr<TickTimer> timer;
    std::function<double()> now;
    std::vector<Listener*> listeners;
    std::vector<juce::MidiMessage> notes;
    bool hasSequence = false;
    double currentPosition = 0.0;
    double lastTickTime = 0.0; // 0: not ticked yet
    int lastFiredIndex = -1;
    double sectionStart = 0.0;
    double sectionEnd = 0.0;
    bool sectionOn = false;
    std::atomic<double> speed { 1.0 };
};
