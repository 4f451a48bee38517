/*
 * Renders the drum notes of a MIDI file offline into a WAV file, and generates two fixed grooves
 * as MIDI files that can be fed to that renderer. For rendering, note times go from ticks to
 * seconds to frames, all tracks merge into one list sorted by frame, and the synthesiser then
 * steps through time in fixed blocks, each handed the hits that fall inside it. The grooves are
 * built tick by tick in a GrooveTrack, which passes its sequence on to be saved. File errors are
 * reported on stderr and as a return value of 1.
 */
#include "MidiFileRenderer.h"

#include "StandardKit.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <iostream>
#include <memory>

namespace {

constexpr int drumChannel = 10;
constexpr int blockSize = 512;
// Rendered after the last hit so that it can ring out; a file without drum hits still gives this
// much audio.
constexpr double tailSeconds = 3.0;
constexpr int ticksPerQuarter = 480;

struct Hit
{
    juce::int64 frame;
    juce::MidiMessage message;
};

// Expects time stamps already in seconds. Note-offs are left out, and so are note-ons of velocity
// 0, which JUCE counts as note-offs.
std::vector<Hit> drumHitsOf(const juce::MidiFile& file)
{
    std::vector<Hit> hits;
    for (int t = 0; t < file.getNumTracks(); ++t)
        for (const auto* event : *file.getTrack(t))
            if (event->message.isNoteOn() && event->message.getChannel() == drumChannel)
                hits.push_back({static_cast<juce::int64>(event->message.getTimeStamp() * TambrixSynth::renderSampleRate),
                                event->message});
    // Tracks were gathered one after another, but the block loop in render needs ascending frames.
    // A stable sort keeps hits on the same frame in track order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.frame < b.frame; });
    return hits;
}

} // namespace

int MidiFileRenderer::render(const juce::File& midiFile, const juce::File& wavFile)
{
    juce::FileInputStream input(midiFile);
    juce::MidiFile file;
    if (!input.openedOk() || !file.readFrom(input)) {
        std::cerr << "cannot read the MIDI file " << midiFile.getFullPathName() << "\n";
        return 1;
    }
    // Has to come before drumHitsOf: at 120 beats per minute and 480 ticks per quarter, tick 480
    // becomes 0.5 s, which is frame 22,050 at 44,100 Hz.
    file.convertTimestampTicksToSeconds();
    const auto hits = drumHitsOf(file);

    const double started = juce::Time::getMillisecondCounterHiRes();
    TambrixSynth synth;
    loadStandardKit(synth);
    const double loaded = juce::Time::getMillisecondCounterHiRes();

    // A JUCE file stream starts at the end of an existing file, so an old recording would
    // otherwise stay in front of the new one.
    wavFile.deleteFile();
    std::unique_ptr<juce::OutputStream> stream = std::make_unique<juce::FileOutputStream>(wavFile);
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer(
        wav.createWriterFor(stream.get(), TambrixSynth::renderSampleRate, 2, 16, {}, 0));
    // Without a writer the stream still belongs to the unique_ptr, which frees it on return.
    if (writer == nullptr) {
        std::cerr << "cannot write " << wavFile.getFullPathName() << "\n";
        return 1;
    }
    stream.release();  // the writer owns it now

    const juce::int64 lastFrame = (hits.empty() ? 0 : hits.back().frame)
                                  + static_cast<juce::int64>(tailSeconds * TambrixSynth::renderSampleRate);
    juce::AudioBuffer<float> block(2, blockSize);
    juce::MidiBuffer blockMidi;
    std::size_t nextHit = 0;
    // Whole blocks only, so the length is rounded up: a last hit at frame 22,050 gives lastFrame
    // 154,350 and 302 blocks, 154,624 frames.
    for (juce::int64 start = 0; start < lastFrame; start += blockSize) {
        blockMidi.clear();
        // nextHit only moves forward and earlier blocks took all earlier hits, so the offset stays
        // within 0 to 511: frame 1000 lands in the block starting at 512, at offset 488.
        for (; nextHit < hits.size() && hits[nextHit].frame < start + blockSize; ++nextHit)
            blockMidi.addEvent(hits[nextHit].message, static_cast<int>(hits[nextHit].frame - start));
        // The synthesiser adds its voices to what the buffer holds, so the previous block would be
        // heard again.
        block.clear();
        synth.renderNextBlock(block, blockMidi, 0, blockSize);
        writer->writeFromAudioSampleBuffer(block, 0, blockSize);
    }
    // Destroying the writer completes the WAV file, and doing it here puts that work inside the
    // measured time.
    writer.reset();

    const double finished = juce::Time::getMillisecondCounterHiRes();
    const double audioSeconds = static_cast<double>(lastFrame) / TambrixSynth::renderSampleRate;
    std::cerr << hits.size() << " hits, " << audioSeconds << " s of audio; kit loaded in " << (loaded - started)
              << " ms, rendered and written in " << (finished - loaded) << " ms ("
              << audioSeconds * 1000.0 / std::max(1e-3, finished - loaded) << " x real time)\n";
    return 0;
}

