/*
 * Renders audio on demand and boils each rendering down to a peak and an RMS through levelOf,
 * which nearly every printed figure comes from. The layer table reads the decoded samples
 * directly, while the other tables play through a RunMix. The backing is measured before the kits,
 * because the hits are then compared with its quietest and loudest RMS. Each kit gets one RunMix
 * whose synthesiser, song player and limiter serve all its measurements in turn, so notes are cut,
 * the backing stopped and the limiter's measures reset between runs.
 */
#include "BalanceFigures.h"

#include "Configuration/EmbeddedSampleDecoder.h"
#include "DemoSongWriter.h"
#include "RunMix.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

using Kit = SampleCatalogue::Kit;
using Stereo = RunMix::Stereo;

// 11025 frames; the count is tied to 44100 Hz and does not follow RunMix::rate, so it spans 250 ms
// only for audio at that rate.
constexpr int strokeFrames = 44100 / 4;    // the first 250 ms, where a hit's loudness is judged
constexpr int clickFrames = 44100 / 10;    // a click is judged over 100 ms
// the chapters of the double's demo songs and whether they carry vocals (tools/account-server/songs)
constexpr std::pair<int, bool> demoChapters[] = {{11, true}, {12, false}, {21, false}, {31, true}, {251, false},
                                                 {311, false}, {61, false}, {62, false}, {201, false}};
constexpr int loudestChapter = 11;  // a chapter with vocals: both tracks play

