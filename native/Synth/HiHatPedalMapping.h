#pragma once

// Turns a hi-hat hit into closed (42), semi-open (146) or open (46) by how far the pedal is pressed.
// The pedal value is the last controller 4: 0 to 127 from an electronic kit (high means closed), or
// value - 128 from a first-generation sensor (low means closed; -128 before any pedal movement).
class HiHatPedalMapping
{
public:
    static constexpr int closedHiHat = 42;
    static constexpr int openHiHat = 46;
    static constexpr int semiOpenHiHat = 146;
    static constexpr int startPedalValue = -128;

    static int map(int note, int pedalValue);
};