namespace {

int writeTrack(const juce::MidiMessageSequence& track, const juce::File& midiFile)
{
    juce::MidiFile file;
    file.setTicksPerQuarterNote(ticksPerQuarter);
    file.addTrack(track);
    midiFile.deleteFile();
    juce::FileOutputStream output(midiFile);
    if (!output.openedOk() || !file.writeTo(output)) {
        std::cerr << "cannot write " << midiFile.getFullPathName() << "\n";
        return 1;
    }
    return 0;
}

// 120 beats per minute; a hit lasts an eighth of a beat
struct GrooveTrack
{
    juce::MidiMessageSequence track;

    // Microseconds per quarter note: 480 ticks last half a second.
    GrooveTrack() { track.addEvent(juce::MidiMessage::tempoMetaEvent(500000), 0); }

    void hit(int note, int velocity, int tick)
    {
        track.addEvent(juce::MidiMessage::noteOn(drumChannel, note, static_cast<juce::uint8>(velocity)), tick);
        track.addEvent(juce::MidiMessage::noteOff(drumChannel, note), tick + ticksPerQuarter / 8);
    }

    int write(const juce::File& midiFile)
    {
        track.updateMatchedPairs();
        return writeTrack(track, midiFile);
    }
};

} // namespace

int MidiFileRenderer::writeDemoGroove(const juce::File& midiFile)
{
    GrooveTrack groove;
    for (int bar = 0; bar < 30; ++bar) {
        const int barStart = bar * 4 * ticksPerQuarter;
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Evaluated from the left, so nothing is lost to rounding: eighth 5 of bar 1 is 1920 +
            // 5 * 480 / 2 = 3120.
            const int tick = barStart + eighth * ticksPerQuarter / 2;
            // Note 46 replaces 42 on the last eighth of bars 7, 15 and 23, counted from 0; the
            // eighths alternate between strong and weak.
            groove.hit(bar % 8 == 7 && eighth == 7 ? 46 : 42, eighth % 2 == 0 ? 100 : 70, tick);
            if (eighth == 0 || eighth == 5)
                groove.hit(36, 110, tick);
            if (eighth == 2 || eighth == 6)
                groove.hit(38, bar % 4 == 3 ? 127 : 96, tick);
        }
        if (bar % 8 == 0)
            groove.hit(49, 120, barStart);
    }
    return groove.write(midiFile);
}

int MidiFileRenderer::writeLoudGroove(const juce::File& midiFile)
{
    GrooveTrack groove;
    // 68 beats of half a second make 34 s, with the last hits at 33.5 s.
    for (int beat = 0; beat < 68; ++beat)
        for (const int note : {36, 38, 42, 49})
            groove.hit(note, 127, beat * ticksPerQuarter);
    return groove.write(midiFile);
}