// The floor of 1e-9 turns silence into -180 dB instead of minus infinity, so differences of two
// levels stay finite. A level of 0.5 gives -6.0.
double decibels(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

struct Level
{
    // Both figures are linear, with 1.0 as full scale; they become decibels only when printed or
    // compared.
    double peak = 0;
    double rms = 0;
};

// from the first frame at or over -60 dBFS, `frames` long (0: to the end)
Level levelOf(const Stereo& audio, int frames = 0)
{
    // Skipping the quiet start puts the window at the onset, so a delay before the sound does not
    // lower its RMS. Both channels must have the same length, since the first one's size bounds
    // the scan of both.
    std::size_t start = 0;
    while (start < audio[0].size() && std::abs(audio[0][start]) < 0.001f && std::abs(audio[1][start]) < 0.001f)
        ++start;
    // Audio that ends inside the window is averaged over what is there, not padded with silence.
    const std::size_t end = frames > 0 ? std::min(audio[0].size(), start + static_cast<std::size_t>(frames))
                                       : audio[0].size();
    Level level;
    double sum = 0;
    for (const auto& channel : audio)
        for (std::size_t i = start; i < end; ++i) {
            level.peak = std::max(level.peak, static_cast<double>(std::abs(channel[i])));
            sum += static_cast<double>(channel[i]) * channel[i];
        }
    // Both channels are pooled, so 11025 frames count as 22050 values. The minimum of one frame
    // avoids a division by zero when the audio is empty or never reaches the threshold; peak and
    // RMS are then 0.
    const double count = 2.0 * static_cast<double>(std::max<std::size_t>(1, end - start));
    level.rms = std::sqrt(sum / count);
    return level;
}

int fullScaleSamples(const Stereo& audio)
{
    // Samples are counted per channel, so a frame at full scale on both sides adds two. The
    // threshold is the largest positive 16-bit value as a float.
    int count = 0;
    for (const auto& channel : audio)
        for (float s : channel)
            count += std::abs(s) >= 32767.0f / 32768.0f ? 1 : 0;
    return count;
}

const char* kitName(Kit kit) { return kit == Kit::jazz ? "Jazz" : "Standard"; }

const char* instrumentName(SampleCatalogue::Instrument instrument, int variant)
{
    using I = SampleCatalogue::Instrument;
    switch (instrument) {
    case I::kick: return "kick";
    case I::snare: return "snare";
    case I::rimshot: return "rimshot";
    case I::highTom: return "high tom";
    case I::lowTom: return "low tom";
    case I::highFloorTom: return "high floor tom";
    case I::lowFloorTom: return "low floor tom";
    case I::closedHiHat: return "closed hi-hat";
    case I::semiOpenHiHat: return "semi-open hi-hat";
    case I::openHiHat: return "open hi-hat";
    case I::pedalHiHat: return "pedal hi-hat";
    case I::ride: return "ride bow";
    case I::rideBell: return "ride bell";
    case I::crash: return variant == 0 ? "crash 1" : "crash 2";
    case I::crashRide: return "crash ride";
    case I::china: return "china";
    default: return "click";
    }
}

Stereo decoded(const std::string& name)
{
    // A sample without a reader comes back as two empty channels, which levelOf can take.
    Stereo audio(2);
    const auto reader = EmbeddedSampleDecoder::openReader(name);
    if (reader == nullptr)
        return audio;
    juce::AudioBuffer<float> buffer(2, static_cast<int>(reader->lengthInSamples));
    // With both channel flags set, JUCE copies a mono source into the second channel too.
    reader->read(&buffer, 0, buffer.getNumSamples(), 0, true, true);
    for (int c = 0; c < 2; ++c)
        audio[static_cast<std::size_t>(c)].assign(buffer.getReadPointer(c), buffer.getReadPointer(c) + buffer.getNumSamples());
    return audio;
}

// Layer figures of the stored takes: the mean RMS of their first 250 ms and their loudest peak.
int printLayers()
{
    struct Figures
    {
        double rmsSum = 0;
        double peak = 0;
        // Starts at full scale, so that the first take's RMS replaces it.
        double quietestTake = 1;
        double loudestTake = 0;
        int takes = 0;
    };
    // Keyed by kit, instrument, variant and layer. The ordering prints a piece's layers in rising
    // order, and the layer below is found by taking one from the last part.
    std::map<std::tuple<int, int, int, int>, Figures> layers;
    std::map<std::tuple<int, int, int, int>, const SampleCatalogue::Sample*> examples;
    for (const auto& sample : SampleCatalogue::all()) {
        if (sample.kit == Kit::metronome)
            continue;
        const Level level = levelOf(decoded(sample.name), strokeFrames);
        const auto key = std::make_tuple(static_cast<int>(sample.kit), static_cast<int>(sample.instrument), sample.variant, sample.layer);
        Figures& f = layers[key];
        f.rmsSum += level.rms;
        f.peak = std::max(f.peak, level.peak);
        f.quietestTake = std::min(f.quietestTake, level.rms);
        f.loudestTake = std::max(f.loudestTake, level.rms);
        ++f.takes;
        // Any take of the layer will do here, as only the fields that make up the key are printed
        // from it. The pointer is used in the second loop, so the catalogue's entries must outlive
        // this one.
        examples[key] = &sample;
    }
    int misses = 0;
    std::printf("\nvelocity layers (the stored takes; a hit plays them at velocity / 127)\n");
    std::printf("%-9s %-17s %5s %10s %12s %10s %14s\n", "kit", "piece", "layer", "peak dBFS", "RMS250 dBFS", "step dB",
                "take step dB");
    for (const auto& [key, f] : layers) {
        const auto& sample = *examples[key];
        // The mean is taken on linear values before the conversion: takes at 0.1 and 0.2 give
        // 0.15, or -16.5 dB.
        const double rms = decibels(f.rmsSum / f.takes);
        // The lowest layer of a piece has none below it: its step columns stay blank and it cannot
        // count as a miss.
        auto below = layers.find(std::make_tuple(std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key) - 1));
        char step[32] = "";
        // A negative value means the two layers overlap in loudness; it does not count as a miss.
        char takeStep[32] = "";
        if (below != layers.end()) {
            const double difference = rms - decibels(below->second.rmsSum / below->second.takes);
            // The unrounded difference decides: 2.96 dB prints as "+3.0 <3" and counts as a miss.
            std::snprintf(step, sizeof step, "%+.1f%s", difference, difference < 3.0 ? " <3" : "");
            misses += difference < 3.0 ? 1 : 0;
            // the quietest take of the layer over the loudest of the one below
            std::snprintf(takeStep, sizeof takeStep, "%+.1f", decibels(f.quietestTake) - decibels(below->second.loudestTake));
        }
        std::printf("%-9s %-17s %5d %10.1f %12.1f %10s %14s\n", kitName(sample.kit),
                    instrumentName(sample.instrument, sample.variant), sample.layer, decibels(f.peak), rms, step, takeStep);
    }
    return misses;
}

