/*
 * Coordinates two audio tracks, the guide player and the metronome as one song. loadMusicFiles
 * builds the tracks on the loader thread and swaps them in under the handler lock; the transport
 * calls then pass each change to the players under that same lock. Positions flow back through
 * sendSongPosition, which reads the instrumental track, passes its time to the guide player and
 * calls the listeners once the lock is free. The running report timer also serves as the sign that
 * the song is playing. Where both locks are needed, the handler lock is taken before the listener
 * lock.
 */
#include "MusicHandler.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <algorithm>

namespace {
constexpr int fadeStepMs = 20;
constexpr int fadeStepsPerLength = 20; // 0.05 of the gain per step
}

MusicHandler::MusicHandler(MusicClock musicClock)
    : clock(std::move(musicClock)), metronome(clock.makeMetronomeTimer)
{
}

MusicHandler::~MusicHandler()
{
    // The loader ends before anything is torn down; a job still running could otherwise put new
    // tracks into the slots after they were cleared.
    musicLoader.stopAndWait();
    stopTimer();
    const juce::ScopedLock sl(handlerLock);
    instrumentalOutput.setTrack(nullptr);
    vocalOutput.setTrack(nullptr);
}

void MusicHandler::setTutorial(bool tutorial)
{
    // Read when a track is built, so a change reaches the tracks of later loads and not those
    // already present.
    tutorialFlag = tutorial;
}

void MusicHandler::loadMusicFiles(HandedOverBuffer vocal, HandedOverBuffer instrumental)
{
    // The buffers are read when the music thread takes the hand-over, not now.
    auto music = std::make_shared<Music>(Music { std::move(vocal), std::move(instrumental) });
    musicLoader.post([this, music] { loadMusic(std::move(*music)); });
}

// Returns null for an empty buffer or one that does not decode, and the song then runs without
// that track. Only the log text depends on the name; logEmpty is false for the vocal track, which
// may be absent by design.
std::unique_ptr<TambrixAudioPlayer> MusicHandler::createTrack(HandedOverBuffer& buffer, const char* name, bool logEmpty)
{
    if (buffer.isMalformed())
        juce::Logger::writeToLog(juce::String("musicLoader: the ") + name + " track was handed over with an invalid buffer");
    if (buffer.isEmpty())
    {
        if (logEmpty)
            juce::Logger::writeToLog(juce::String("musicLoader: the ") + name + " track is empty; no " + name + " track");
        buffer.takeCopy();
        return nullptr;
    }

    auto* stream = new juce::MemoryInputStream(buffer.takeCopy());
    juce::MP3AudioFormat format;
    juce::AudioFormatReader* reader = format.createReaderFor(stream, true); // deletes the stream on failure
    if (reader == nullptr)
    {
        juce::Logger::writeToLog(juce::String("musicLoader: the ") + name + " track does not decode as MP3; no " + name + " track");
        return nullptr;
    }

    // The rate is copied under the lock because handleSampleRateUpdate writes it from another
    // thread. The track is built after the lock is released, so playback controls need not wait
    // for it.
    double rate;
    {
        const juce::ScopedLock sl(handlerLock);
        rate = outputSampleRate;
    }
    auto track = std::make_unique<TambrixAudioPlayer>(reader, true, 2, rate);
    track->setLooping(tutorialFlag.load());
    return track;
}

void MusicHandler::loadMusic(Music music)
{
    // Both tracks are built before the lock is taken, which leaves only the pointer swap inside
    // it. A null result replaces the old track too, so nothing of the previous song stays behind.
    auto newInstrumental = createTrack(music.instrumental, "instrumental", true);
    auto newVocal = createTrack(music.vocal, "vocal", false);

    std::unique_ptr<TambrixAudioPlayer> oldInstrumental, oldVocal;
    {
        const juce::ScopedLock sl(handlerLock);
        if (instrumentalTrack != nullptr)
            instrumentalTrack->removeListener(&metronome);
        // The slots' callbacks may be attached to the device: they let go of the old tracks first.
        instrumentalOutput.setTrack(newInstrumental.get());
        vocalOutput.setTrack(newVocal.get());
        oldInstrumental = std::exchange(instrumentalTrack, std::move(newInstrumental));
        oldVocal = std::exchange(vocalTrack, std::move(newVocal));
        if (instrumentalTrack != nullptr)
            instrumentalTrack->addListener(&metronome);
    }
    // A track's destructor waits for its preload thread, so the old tracks are destroyed after the
    // lock is released.
    oldInstrumental.reset();
    oldVocal.reset();

    // Gives the listeners the new total before playback starts; without an instrumental track
    // there is no report.
    sendSongPosition();
}

