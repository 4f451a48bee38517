/*
 * Puts the song player behind the facade's interface, forwarding transport, timing and volume
 * calls to the one player it owns. Two steps do more: construction registers the metronome's note
 * sink, and loading converts both track buffers on their way in. Values are neither checked nor
 * clamped here, so they reach the player as given.
 */
#include "MusicHandlerEngineAdapter.h"

#include "HandedOverEngineBuffer.h"

MusicHandlerEngineAdapter::MusicHandlerEngineAdapter(NoteSink& metronomeSink)
{
    // Only the sink's address is passed on, so the sink must outlive the player's use of it.
    player.addMetronomeListener(&metronomeSink);
}

void MusicHandlerEngineAdapter::addListener(SongPlayerListener* listener) { player.addListener(listener); }

void MusicHandlerEngineAdapter::setTutorial(bool tutorial) { player.setTutorial(tutorial); }

void MusicHandlerEngineAdapter::loadMusicFiles(EngineBuffer vocal, EngineBuffer instrumental)
{
    // Both buffers are moved from, so they hold nothing for later use here. The player takes the
    // vocal track first and the instrumental second.
    player.loadMusicFiles(handOverEngineBuffer(std::move(vocal)), handOverEngineBuffer(std::move(instrumental)));
}

void MusicHandlerEngineAdapter::playSong() { player.playSong(); }

void MusicHandlerEngineAdapter::pauseSong() { player.pauseSong(); }

void MusicHandlerEngineAdapter::stopSong() { player.stopSong(); }

void MusicHandlerEngineAdapter::stopSongWithFadeOut(int length) { player.stopSongWithFadeOut(length); }

void MusicHandlerEngineAdapter::startTutorialCrossFade() { player.startTutorialCrossFade(); }

void MusicHandlerEngineAdapter::setSongPosition(double seconds) { player.setSongPosition(seconds); }

void MusicHandlerEngineAdapter::setSongSection(double start, double duration)
{
    player.setSongSection(start, duration);
}

void MusicHandlerEngineAdapter::setPlaybackSpeed(double ratio) { player.setPlaybackSpeed(ratio); }

void MusicHandlerEngineAdapter::setVolume(int track, double gain) { player.setVolume(track, gain); }

// These plain pointers carry no ownership. A callback registered with an audio output must stay
// alive until it is removed there, so remove it before this adapter goes.
std::vector<juce::AudioIODeviceCallback*> MusicHandlerEngineAdapter::getAudioCallbacks()
{
    return player.getAudioCallbacks();
}

void MusicHandlerEngineAdapter::setSequence(std::unique_ptr<juce::MidiMessageSequence> sequence)
{
    // Ownership of the sequence passes to the player; the parameter is null afterwards.
    player.setSequence(std::move(sequence));
}

void MusicHandlerEngineAdapter::setTimeSignatures(std::vector<SongTimeSignatureEvent> timeSignatures)
{
    player.setTimeSignatures(std::move(timeSignatures));
}

void MusicHandlerEngineAdapter::setTempos(std::vector<SongTempoEvent> tempos) { player.setTempos(std::move(tempos)); }

void MusicHandlerEngineAdapter::handleSampleRateUpdate(double sampleRate) { player.handleSampleRateUpdate(sampleRate); }
