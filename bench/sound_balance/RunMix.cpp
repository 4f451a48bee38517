/*
 * Puts the synthesiser and the song player behind one output mix and blocks until each has its
 * audio ready, so that a rendering does not begin while samples or tracks are still loading. The
 * synthesiser stays in the mix for the object's whole life, while the song's callbacks join and
 * leave with each backing.
 */
#include "RunMix.h"

#include "Configuration/SampleLoader.h"
#include "DemoSongWriter.h"

#include <thread>

RunMix::RunMix(SampleCatalogue::Kit kit)
{
    synthesiser.initialize();
    synthesiser.setCurrentPlaybackSampleRate(rate);
    synthesiser.setGainMaster(1.0f);
    synthesiser.setGuideGainMaster(1.0f);
    synthesiser.setMetronomeGainMaster(1.0f);
    SampleLoader loader;
    loader.addListener(&synthesiser);
    loader.loadInstruments(SampleCatalogue::instrumentListJson(kit));
    // Loading goes on in the background, so the local loader has to live until it is idle; the
    // wait ends after 120 s at the latest.
    loader.waitUntilIdle(120000);

    audio.manager.addAudioCallback(&mix);
    mix.add(&synthesiser, audio.device);
}

RunMix::~RunMix()
{
    // Song callbacks leave first, then the synthesiser, then the mix itself, the reverse of how
    // they joined.
    stopBacking();
    mix.remove(&synthesiser, audio.device);
    audio.manager.removeAudioCallback(&mix);
}

void RunMix::playBacking(int chapter, bool vocals)
{
    stopBacking();
    const double seconds = demo_songs::DemoSongWriter::songSeconds();
    instrumental = demo_songs::DemoSongWriter::backingTrack(chapter, seconds);
    // Without vocals the buffer is empty, and the wait below does not ask for a vocal track.
    vocal = vocals ? demo_songs::DemoSongWriter::vocalTrack(chapter, seconds) : std::vector<std::uint8_t>{};
    music.loadMusicFiles(HandedOverBuffer(vocal.data(), static_cast<int>(vocal.size())),
                         HandedOverBuffer(instrumental.data(), static_cast<int>(instrumental.size())));
    // the loader thread may not have taken the job yet when this asks
    while (music.isLoading() || !music.hasInstrumentalTrack() || (vocals && !music.hasVocalTrack()))
        std::this_thread::yield();
    music.setVolume(0, 1.0);
    music.setVolume(1, 1.0);
    // as the engine does on play: the song's callbacks join the output
    for (auto* callback : music.getAudioCallbacks())
        mix.add(callback, audio.device);
    music.playSong();
    // blocks that meet the decoder still moving to the start stay silent
    while (music.isPreloading())
        std::this_thread::yield();
    backingPlays = true;
}

void RunMix::stopBacking()
{
    // The flag makes repeated calls harmless, including those from playBacking and the destructor
    // when nothing plays.
    if (backingPlays) {
        for (auto* callback : music.getAudioCallbacks())
            mix.remove(callback, audio.device);
        music.stopSong();
    }
    backingPlays = false;
}

void RunMix::resetMeasures()
{
    mix.resetLimiterMeasures();
}
