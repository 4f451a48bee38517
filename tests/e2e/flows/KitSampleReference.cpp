// The engine's headers come without Qt's keywords in the way.
#include "StandardKit.h"

#include "KitSampleReference.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Each render is 40 blocks of 512, or 20480 samples before trimming, well over the 4096 frames
// similarityAt compares by default.
constexpr int blockSize = 512;
constexpr int blocks = 40;
constexpr int seeds = 8;
// Velocities run 1, 7, 13 up to 127, which is 22 steps; with 8 seeds each that makes 176 renders
// per note before duplicates are dropped.
constexpr int velocityStep = 6;

std::vector<float> render(TambrixSynth& synth, int note, float velocity)
{
    std::vector<float> samples;
    synth.noteOn(-10, note, velocity);
    juce::AudioBuffer<float> block(2, blockSize);
    juce::MidiBuffer noMidi;
    for (int i = 0; i < blocks; ++i)
    {
        block.clear();
        synth.renderNextBlock(block, noMidi, 0, blockSize);
        samples.insert(samples.end(), block.getReadPointer(0), block.getReadPointer(0) + blockSize);
    }
    // Cuts the voices off without a tail, since the same synth renders the next sound and
    // leftovers would mix into it.
    synth.allNotesOff(0, false);
    const auto start = std::find_if(samples.begin(), samples.end(), [](float s) { return std::fabs(s) >= 0.0025f; });
    samples.erase(samples.begin(), start);
    return samples;
}

} // namespace

const std::vector<std::vector<float>>& standardKitSoundsOf(int note)
{
    // Lives as long as the process; a map's elements stay put when others are added, so references
    // handed out earlier remain valid.
    static std::map<int, std::vector<std::vector<float>>> rendered;
    std::vector<std::vector<float>>& sounds = rendered[note];
    if (!sounds.empty())
        return sounds;
    TambrixSynth synth;
    loadStandardKit(synth);
    for (int velocity = 1; velocity <= 127; velocity += velocityStep)
        for (int seed = 1; seed <= seeds; ++seed)
        {
            // Set before each render, so the sampler's random choice is repeatable.
            synth.setRandomSeed(seed);
            std::vector<float> sound = render(synth, note, float(velocity) / 127.0f);
            // Layers differ in their sample, not only in level: one render of each shape is enough.
            const float peak = *std::max_element(sound.begin(), sound.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); });
            for (float& sample : sound)
                sample /= std::fabs(peak);
            if (std::find(sounds.begin(), sounds.end(), sound) == sounds.end())
                sounds.push_back(std::move(sound));
        }
    return sounds;
}
