#pragma once

#include "EngineBuffer.h"
#include "SongPlayerListener.h"
#include "SongTimingEvents.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <memory>
#include <vector>

// The song player as the facade drives it: a song's two tracks, the guide notes and the metronome. The
// defaults do nothing and offer no audio callbacks.
class EngineSongPlayer
{
public:
    virtual ~EngineSongPlayer() = default;

    virtual void addListener(SongPlayerListener*) {}

    virtual void setTutorial(bool) {}
    // Queued for the music thread, which copies the buffers; an empty buffer means no such track.
    virtual void loadMusicFiles(EngineBuffer /*vocal*/, EngineBuffer /*instrumental*/) {}

    virtual void playSong() {}
    virtual void pauseSong() {}
    virtual void stopSong() {}
    virtual void stopSongWithFadeOut(int /*length*/) {}
    virtual void startTutorialCrossFade() {}
    virtual void setSongPosition(double /*seconds*/) {}
    virtual void setSongSection(double /*start*/, double /*duration*/) {}
    virtual void setPlaybackSpeed(double /*ratio*/) {}
    // Track 0 is the vocal track, 1 the instrumental track.
    virtual void setVolume(int /*track*/, double /*gain*/) {}

    // One callback per present track.
    virtual std::vector<juce::AudioIODeviceCallback*> getAudioCallbacks() { return {}; }

    // Takes the sequence over.
    virtual void setSequence(std::unique_ptr<juce::MidiMessageSequence>) {}
    virtual void setTimeSignatures(std::vector<SongTimeSignatureEvent>) {}
    virtual void setTempos(std::vector<SongTempoEvent>) {}
    virtual void handleSampleRateUpdate(double) {}
};
