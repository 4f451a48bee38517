#pragma once

#include "HandedOverBuffer.h"
#include "Metronome.h"
#include "MidiAudioPlayer.h"
#include "MidiHandler.h"
#include "MusicClock.h"
#include "SerialWorkerThread.h"
#include "TambrixAudioPlayer.h"
#include "TrackOutput.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <memory>
#include <vector>

// Plays the backing audio of a play-along song: an instrumental and an optional vocal MP3 track, handed
// over as byte buffers and built on the "musicLoader" thread, kept in step with the guide-note player and
// the metronome, and reported to the listeners every 200 ms while playing. The instrumental track is the
// song's clock. Every operation is called on the message thread, except setSequence, setTimeSignatures
// and setTempos, which come from the MIDI-file loader's thread.
class MusicHandler : private juce::Timer, private MidiAudioPlayer::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        // Seconds; the position is never above the total.
        virtual void musicTimeUpdated(double position, double total, double sectionStart, double sectionDuration) = 0;
        // A guide note from the guide-note player's timer thread.
        virtual void processMidiMessage(const juce::MidiMessage& message) = 0;
    };

    enum VolumeKind
    {
        vocalVolume = 0,
        instrumentalVolume = 1
    };

    static constexpr int positionReportMs = 200;

    explicit MusicHandler(MusicClock clock = MusicClock::realTime());
    ~MusicHandler() override;

    void setTutorial(bool tutorial);
    // Queues one hand-over: the vocal track (may be empty) and the instrumental track. Returns at once.
    void loadMusicFiles(HandedOverBuffer vocal, HandedOverBuffer instrumental);
    void setSequence(std::unique_ptr<juce::MidiMessageSequence> sequence);
    void setTimeSignatures(std::vector<MidiHandler::TimeSignatureEvent> timeSignatures);
    void setTempos(std::vector<MidiHandler::TempoEvent> tempos);

    void playSong();
    void pauseSong();
    void stopSong();
    void setSongPosition(double seconds);
    void setSongSection(double start, double duration);
    void setPlaybackSpeed(double ratio);
    void setVolume(int kind, double gain);
    // Ramps both tracks down over 0.4 s per unit of length, then stops; blocks the calling thread meanwhile.
    void stopSongWithFadeOut(int length);
    // Ramps both tracks up from 0.05 to 1.0 in twenty steps of 20 ms; blocks the calling thread meanwhile.
    void startTutorialCrossFade();

    // The audio device callbacks of the present tracks, the instrumental track's first.
    std::vector<juce::AudioIODeviceCallback*> getAudioCallbacks();
    void addListener(Listener* listener);
    void addMetronomeListener(Metronome::MetronomeListener* listener);
    void handleSampleRateUpdate(double rate);

    // Reports the instrumental track's position to the listeners; stops the 200 ms report at the end.
    void sendSongPosition();

    bool isLoading() const { return musicLoader.isBusy(); }
    bool isReportingPosition() const { return isTimerRunning(); }
    bool hasInstrumentalTrack() const;
    bool hasVocalTrack() const;
    bool hasGuidePlayer() const;
    // True while a track moves its decoder after a seek.
    bool isPreloading() const;
    // The gain last set on a track (kind 0 vocal, 1 instrumental); -1 without that track.
    double getTrackGain(int kind) const;
    Metronome& getMetronome() { return metronome; }

private:
    struct Music
    {
        HandedOverBuffer vocal;
        HandedOverBuffer instrumental;
    };

    void timerCallback() override;
    void processMidiMessage(const juce::MidiMessage& message) override;
    void loadMusic(Music music);
    std::unique_ptr<TambrixAudioPlayer> createTrack(HandedOverBuffer& buffer, const char* name, bool logEmpty);
    void rescheduleMetronomeIfPlaying();
    void setBothGains(double gain);
    std::vector<Listener*> listenerSnapshot();
    // Calls f on each present track, the vocal track first (under the handler lock).
    template <typename F>
    void forEachTrack(F&& f)
    {
        for (auto* track : { vocalTrack.get(), instrumentalTrack.get() })
            if (track != nullptr)
                f(*track);
    }

    const MusicClock clock;
    mutable juce::CriticalSection handlerLock; // over the track slots and the guide-note player
    juce::CriticalSection listenerLock;
    std::vector<Listener*> listeners;
    Metronome metronome;
    std::unique_ptr<MidiAudioPlayer> guidePlayer;
    std::unique_ptr<TambrixAudioPlayer> instrumentalTrack;
    std::unique_ptr<TambrixAudioPlayer> vocalTrack;
    TrackOutput instrumentalOutput;
    TrackOutput vocalOutput;
    double outputSampleRate = 44100.0;
    std::atomic<bool> tutorialFlag { false };
    SerialWorkerThread musicLoader { "musicLoader" };
};