void MusicHandler::setSequence(std::unique_ptr<juce::MidiMessageSequence> sequence)
{
    // The player is loaded and wired up before it enters the slot, so no other thread meets it
    // half prepared. A null sequence still yields a player, just one with nothing loaded.
    auto player = std::make_unique<MidiAudioPlayer>(clock.makeGuideTimer, clock.nowMs);
    if (sequence != nullptr)
        player->loadMidiFile(*sequence);
    player->addListener(this);

    std::unique_ptr<MidiAudioPlayer> previous;
    {
        const juce::ScopedLock sl(handlerLock);
        previous = std::exchange(guidePlayer, std::move(player));
    }
    // Destroyed with the handler lock free, for the same reason as in stopSong.
    previous.reset();
}

void MusicHandler::setTimeSignatures(std::vector<MidiHandler::TimeSignatureEvent> timeSignatures)
{
    const juce::ScopedLock sl(handlerLock);
    metronome.setTimeSignatures(std::move(timeSignatures));
}

void MusicHandler::setTempos(std::vector<MidiHandler::TempoEvent> tempos)
{
    const juce::ScopedLock sl(handlerLock);
    metronome.setTempos(std::move(tempos));
}

void MusicHandler::sendSongPosition()
{
    double position = 0.0, total = 0.0, sectionStart = 0.0, sectionDuration = 0.0;
    {
        const juce::ScopedLock sl(handlerLock);
        {
            const juce::ScopedLock ll(listenerLock);
            // Without the instrumental track there is no clock to read, so nothing is reported.
            if (instrumentalTrack == nullptr || listeners.empty())
                return;
        }
        position = instrumentalTrack->getCurrentPosition();
        total = instrumentalTrack->getTotalDuration();
        sectionStart = instrumentalTrack->getSectionPosition();
        sectionDuration = instrumentalTrack->getSectionDuration();
        if (guidePlayer != nullptr)
            guidePlayer->updateTimestamp(position);
    }

    // Listeners are called from a copy with both locks released, so they may call back into this
    // class.
    const auto snapshot = listenerSnapshot();
    // The read position can run past the last frame: 180.3 of 180.0 seconds is reported as 180.0.
    // The end test below uses the unclamped value.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        (*it)->musicTimeUpdated(std::min(position, total), total, sectionStart, sectionDuration);

    if (position >= total)
        stopTimer(); // the end of the song: this report carries position = total
}

void MusicHandler::timerCallback()
{
    sendSongPosition();
}

void MusicHandler::playSong()
{
    {
        const juce::ScopedLock sl(handlerLock);
        // The metronome gets the song's duration before its timestamps are created, and it starts
        // only after both steps.
        if (instrumentalTrack != nullptr)
            metronome.setSongDuration(instrumentalTrack->getTotalDuration());
        metronome.createMetronomeTimestamps();
        forEachTrack([](TambrixAudioPlayer& track) { track.play(); });
        if (guidePlayer != nullptr)
            guidePlayer->play();
        metronome.startMetronome();
        // Started under the lock together with the players, so an operation that asks whether the
        // song is playing gets an answer that matches them.
        startTimer(positionReportMs);
    }
    // The timer's first report comes only after 200 ms; this one goes out at once.
    sendSongPosition();
}

void MusicHandler::pauseSong()
{
    const juce::ScopedLock sl(handlerLock);
    forEachTrack([](TambrixAudioPlayer& track) { track.pause(); });
    metronome.pauseMetronome();
    // Read after the tracks have paused, so the metronome stands where the instrumental track
    // stopped.
    if (instrumentalTrack != nullptr)
        metronome.setPosition(instrumentalTrack->getCurrentPosition());
    if (guidePlayer != nullptr)
        guidePlayer->pause();
    // Also marks the song as not playing: a seek made while paused does not start the clicks.
    stopTimer();
}

