#pragma once

// One note of a song's MIDI file as the engine reports it. Two notes are the same note when their index is.
struct Midi
{
    int index = 0;
    double timestamp = 0; // seconds from the song start
    double duration = 0;
    int note = 0;
    int velocity = 0;

    bool operator==(const Midi& other) const { return index == other.index; }
};
