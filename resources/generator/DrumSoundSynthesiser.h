#pragma once

#include "catalogue/SampleCatalogue.h"

#include <vector>

// Synthesises one drum sample of the catalogue: 44,100 Hz stereo, 0.2 s to 6.2 s. Each velocity layer is
// louder and brighter than the one below; the samples of one layer differ slightly, as repeated recordings
// of the same stroke would. The result depends on the sample alone, so every build makes the same files.
class DrumSoundSynthesiser
{
public:
    static constexpr int sampleRate = 44100;

    struct StereoSound
    {
        std::vector<float> left;
        std::vector<float> right;
    };

    static StereoSound synthesise(const SampleCatalogue::Sample& sample);

    // Length and layer loudness are shared with the tests through these two.
    static double durationSeconds(const SampleCatalogue::Sample& sample);
    static double peakLevel(const SampleCatalogue::Sample& sample);
};
