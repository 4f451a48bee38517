#pragma once

#include "Synth/TambrixSamplerSound.h"

// Decodes one embedded FLAC sample, in place from the program's constant data, into a playable sound.
class EmbeddedSampleDecoder
{
public:
    struct Entry
    {
        juce::String id;
        juce::String soundFile;  // the resource name
        int midiNote = 0;
        int velocityMin = 0;
        int velocityMax = 0;
    };

    static constexpr double maxLengthSeconds = 20.0;

    // Null when no embedded sample has that name or its bytes are not FLAC.
    static TambrixSamplerSound::Ptr decode(const Entry& entry);
};
