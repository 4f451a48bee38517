#pragma once

#include "MidiHandler.h"
#include "NoteSink.h"
#include "TambrixAudioPlayer.h"
#include "TickTimer.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

// Plays a click on every beat of the song: note 76 on the first beat of a bar, 75 on the others, on the
// metronome channel. The click times are computed once per song from its tempo map and time signatures;
// a one-shot timer then sleeps until the next click. The instrumental track reports its position after
// every audio block, which keeps the clicks on the track's time.
class Metronome : public TambrixAudioPlayer::AudioPlayerListener
{
public:
    using MetronomeListener = NoteSink;

    struct Click
    {
        double time = 0.0; // seconds of song time, 55 ms after the beat
        bool accent = false;
        bool operator==(const Click&) const = default;
    };

    static constexpr int beatNote = 75;
    static constexpr int accentNote = 76;

    explicit Metronome(const TickTimer::Factory& makeTimer);
    ~Metronome() override;

    void setTimeSignatures(std::vector<MidiHandler::TimeSignatureEvent> timeSignatures);
    void setTempos(std::vector<MidiHandler::TempoEvent> tempos);
    void setSongDuration(double seconds);
    void setSectionDuration(double seconds);
    void setSectionPosition(double seconds);
    void removeSection();
    void setPosition(double seconds);
    void setUserResamplingRatio(double ratio, bool reschedule);

    void createMetronomeTimestamps();
    void startMetronome();
    void pauseMetronome();
    void stopMetronome();

    // The instrumental track's position after each audio block (audio thread).
    void timestampUpdated(double seconds) override;

    void addListener(MetronomeListener* listener);

    // The click list of a song: quarter notes, or dotted quarters when the denominator is 8, from 0 s
    // while below the duration; 120 beats per minute in 4/4 where the lists say nothing.
    static std::vector<Click> buildClicks(double songDuration,
        const std::vector<MidiHandler::TimeSignatureEvent>& timeSignatures,
        const std::vector<MidiHandler::TempoEvent>& tempos);
    // The timer period in milliseconds from the position to a click, at a speed.
    static int delayToClickMs(double clickTime, double position, double speed);

    std::vector<Click> clicks() const;
    double position() const;
    double speed() const;
    bool isTicking() const { return timer->isRunning(); }

private:
    void onTimer();
    void startTimerCalculation();
    void scheduleNextClick();
    void playMetronome(bool accent);

    mutable juce::CriticalSection lock;
    std::unique_ptr<TickTimer> timer;
    std::vector<MetronomeListener*> listeners;
    std::vector<Click> clickList;
    std::vector<MidiHandler::TimeSignatureEvent> timeSignatureList;
    std::vector<MidiHandler::TempoEvent> tempoList;
    Click nextClick;
    double currentPosition = 0.0;
    double currentSpeed = 1.0;
    double songDuration = 0.0;
    double sectionStart = 0.0;
    double sectionDuration = 0.0;
    double lastPlayedPosition = -1.0;
};
