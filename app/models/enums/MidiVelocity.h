#pragma once

// The dynamics class of an expected note's velocity.
enum class MidiVelocity
{
    soft,
    normal,
    hard,
};

// Below 80 soft, 80 to 110 normal, above 110 hard.
inline MidiVelocity midiVelocityOf(int velocity)
{
    if (velocity < 80)
        return MidiVelocity::soft;
    if (velocity <= 110)
        return MidiVelocity::normal;
    return MidiVelocity::hard;
}
