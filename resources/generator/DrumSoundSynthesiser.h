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

    // no stored sample peaks higher (-0.5 dBFS)
    static constexpr double highestPeak = 0.944;

    static double durationSeconds(const SampleCatalogue::Sample& sample);
    // a click's peak (0 for a drum sample)
    static double peakLevel(const SampleCatalogue::Sample& sample);
    // a drum sample's loudness: the RMS of its first 250 ms, both channels
    static double strokeLevel(const SampleCatalogue::Sample& sample);
};
