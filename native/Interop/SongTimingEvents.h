#pragma once

// The tempo map and metre of a song as the MIDI-file loader reads them from the file.
struct SongTempoEvent
{
    double time = 0.0;           // seconds
    double beatsPerMinute = 0.0; // 60 / seconds per quarter note
};

struct SongTimeSignatureEvent
{
    double time = 0.0; // seconds
    int numerator = 4;
    int denominator = 4;
};
