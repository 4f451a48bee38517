#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace demo_songs {

using Bytes = std::vector<uint8_t>;

// One note of a demo song, in beats from the start.
struct SongNote
{
    double beat = 0;
    double lengthBeats = 0.25;
    int note = 0;
    int velocity = 100;
};

// The demo songs of the account server's double, written from code: standard MIDI files of drum notes with
// section markers, and MP3 backing tracks synthesised here and encoded with libmp3lame.
class DemoSongWriter
{
public:
    static constexpr int beatsPerMinute = 120;
    static constexpr int bars = 4;

    // A format-0 file at 480 ticks a beat: tempo, 4/4, then the notes on the drum channel.
    static Bytes midiFile(const std::vector<SongNote>& notes);
    // The drum part of a level (0 basic, 1 moderate, 2 challenging) with the markers of its two sections:
    // intro (markers 1 and 2) and verse (markers 4, 5 and 6), every marker at velocity 100.
    static std::vector<SongNote> drumPart(int level);

    // Mono 22,050 Hz at 64 kbit/s; `seed` varies the pitches between songs.
    static Bytes backingTrack(int seed, double seconds);
    static Bytes vocalTrack(int seed, double seconds);
    static double songSeconds() { return bars * 4 * 60.0 / beatsPerMinute; }
};

} // namespace demo_songs
