#pragma once

#include "EngineSongPlayer.h"
#include "Music/MusicHandler.h"

#include <vector>

// The song player as the facade drives it: the song's two tracks, the guide notes and the metronome.
class MusicHandlerEngineAdapter : public EngineSongPlayer
{
public:
    // The metronome plays its clicks through the given note sink (the synthesiser).
    explicit MusicHandlerEngineAdapter(NoteSink& metronomeSink);

    MusicHandler& musicHandler() { return player; }

    void addListener(SongPlayerListener* listener) override;

    void setTutorial(bool tutorial) override;
    void loadMusicFiles(EngineBuffer vocal, EngineBuffer instrumental) override;

    void playSong() override;
    void pauseSong() override;
    void stopSong() override;
    void stopSongWithFadeOut(int length) override;
    void startTutorialCrossFade() override;
    void setSongPosition(double seconds) override;
    void setSongSection(double start, double duration) override;
    void setPlaybackSpeed(double ratio) override;
    void setVolume(int track, double gain) override;

    std::vector<juce::AudioIODeviceCallback*> getAudioCallbacks() override;

    void setSequence(std::unique_ptr<juce::MidiMessageSequence> sequence) override;
    void setTimeSignatures(std::vector<SongTimeSignatureEvent> timeSignatures) override;
    void setTempos(std::vector<SongTempoEvent> tempos) override;
    void handleSampleRateUpdate(double sampleRate) override;

private:
    MusicHandler player;
};
