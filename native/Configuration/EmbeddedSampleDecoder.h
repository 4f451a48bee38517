#pragma once

#include "Synth/TambrixSamplerSound.h"

#include <memory>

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
    // A reader over the embedded bytes where they are; null as above.
    static std::unique_ptr<juce::AudioFormatReader> openReader(const juce::String& soundFile);
};