void MusicHandler::stopSong()
{
    // Declared outside the locked scope so that the players moved into them are destroyed at the
    // end of the function, when the lock is free. Afterwards the slots are empty, and the song has
    // to be loaded again before it can play.
    std::unique_ptr<TambrixAudioPlayer> oldInstrumental, oldVocal;
    std::unique_ptr<MidiAudioPlayer> oldGuide;
    {
        const juce::ScopedLock sl(handlerLock);
        forEachTrack([](TambrixAudioPlayer& track) { track.stop(); });
        // The track calls its listeners while holding its own lock, and removeListener takes that
        // lock. Once it returns, no block in progress can still send the metronome a time, so
        // stopping the metronome next is final.
        if (instrumentalTrack != nullptr)
            instrumentalTrack->removeListener(&metronome);
        metronome.stopMetronome();
        stopTimer();
        // The outputs may be attached to the device, so they drop their pointers before the tracks
        // go.
        instrumentalOutput.setTrack(nullptr);
        vocalOutput.setTrack(nullptr);
        oldInstrumental = std::move(instrumentalTrack);
        oldVocal = std::move(vocalTrack);
        if (guidePlayer != nullptr)
        {
            guidePlayer->pause();
            guidePlayer->removeListener(this);
        }
        oldGuide = std::move(guidePlayer);
    }
    // Deleted outside the lock: a guide tick in progress finishes first, and it never needs the lock.
}

// Expects the caller to hold the handler lock and to have given the metronome its new position
// already.
void MusicHandler::rescheduleMetronomeIfPlaying()
{
    // A jump of the position while the clicks run: the next click is sought afresh from the new position
    // instead of letting the old schedule run through the clicks in between.
    if (isTimerRunning())
        metronome.startMetronome();
}

void MusicHandler::setSongPosition(double seconds)
{
    {
        // One hold of the lock covers tracks, metronome and guide player, so a position report
        // cannot fall between them and see only some of them moved.
        const juce::ScopedLock sl(handlerLock);
        forEachTrack([seconds](TambrixAudioPlayer& track) { track.setPosition(seconds); });
        metronome.setPosition(seconds);
        rescheduleMetronomeIfPlaying();
        if (guidePlayer != nullptr)
            guidePlayer->updateTimestamp(seconds);
    }
    sendSongPosition();
}

void MusicHandler::setSongSection(double start, double duration)
{
    {
        const juce::ScopedLock sl(handlerLock);
        // Only 0 and 0 together clear the section. Start 0 with duration 8 loops the first eight
        // seconds, while start 12 with duration 0 moves the tracks to 12 s without a loop, since a
        // track takes a zero duration as no section.
        if (start != 0.0 || duration != 0.0)
        {
            forEachTrack([start, duration](TambrixAudioPlayer& track) {
                track.setSectionPosition(start);
                track.setSectionDuration(duration);
            });
            metronome.setSectionPosition(start);
            metronome.setSectionDuration(duration);
            if (guidePlayer != nullptr)
                guidePlayer->setSection(start, duration);
        }
        else
        {
            // Clearing leaves the read position alone, so the tracks play on from where they are.
            forEachTrack([](TambrixAudioPlayer& track) { track.removeSection(); });
            metronome.removeSection();
            if (guidePlayer != nullptr)
                guidePlayer->clearSection();
        }
        rescheduleMetronomeIfPlaying();
    }
    sendSongPosition();
}

void MusicHandler::setPlaybackSpeed(double ratio)
{
    const juce::ScopedLock sl(handlerLock);
    forEachTrack([ratio](TambrixAudioPlayer& track) { track.setUserResamplingRatio(ratio); });
    // The metronome is told whether the song is playing, as the report timer shows it.
    metronome.setUserResamplingRatio(ratio, isTimerRunning());
    if (guidePlayer != nullptr)
        guidePlayer->setSpeed(ratio);
}

void MusicHandler::setVolume(int kind, double gain)
{
    const juce::ScopedLock sl(handlerLock);
    // An unknown kind or a missing track is ignored, and the value is not kept for a track loaded
    // later.
    if (kind == instrumentalVolume && instrumentalTrack != nullptr)
        instrumentalTrack->setGain(gain);
    else if (kind == vocalVolume && vocalTrack != nullptr)
        vocalTrack->setGain(gain);
}

