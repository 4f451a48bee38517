#include "DemoSongWriter.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace demo_songs {

namespace {

constexpr int ticksPerBeat = 480;
constexpr int sampleRate = 22050;
constexpr double pi = 3.14159265358979323846;

void put32(Bytes& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

void putVarLength(Bytes& out, uint32_t value)
{
    uint8_t groups[5];
    int count = 0;
    do
    {
        groups[count++] = uint8_t(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1)
        out.push_back(uint8_t(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

struct Event
{
    uint32_t tick;
    int order; // note-offs before note-ons at the same tick
    Bytes data;
};

Bytes encodeMp3(const std::vector<short>& samples)
{
    lame_global_flags* lame = lame_init();
    if (lame == nullptr)
        throw std::runtime_error("lame_init failed");
    lame_set_in_samplerate(lame, sampleRate);
    lame_set_out_samplerate(lame, sampleRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 64);
    lame_set_bWriteVbrTag(lame, 0);
    if (lame_init_params(lame) < 0)
    {
        lame_close(lame);
        throw std::runtime_error("lame_init_params failed");
    }
    Bytes out(samples.size() * 5 / 4 + 7200 + 7200);
    const int written = lame_encode_buffer(lame, samples.data(), samples.data(), int(samples.size()), out.data(), int(out.size()));
    const int flushed = written < 0 ? -1 : lame_encode_flush(lame, out.data() + written, int(out.size()) - written);
    lame_close(lame);
    if (written < 0 || flushed < 0)
        throw std::runtime_error("lame could not encode the track");
    out.resize(size_t(written + flushed));
    return out;
}

std::vector<short> synthesise(double seconds, const std::vector<double>& pitches, double beatsPerTone, double level)
{
    const size_t count = size_t(seconds * sampleRate);
    std::vector<short> samples(count);
    const double samplesPerTone = beatsPerTone * 60.0 / DemoSongWriter::beatsPerMinute * sampleRate;
    for (size_t i = 0; i < count; ++i)
    {
        const size_t tone = size_t(double(i) / samplesPerTone);
        const double local = double(i) - double(tone) * samplesPerTone;
        // a soft start and a slow fall: a sustained tone carries the song at a low peak, and a drum hit on
        // the same beat does not meet a sharp attack of the backing
        const double attack = std::min(1.0, local / (0.02 * sampleRate));
        const double envelope = attack * std::exp(-1.2 * local / samplesPerTone);
        const double pitch = pitches[tone % pitches.size()];
        const double t = double(i) / sampleRate;
        samples[i] = short(level * envelope * 32767.0 * std::sin(2 * pi * pitch * t));
    }
    return samples;
}

} // namespace

Bytes DemoSongWriter::midiFile(const std::vector<SongNote>& notes)
{
    std::vector<Event> events;
    const uint32_t microsecondsPerBeat = 60'000'000 / beatsPerMinute;
    events.push_back({ 0, 0, { 0xFF, 0x51, 0x03, uint8_t(microsecondsPerBeat >> 16), uint8_t(microsecondsPerBeat >> 8), uint8_t(microsecondsPerBeat) } });
    events.push_back({ 0, 0, { 0xFF, 0x58, 0x04, 4, 2, 24, 8 } });
    for (const SongNote& note : notes)
    {
        const auto on = uint32_t(std::lround(note.beat * ticksPerBeat));
        const auto off = uint32_t(std::lround((note.beat + note.lengthBeats) * ticksPerBeat));
        events.push_back({ on, 2, { 0x99, uint8_t(note.note), uint8_t(note.velocity) } });
        events.push_back({ off, 1, { 0x89, uint8_t(note.note), 0 } });
    }
    std::stable_sort(events.begin(), events.end(),
        [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });

    Bytes track;
    uint32_t last = 0;
    for (const Event& event : events)
    {
        putVarLength(track, event.tick - last);
        last = event.tick;
        track.insert(track.end(), event.data.begin(), event.data.end());
    }
    track.insert(track.end(), { 0x00, 0xFF, 0x2F, 0x00 });

    // Header chunk and the track chunk's tag in one list: growing a 14-byte vector by a 4-byte list trips a
    // false -Warray-bounds in g++ 12 at -O3.
    Bytes file { 'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, uint8_t(ticksPerBeat >> 8), uint8_t(ticksPerBeat & 0xFF),
        'M', 'T', 'r', 'k' };
    put32(file, uint32_t(track.size()));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

std::vector<SongNote> DemoSongWriter::drumPart(int level)
{
    std::vector<SongNote> notes;
    // Intro: bars 1 and 2; verse: bars 3 and 4, whose last bar holds the fill.
    notes.push_back({ 0, 8, 1, 100 });
    notes.push_back({ 0, 8, 2, 100 });
    notes.push_back({ 8, 8, 4, 100 });
    notes.push_back({ 8, 4, 5, 100 });
    notes.push_back({ 12, 4, 6, 100 });
    for (int beat = 0; beat < bars * 4; ++beat)
    {
        const bool fillBar = beat >= 12;
        if (fillBar && level == 2)
        {
            // down the toms: high, low, floor
            static constexpr int onBeat[] = { 50, 50, 45, 41 };
            static constexpr int offBeat[] = { 50, 45, 41, 41 };
            notes.push_back({ double(beat), 0.25, onBeat[beat - 12], 96 });
            notes.push_back({ beat + 0.5, 0.25, offBeat[beat - 12], 90 });
            continue;
        }
        notes.push_back({ double(beat), 0.25, beat % 2 == 0 ? 36 : 38, beat % 2 == 0 ? 110 : 100 });
        if (level >= 1)
            notes.push_back({ double(beat), 0.25, 42, 80 });
        if (level >= 2)
            notes.push_back({ beat + 0.5, 0.25, 42, 64 });
    }
    return notes;
}

Bytes DemoSongWriter::backingTrack(int seed, double seconds)
{
    const double root = 110.0 * std::pow(2.0, (seed % 5) / 12.0);
    // Under a medium drum stroke at the mixer's default (about -23 dBFS RMS), so the learner hears their
    // hits over the song.
    return encodeMp3(synthesise(seconds, { root, root * 1.5, root * 4.0 / 3.0, root * 1.5 }, 1.0, 0.183));
}

Bytes DemoSongWriter::vocalTrack(int seed, double seconds)
{
    const double root = 330.0 * std::pow(2.0, (seed % 7) / 12.0);
    // 7 dB under the instrumental track: with both, the backing is barely louder than without vocals
    return encodeMp3(synthesise(seconds, { root, root * 9.0 / 8.0, root * 5.0 / 4.0, root * 9.0 / 8.0 }, 2.0, 0.086));
}

} // namespace demo_songs