// Hits of one note at one velocity over several seeds (the sampler picks a layer's takes at random).
struct HitFigures
{
    double loudestPeak = 0;
    double quietestPeak = 1e9;
    double meanRms = 0;
};

// The whole mix is rendered, so no backing may be playing when this is called.
HitFigures hitsOf(RunMix& run, int channel, int note, float velocity)
{
    HitFigures figures;
    constexpr int seeds = 8;
    for (int seed = 1; seed <= seeds; ++seed) {
        // Seeding before noteOn ties the choice of take to the seed, and every call goes through
        // the same seeds 1 to 8.
        run.synth().setRandomSeed(seed);
        run.synth().noteOn(channel, note, velocity);
        const Level level = levelOf(run.render(1.0), strokeFrames);
        // Cuts all channels without a tail, so that one hit does not ring into the next
        // measurement.
        run.synth().allNotesOff(0, false);
        figures.loudestPeak = std::max(figures.loudestPeak, level.peak);
        figures.quietestPeak = std::min(figures.quietestPeak, level.peak);
        figures.meanRms += level.rms / seeds;
    }
    return figures;
}

void writeWav(const juce::File& folder, const juce::String& name, const Stereo& audio)
{
    // A default-constructed File means that no folder was asked for.
    if (folder == juce::File())
        return;
    folder.createDirectory();
    const juce::File file = folder.getChildFile(name + ".wav");
    // A FileOutputStream on an existing file writes at its end, so an earlier run's file has to go
    // first.
    file.deleteFile();
    auto stream = std::make_unique<juce::FileOutputStream>(file);
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer(wav.createWriterFor(stream.get(), RunMix::rate, 2, 16, {}, 0));
    if (writer == nullptr)
        return;
    // The writer owns the stream from here on. Until the null check has passed, the unique_ptr
    // must keep it, or a failed creation would leak it.
    stream.release();
    const float* channels[] = {audio[0].data(), audio[1].data()};
    writer->writeFromFloatArrays(channels, 2, static_cast<int>(audio[0].size()));
}

// A groove at 120 beats a minute, one note list per block; the click on every beat, accented on the first
// of a bar; `notes` gives the notes of the block that starts at `seconds`.
template <typename NotesOfBeat>
Stereo playRun(RunMix& run, bool withClick, NotesOfBeat&& notesOf)
{
    const double beatSeconds = 60.0 / demo_songs::DemoSongWriter::beatsPerMinute;
    const double songSeconds = demo_songs::DemoSongWriter::songSeconds();
    // Carried from block to block, so each eighth is played once, just before the block it falls
    // in is rendered; a note may thus sound up to one block early.
    double nextEighth = 0.0;
    int eighth = 0;
    // The two extra seconds let the last notes ring out; no new ones start after the song's end.
    return run.render(songSeconds + 2.0, [&](int block) {
        const double start = block * RunMix::blockSize / RunMix::rate;
        const double end = start + RunMix::blockSize / RunMix::rate;
        for (; nextEighth < end && nextEighth < songSeconds; nextEighth += beatSeconds / 2, ++eighth) {
            // Even eighths are the beats and every eighth one opens a four-beat bar: 8 is beat 4.0
            // with the accent, 10 is beat 5.0 with the plain click, 3 has no click.
            if (withClick && eighth % 2 == 0)
                run.synth().noteOn(TambrixSynth::metronomeChannel, eighth % 8 == 0 ? 76 : 75, 1.0f);
            // The position is passed in beats from the start of the song, in steps of 0.5: eighth
            // 3 gives 1.5.
            notesOf(eighth / 2.0);
        }
    });
}

