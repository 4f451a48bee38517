/*
 * Computes drum sounds sample by sample. render picks a recipe by name and hands its numbers to
 * membrane, metal or snare, each of which fills a buffer whose length comes from silence; snare
 * adds noise to a membrane. Every recipe starts its own Noise from the same seed, so a sound
 * doesn't depend on what was rendered before it.
 */
#include "DrumSynth.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace DrumSynth {

namespace {

constexpr double tau = 2 * std::numbers::pi;

// A small deterministic noise source, so every build writes the same files.
class Noise
{
public:
    float next()
    {
        // The unsigned arithmetic wraps at 32 bits, which the generator relies on.
        state = state * 1664525u + 1013904223u;
        // The low 8 bits repeat too soon to be used. The upper 24 give 0 to 16777215, which maps
        // to -1 up to just below 1.
        return static_cast<float>(static_cast<double>(state >> 8) / 8388608.0 - 1.0);
    }

private:
    std::uint32_t state = 0x2545F491u;
};

std::vector<float> silence(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * sampleRate), 0.0f); }

// A tom or kick: a sine whose pitch falls from `start` to `end` Hz, with a short noise click.
std::vector<float> membrane(double start, double end, double decay, double seconds, double click)
{
    std::vector<float> out = silence(seconds);
    Noise noise;
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i)
    {
        const double t = static_cast<double>(i) / sampleRate;
        const double pitch = end + (start - end) * std::exp(-t * 18);
        // The phase is summed step by step because the pitch keeps changing; tau * pitch * t would
        // bend the sweep. For the kick, 150 to 48 Hz, the pitch is about 85.5 Hz after 1/18
        // second.
        phase += tau * pitch / sampleRate;
        const double body = std::sin(phase) * std::exp(-t / decay);
        const double attack = noise.next() * click * std::exp(-t * 120);
        out[i] = static_cast<float>(0.9 * body + attack);
    }
    return out;
}

// A cymbal: inharmonic square-ish partials and noise, brightened by a first difference.
std::vector<float> metal(double decay, double seconds, double noiseShare, double baseHz)
{
    static constexpr double ratios[] = { 1.0, 1.342, 1.2312, 1.6532, 1.9523, 2.1523 };
    std::vector<float> out = silence(seconds);
    Noise noise;
    double previous = 0;
    for (size_t i = 0; i < out.size(); ++i)
    {
        const double t = static_cast<double>(i) / sampleRate;
        double tone = 0;
        for (double ratio : ratios)
            tone += std::sin(tau * baseHz * ratio * t) > 0 ? 1.0 : -1.0;
        // Dividing by the number of ratios keeps the tone within -1 to 1.
        const double raw = (1 - noiseShare) * tone / 6 + noiseShare * noise.next();
        // Slow changes nearly cancel between neighbouring samples, so the low frequencies fade and
        // the high ones stay.
        const double bright = raw - previous;
        previous = raw;
        // The last factor ramps up over the first half millisecond, about 22 samples, so the sound
        // starts from zero.
        out[i] = static_cast<float>(0.6 * bright * std::exp(-t / decay) * std::min(1.0, t * 2000));
    }
    return out;
}

std::vector<float> snare()
{
    std::vector<float> drum = membrane(330, 180, 0.09, 1.0, 0.3);
    Noise noise;
    for (size_t i = 0; i < drum.size(); ++i)
    {
        const double t = static_cast<double>(i) / sampleRate;
        drum[i] = static_cast<float>(0.5 * drum[i] + 0.55 * noise.next() * std::exp(-t / 0.12));
    }
    return drum;
}

} // namespace

const std::vector<std::string>& names()
{
    // Each name needs a branch in render, or it comes out as silence.
    static const std::vector<std::string> all { "kick", "snare", "hi-hat", "crash", "ride", "high-tom", "mid-tom", "floor-tom" };
    return all;
}

std::vector<float> render(const std::string& name)
{
    if (name == "kick")
        return membrane(150, 48, 0.28, 1.2, 0.4);
    if (name == "snare")
        return snare();
    if (name == "hi-hat")
        return metal(0.07, 1.0, 0.6, 420);
    if (name == "crash")
        return metal(0.9, 2.5, 0.7, 310);
    if (name == "ride")
        return metal(1.1, 2.5, 0.3, 520);
    if (name == "high-tom")
        return membrane(300, 210, 0.3, 1.2, 0.2);
    if (name == "mid-tom")
        return membrane(230, 160, 0.35, 1.4, 0.2);
    if (name == "floor-tom")
        return membrane(160, 95, 0.45, 1.6, 0.2);
    return silence(1.0);
}

} // namespace DrumSynth