void MusicHandler::setBothGains(double gain)
{
    forEachTrack([gain](TambrixAudioPlayer& track) { track.setGain(gain); });
}

void MusicHandler::stopSongWithFadeOut(int length)
{
    if (length < 1)
    {
        juce::Logger::writeToLog("MusicHandler: fade-out length " + juce::String(length) + " is below 1; fading over 1");
        length = 1;
    }
    {
        const juce::ScopedLock sl(handlerLock);
        // Length 2 gives 40 steps of 20 ms, so 0.8 s: the first sets the gain to 0.975, the last
        // to exactly 0. The lock is held throughout, so operations from other threads that need it
        // wait until the ramp ends.
        const int steps = fadeStepsPerLength * length;
        for (int step = 1; step <= steps; ++step)
        {
            clock.sleepMs(fadeStepMs);
            setBothGains(1.0 - static_cast<double>(step) / steps);
        }
    }
    // Called after the locked scope: the lock is re-entrant, so a call inside it would work but
    // would destroy the old players with the lock still held.
    stopSong();
}

void MusicHandler::startTutorialCrossFade()
{
    const juce::ScopedLock sl(handlerLock);
    for (int step = 1; step <= fadeStepsPerLength; ++step)
    {
        clock.sleepMs(fadeStepMs);
        setBothGains(static_cast<double>(step) / fadeStepsPerLength);
    }
}

std::vector<juce::AudioIODeviceCallback*> MusicHandler::getAudioCallbacks()
{
    const juce::ScopedLock sl(handlerLock);
    // The pointers lead to the output slots, which are members of this object, and not to the
    // tracks. They stay valid when a load swaps the tracks, up to the handler's destruction.
    std::vector<juce::AudioIODeviceCallback*> callbacks;
    if (instrumentalTrack != nullptr)
        callbacks.push_back(&instrumentalOutput);
    if (vocalTrack != nullptr)
        callbacks.push_back(&vocalOutput);
    return callbacks;
}

void MusicHandler::addListener(Listener* listener)
{
    const juce::ScopedLock ll(listenerLock);
    if (listener != nullptr && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void MusicHandler::addMetronomeListener(Metronome::MetronomeListener* listener)
{
    metronome.addListener(listener);
}

void MusicHandler::handleSampleRateUpdate(double rate)
{
    const juce::ScopedLock sl(handlerLock);
    // Kept for tracks still to be built as well as passed to the present ones.
    outputSampleRate = rate;
    forEachTrack([rate](TambrixAudioPlayer& track) { track.setSampleRate(rate); });
}

std::vector<MusicHandler::Listener*> MusicHandler::listenerSnapshot()
{
    const juce::ScopedLock ll(listenerLock);
    return listeners;
}

void MusicHandler::processMidiMessage(const juce::MidiMessage& message)
{
    // Takes only the listener lock. If a guide tick needed the handler lock, it could block
    // against a thread that holds that lock while waiting for the tick to finish.
    const auto snapshot = listenerSnapshot();
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        (*it)->processMidiMessage(message);
}

bool MusicHandler::hasInstrumentalTrack() const
{
    const juce::ScopedLock sl(handlerLock);
    return instrumentalTrack != nullptr;
}

bool MusicHandler::hasVocalTrack() const
{
    const juce::ScopedLock sl(handlerLock);
    return vocalTrack != nullptr;
}

bool MusicHandler::hasGuidePlayer() const
{
    const juce::ScopedLock sl(handlerLock);
    return guidePlayer != nullptr;
}

double MusicHandler::getTrackGain(int kind) const
{
    const juce::ScopedLock sl(handlerLock);
    // An unknown kind is treated like a missing track and gives -1, which is distinct from a muted
    // track's 0.
    const auto* track = kind == instrumentalVolume ? instrumentalTrack.get() : kind == vocalVolume ? vocalTrack.get() : nullptr;
    return track != nullptr ? track->getGain() : -1.0;
}

bool MusicHandler::isPreloading() const
{
    const juce::ScopedLock sl(handlerLock);
    return (instrumentalTrack != nullptr && instrumentalTrack->isPreloading())
        || (vocalTrack != nullptr && vocalTrack->isPreloading());
}