Level backingLevel(int chapter, bool vocals)
{
    // Built on the first call and kept, so the kit loads once for all chapters. No note is ever
    // played on it, so only the tracks are measured.
    static RunMix tracksOnly(Kit::standard);
    tracksOnly.playBacking(chapter, vocals);
    // Stopping half a second early keeps silence after the song out of the RMS, even though render
    // adds up to a block.
    const Stereo audio = tracksOnly.render(demo_songs::DemoSongWriter::songSeconds() - 0.5);
    tracksOnly.stopBacking();
    return levelOf(audio);
}

} // namespace

int BalanceFigures::print(const juce::File& wavFolder)
{
    // Kept for the last line of the output.
    const int layerMisses = printLayers();

    std::printf("\ndemo backing as the song player plays it (gain 1.0)\n%-8s %-8s %10s %10s\n", "chapter", "vocals", "peak dBFS", "RMS dBFS");
    double loudestBackingRms = 0;
    double quietestBackingRms = 1;
    for (const auto& [chapter, vocals] : demoChapters) {
        const Level instrumental = backingLevel(chapter, false);
        std::printf("%-8d %-8s %10.1f %10.1f\n", chapter, "no", decibels(instrumental.peak), decibels(instrumental.rms));
        // Only instrumental renderings can set the quietest level; those with vocals can only
        // raise the loudest.
        quietestBackingRms = std::min(quietestBackingRms, instrumental.rms);
        loudestBackingRms = std::max(loudestBackingRms, instrumental.rms);
        if (vocals) {
            const Level both = backingLevel(chapter, true);
            std::printf("%-8d %-8s %10.1f %10.1f\n", chapter, "yes", decibels(both.peak), decibels(both.rms));
            loudestBackingRms = std::max(loudestBackingRms, both.rms);
        }
    }

    for (const Kit kit : {Kit::standard, Kit::jazz}) {
        RunMix run(kit);
        std::printf("\n%s kit at the default mixer\n", kitName(kit));
        const HitFigures kick127 = hitsOf(run, 10, 36, 1.0f);
        const HitFigures snare127 = hitsOf(run, 10, 38, 1.0f);
        const HitFigures kick90 = hitsOf(run, 10, 36, 90.0f / 127.0f);
        const HitFigures snare90 = hitsOf(run, 10, 38, 90.0f / 127.0f);
        const HitFigures keyKick = hitsOf(run, -10, 36, 0.7f);  // an on-screen pad or key
        const HitFigures keySnare = hitsOf(run, -10, 38, 0.7f);
        std::printf("  kick v127 peak %.1f dBFS, snare v127 peak %.1f dBFS (target -6 to -1)\n",
                    decibels(kick127.loudestPeak), decibels(snare127.loudestPeak));
        // Positive differences mean the hit is louder than the backing: a hit at -20 dBFS against
        // a backing at -18 prints -2.0 dB.
        for (const auto& [name, hit] : {std::pair{"kick v90", kick90}, std::pair{"snare v90", snare90},
                                        std::pair{"kick key", keyKick}, std::pair{"snare key", keySnare}})
            std::printf("  %-9s peak %.1f dBFS, RMS250 %.1f dBFS: %+.1f dB to the quietest backing, %+.1f dB to the loudest (target within 3)\n",
                        name, decibels(hit.loudestPeak), decibels(hit.meanRms), decibels(hit.meanRms) - decibels(quietestBackingRms),
                        decibels(hit.meanRms) - decibels(loudestBackingRms));

        const HitFigures accent = hitsOf(run, TambrixSynth::metronomeChannel, 76, 1.0f);
        const HitFigures beat = hitsOf(run, TambrixSynth::metronomeChannel, 75, 1.0f);
        const HitFigures countIn = hitsOf(run, -TambrixSynth::metronomeChannel, 75, 0.7f);
        // The accent is played directly rather than through hitsOf, which would judge it over 250
        // ms instead of 100.
        run.synth().noteOn(TambrixSynth::metronomeChannel, 76, 1.0f);
        const Level clickRms = levelOf(run.render(0.3), clickFrames);
        // The worst case is compared: the softest snare peak against the louder of the two clicks.
        // A snare at -8 and an accent at -15 give 7.0 dB.
        std::printf("  click peak %.1f dBFS (accent %.1f), RMS100 %.1f dBFS; %.1f dB under the quietest snare v90 peak (target 6 or more)\n",
                    decibels(beat.loudestPeak), decibels(accent.loudestPeak), decibels(clickRms.rms),
                    decibels(snare90.quietestPeak) - decibels(std::max(beat.loudestPeak, accent.loudestPeak)));
        std::printf("  count-in peak %.1f dBFS, %.1f dB under the click\n", decibels(countIn.loudestPeak),
                    decibels(beat.loudestPeak) - decibels(countIn.loudestPeak));

        // ordinary runs: the double's grooves as written, the click, the loudest backing
        for (const int level : {0, 1, 2}) {
            const auto part = demo_songs::DemoSongWriter::drumPart(level);
            // The hits above went through the same limiter; without the reset their peaks would
            // show up in this groove's figures.
            run.resetMeasures();
            run.playBacking(loudestChapter, true);
            // A note sounds when its beat matches the current eighth; the tolerance absorbs
            // rounding in the stored beats.
            const Stereo audio = playRun(run, true, [&](double beat) {
                for (const auto& note : part)
                    if (note.note > 29 && std::abs(note.beat - beat) < 1e-6)
                        run.synth().noteOn(10, note.note, static_cast<float>(note.velocity) / 127.0f);
            });
            run.stopBacking();
            run.synth().allNotesOff(0, false);
            std::printf("  groove %d with click and backing: sum %.1f dBFS before the limiter, limiter %.1f dB at most\n",
                        level, decibels(run.limiter().largestInputPeak()), decibels(run.limiter().smallestGain()));
            writeWav(wavFolder, juce::String(kitName(kit)) + "-groove-" + juce::String(level), audio);
        }

        // the loudest case: kick, snare, hi-hat and both crashes at velocity 127 on every beat, played by the
        // learner and by the guide notes, with the click and the loudest backing
        run.resetMeasures();
        run.playBacking(loudestChapter, true);
        // Half beats such as 1.5 are skipped. Each whole beat starts ten notes, five on each
        // channel, besides the click.
        const Stereo loudest = playRun(run, true, [&](double beat) {
            if (beat != std::floor(beat))
                return;
            for (const int channel : {10, TambrixSynth::guideChannel})
                for (const int note : {36, 38, 42, 49, 57})
                    run.synth().noteOn(channel, note, 1.0f);
        });
        run.stopBacking();
        run.synth().allNotesOff(0, false);
        std::printf("  loudest case: sum %.1f dBFS before the limiter, %.1f dBFS out, %d samples at full scale\n",
                    decibels(run.limiter().largestInputPeak()), decibels(levelOf(loudest).peak), fullScaleSamples(loudest));
        writeWav(wavFolder, juce::String(kitName(kit)) + "-loudest", loudest);
    }
    std::printf("\nlayers less than 3 dB over the one below: %d\n", layerMisses);
    // Layer misses are only reported; main returns this value as the exit status, so they do not
    // fail the run.
    return 0;
}
