#include "DrumSoundSynthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

using Instrument = SampleCatalogue::Instrument;
using Sample = SampleCatalogue::Sample;

constexpr double pi = 3.14159265358979323846;
constexpr double rate = DrumSoundSynthesiser::sampleRate;

// A small deterministic generator (xorshift64*): the same sample name always gives the same noise.
class Noise
{
public:
    explicit Noise(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    double next()  // uniform in [-1, 1)
    {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        const std::uint64_t value = state * 0x2545F4914F6CDD1Dull;
        return static_cast<double>(value >> 11) / static_cast<double>(1ull << 52) - 1.0;
    }

private:
    std::uint64_t state;
};

// One-pole filters: cheap, and enough to shape noise and tone colour.
class OnePoleLowPass
{
public:
    explicit OnePoleLowPass(double cutoffHz) : a(1.0 - std::exp(-2.0 * pi * cutoffHz / rate)) {}
    double process(double x) { return y += a * (x - y); }

private:
    double a;
    double y = 0.0;
};

class OnePoleHighPass
{
public:
    explicit OnePoleHighPass(double cutoffHz) : lowPass(cutoffHz) {}
    double process(double x) { return x - lowPass.process(x); }

private:
    OnePoleLowPass lowPass;
};

// The square-wave cluster of classic drum machines: six detuned squares make a metallic, inharmonic tone.
class MetalCluster
{
public:
    explicit MetalCluster(double scale)
    {
        static constexpr std::array<double, 6> baseHz = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
        for (std::size_t i = 0; i < baseHz.size(); ++i)
            increments[i] = baseHz[i] * scale / rate;
    }

    double next()
    {
        double sum = 0.0;
        for (std::size_t i = 0; i < phases.size(); ++i) {
            phases[i] += increments[i];
            if (phases[i] >= 1.0)
                phases[i] -= 1.0;
            sum += phases[i] < 0.5 ? 1.0 : -1.0;
        }
        return sum / 6.0;
    }

private:
    std::array<double, 6> increments{};
    std::array<double, 6> phases{};
};

// Sines at fixed ratios, each with its own decay: bells and cymbal bodies.
class PartialBank
{
public:
    struct Partial
    {
        double frequencyHz;
        double level;
        double decaySeconds;
    };

    // A harder stroke excites the upper partials more: each one above the lowest loses a little more level
    // the softer the stroke, so the sound darkens with the layer even where the low-pass is far above it.
    PartialBank(std::vector<Partial> partials, double phaseOffset, double hardness) : partials(std::move(partials))
    {
        for (std::size_t i = 0; i < this->partials.size(); ++i) {
            phases.push_back(phaseOffset * static_cast<double>(i + 1));
            this->partials[i].level *= std::pow(std::clamp(hardness, 0.05, 1.0), 0.6 * static_cast<double>(i));
        }
    }

    double at(double t)
    {
        double sum = 0.0;
        for (std::size_t i = 0; i < partials.size(); ++i)
            sum += partials[i].level * std::exp(-t / partials[i].decaySeconds)
                   * std::sin(2.0 * pi * partials[i].frequencyHz * t + phases[i]);
        return sum;
    }

private:
    std::vector<Partial> partials;
    std::vector<double> phases;
};

double decay(double t, double seconds)
{
    return std::exp(-t / seconds);
}

// How hard the stroke is, 0.25 (extra soft) to 1.0 (hard), nudged a little per take.
double strength(const Sample& sample, double variation)
{
    return 0.25 * (sample.layer + 1) + 0.04 * variation;
}

struct Voice
{
    const Sample& sample;
    bool jazz;
    double variation;   // -1 to 1, this take's small difference from the others of its layer
    double hardness;    // 0.2 to 1.05: drives brightness and length

    double tuning() const { return 1.0 + 0.01 * variation; }
};

// Each instrument renders one channel; the stereo picture comes from distinct noise per channel.
double kick(const Voice& v, double t, double& phase, Noise& noise)
{
    const double body = v.jazz ? 62.0 : 50.0;
    const double frequency = (body + (70.0 + 90.0 * v.hardness) * decay(t, 0.035)) * v.tuning();
    phase += frequency / rate;
    const double tone = std::sin(2.0 * pi * phase) * decay(t, v.jazz ? 0.24 : 0.16 + 0.06 * v.hardness);
    const double beater = noise.next() * decay(t, 0.004) * 0.5 * v.hardness;
    return tone + beater;
}

double snare(const Voice& v, double t, Noise& noise, OnePoleHighPass& wires)
{
    const double tuning = (v.jazz ? 210.0 : 185.0) * v.tuning();
    const double shell = (std::sin(2.0 * pi * tuning * t) + 0.5 * std::sin(2.0 * pi * tuning * 1.78 * t))
                         * decay(t, 0.05);
    const double rattle = wires.process(noise.next()) * decay(t, v.jazz ? 0.2 : 0.14);
    return 0.55 * shell + (0.6 + 0.4 * v.hardness) * rattle;
}

double rimshot(const Voice& v, double t, Noise& noise, OnePoleHighPass& wires)
{
    const double tuning = (v.jazz ? 480.0 : 430.0) * v.tuning();
    const double ring = (std::sin(2.0 * pi * tuning * t) + 0.6 * std::sin(2.0 * pi * tuning * 2.37 * t))
                        * decay(t, 0.045);
    const double crack = noise.next() * decay(t, 0.006);
    const double rattle = wires.process(noise.next()) * decay(t, 0.1) * 0.4;
    return 0.7 * ring + crack * (0.5 + 0.5 * v.hardness) + rattle;
}

double tom(const Voice& v, double t, double& phase, Noise& noise, double pitchHz)
{
    const double frequency = pitchHz * v.tuning() * (1.0 + 0.35 * v.hardness * decay(t, 0.06));
    phase += frequency / rate;
    const double ringSeconds = 0.15 + 0.2 * v.hardness * (120.0 / pitchHz);
    const double body = (std::sin(2.0 * pi * phase) + 0.35 * std::sin(2.0 * pi * phase * 1.5)) * decay(t, ringSeconds);
    const double stick = noise.next() * decay(t, 0.005) * 0.4 * v.hardness;
    return body + stick;
}

double hiHat(const Voice& v, double t, Noise& noise, MetalCluster& metal, OnePoleHighPass& air, double ringSeconds)
{
    const double shimmer = 0.6 * metal.next() + 0.7 * noise.next();
    return air.process(shimmer) * decay(t, ringSeconds * (0.6 + 0.4 * v.hardness));
}

double pedalHiHat(const Voice& v, double t, Noise& noise, MetalCluster& metal, OnePoleHighPass& air)
{
    const double attack = std::min(1.0, t / 0.003);  // the cymbals meet, no stick attack
    return air.process(0.8 * metal.next() + 0.5 * noise.next()) * attack * decay(t, 0.025 + 0.01 * v.hardness);
}

double cymbal(const Voice& v, double t, Noise& noise, MetalCluster& metal, OnePoleHighPass& air, PartialBank& body,
              double washSeconds, double trash)
{
    double wash = air.process(0.5 * metal.next() + noise.next());
    if (trash > 0.0)
        wash = std::tanh(wash * (1.0 + 4.0 * trash)) / (1.0 + trash);
    const double envelope = 0.45 * decay(t, 0.06) + 0.55 * decay(t, washSeconds * (0.6 + 0.4 * v.hardness));
    return wash * envelope + 0.35 * body.at(t);
}

double metronome(double t, double frequencyHz)
{
    return std::sin(2.0 * pi * frequencyHz * t) * decay(t, 0.012) * std::min(1.0, t / 0.0005);
}

std::vector<PartialBank::Partial> rideBody(bool bell, double scale)
{
    if (bell)
        return {{720 * scale, 1.0, 1.2}, {1090 * scale, 0.7, 0.9}, {1620 * scale, 0.6, 0.7},
                {2440 * scale, 0.4, 0.5}, {3310 * scale, 0.25, 0.35}};
    return {{420 * scale, 0.4, 1.4}, {687 * scale, 0.35, 1.1}, {1034 * scale, 0.3, 0.9}, {1530 * scale, 0.25, 0.8},
            {2210 * scale, 0.2, 0.6}, {3120 * scale, 0.15, 0.5}, {4570 * scale, 0.1, 0.4}};
}

// Renders one channel of the sample before the layer's colour and level are applied.
std::vector<double> renderChannel(const Voice& v, int frames, std::uint64_t seed)
{
    Noise noise(seed);
    OnePoleHighPass wires(1800.0);
    OnePoleHighPass air(v.sample.instrument == Instrument::pedalHiHat ? 3500.0 : 6000.0);
    const double metalScale = (v.jazz ? 0.93 : 1.0) * (1.0 + 0.13 * v.sample.variant) * v.tuning();
    MetalCluster metal(metalScale * (v.sample.instrument == Instrument::china ? 0.8 : 1.6));
    const bool bell = v.sample.instrument == Instrument::rideBell;
    PartialBank rideBank(rideBody(bell, metalScale), static_cast<double>(seed % 7) * 0.3, v.hardness);
    PartialBank crashBank(rideBody(false, metalScale * 1.7), static_cast<double>(seed % 5) * 0.4, v.hardness);
    double phase = 0.0;

    std::vector<double> out(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double t = i / rate;
        double x = 0.0;
        switch (v.sample.instrument) {
        case Instrument::kick: x = kick(v, t, phase, noise); break;
        case Instrument::snare: x = snare(v, t, noise, wires); break;
        case Instrument::rimshot: x = rimshot(v, t, noise, wires); break;
        case Instrument::highTom: x = tom(v, t, phase, noise, v.jazz ? 230.0 : 210.0); break;
        case Instrument::lowTom: x = tom(v, t, phase, noise, v.jazz ? 175.0 : 160.0); break;
        case Instrument::highFloorTom: x = tom(v, t, phase, noise, 120.0); break;
        case Instrument::lowFloorTom: x = tom(v, t, phase, noise, v.jazz ? 130.0 : 95.0); break;
        case Instrument::closedHiHat: x = hiHat(v, t, noise, metal, air, 0.045); break;
        case Instrument::semiOpenHiHat: x = hiHat(v, t, noise, metal, air, 0.18); break;
        case Instrument::openHiHat: x = hiHat(v, t, noise, metal, air, 0.45); break;
        case Instrument::pedalHiHat: x = pedalHiHat(v, t, noise, metal, air); break;
        case Instrument::ride: x = 0.35 * air.process(noise.next()) * decay(t, 0.8) + rideBank.at(t); break;
        case Instrument::rideBell: x = 0.15 * air.process(noise.next()) * decay(t, 0.4) + rideBank.at(t); break;
        case Instrument::crash: x = cymbal(v, t, noise, metal, air, crashBank, 0.9, 0.0); break;
        case Instrument::crashRide: x = cymbal(v, t, noise, metal, air, rideBank, 1.0, 0.0); break;
        case Instrument::china: x = cymbal(v, t, noise, metal, air, crashBank, 0.7, 1.0); break;
        case Instrument::metronomeBeat: x = metronome(t, 1000.0); break;
        case Instrument::metronomeAccent: x = metronome(t, 1600.0); break;
        }
        out[static_cast<std::size_t>(i)] = x;
    }
    return out;
}

// Softer strokes sound darker: a low-pass whose cut-off rises with the stroke.
void applyColour(std::vector<double>& channel, const Voice& v)
{
    const bool isClick = v.sample.kit == SampleCatalogue::Kit::metronome;
    if (isClick)
        return;
    OnePoleLowPass tone(1200.0 * std::pow(14.0, std::clamp(v.hardness, 0.0, 1.1)));
    for (double& x : channel)
        x = tone.process(x);
}

// A short fade at the end, so that no sample stops with a click.
void applyTailFade(std::vector<double>& channel)
{
    const std::size_t fadeFrames = std::min<std::size_t>(channel.size(), 441);
    for (std::size_t i = 0; i < fadeFrames; ++i)
        channel[channel.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fadeFrames);
}

double variationOf(const Sample& sample)
{
    // spreads the takes of a layer evenly over -1..1, in an order that does not follow the number
    if (sample.layerSize <= 1)
        return 0.0;
    const int shuffled = (sample.positionInLayer * 3 + 1) % sample.layerSize;
    return -1.0 + 2.0 * shuffled / (sample.layerSize - 1);
}

} // namespace

double DrumSoundSynthesiser::durationSeconds(const Sample& sample)
{
    double seconds = 0.5;
    switch (sample.instrument) {
    case Instrument::kick: seconds = 0.6; break;
    case Instrument::snare: seconds = 0.5; break;
    case Instrument::rimshot: seconds = 0.45; break;
    case Instrument::highTom: seconds = 0.7; break;
    case Instrument::lowTom: seconds = 0.8; break;
    case Instrument::highFloorTom: seconds = 0.9; break;
    case Instrument::lowFloorTom: seconds = 1.0; break;
    case Instrument::closedHiHat: seconds = 0.3; break;
    case Instrument::semiOpenHiHat: seconds = 0.8; break;
    case Instrument::openHiHat: seconds = 1.6; break;
    case Instrument::pedalHiHat: seconds = 0.3; break;
    case Instrument::ride: seconds = 2.6; break;
    case Instrument::rideBell: seconds = 2.2; break;
    case Instrument::crash: seconds = 2.8; break;
    case Instrument::crashRide: seconds = 3.0; break;
    case Instrument::china: seconds = 2.4; break;
    case Instrument::metronomeBeat:
    case Instrument::metronomeAccent: return 0.2;
    }
    // softer strokes ring out sooner
    return std::clamp(seconds * (0.55 + 0.15 * sample.layer), 0.2, 6.2);
}

double DrumSoundSynthesiser::peakLevel(const Sample& sample)
{
    // Beneath the drums: a click stays more than 6 dB under a medium snare stroke.
    return sample.kit == SampleCatalogue::Kit::metronome ? 0.15 : 0.0;
}

double DrumSoundSynthesiser::strokeLevel(const Sample& sample)
{
    // The hard stroke's loudness, as the RMS of its first 250 ms in dBFS: the drums sit in front, a little
    // over the demo songs' backing at the mixer's default; hi-hats and cymbals a few decibels under them,
    // as on a balanced kit. Measured as loudness rather than by the peak, because a harder stroke is
    // brighter and so peakier: with equal peaks the layers of a cymbal came out too close together.
    double hardStroke = -13.5;
    switch (sample.instrument) {
    case Instrument::kick: hardStroke = -14.0; break;
    case Instrument::snare: hardStroke = -17.3; break;
    case Instrument::rimshot: hardStroke = -21.5; break;
    case Instrument::closedHiHat: hardStroke = -23.0; break;
    case Instrument::semiOpenHiHat: hardStroke = -19.0; break;
    case Instrument::openHiHat: hardStroke = -18.0; break;
    case Instrument::pedalHiHat: hardStroke = -24.0; break;
    case Instrument::ride:
    case Instrument::rideBell: hardStroke = -18.0; break;
    case Instrument::crash:
    case Instrument::crashRide: hardStroke = -16.5; break;
    case Instrument::china: hardStroke = -17.0; break;
    default: break;
    }
    // Layers a clear step apart, the takes of one layer within a fraction of a decibel of each other.
    constexpr double layerStepDecibels = 4.0;
    const double layerDecibels = hardStroke - layerStepDecibels * (3 - sample.layer);
    return std::pow(10.0, layerDecibels / 20.0) * (1.0 + 0.03 * variationOf(sample));
}

DrumSoundSynthesiser::StereoSound DrumSoundSynthesiser::synthesise(const Sample& sample)
{
    const Voice voice{sample, sample.kit == SampleCatalogue::Kit::jazz, variationOf(sample),
                      strength(sample, variationOf(sample))};
    const int frames = static_cast<int>(std::lround(durationSeconds(sample) * rate));
    const auto seed = static_cast<std::uint64_t>(static_cast<std::uint32_t>(SampleCatalogue::nameHash(sample.name.c_str())));

    std::vector<double> left = renderChannel(voice, frames, seed);
    std::vector<double> right = renderChannel(voice, frames, seed ^ 0xA5A5A5A5ull);
    for (auto* channel : {&left, &right}) {
        applyColour(*channel, voice);
        applyTailFade(*channel);
    }

    double peak = 1e-9;
    double strokeEnergy = 0.0;
    const std::size_t strokeFrames = std::min<std::size_t>(left.size(), static_cast<std::size_t>(rate / 4));
    for (std::size_t i = 0; i < left.size(); ++i) {
        peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
        if (i < strokeFrames)
            strokeEnergy += left[i] * left[i] + right[i] * right[i];
    }
    const double strokeRms = std::sqrt(strokeEnergy / static_cast<double>(2 * std::max<std::size_t>(1, strokeFrames)));
    // the clicks are set by their peak, the drums by their loudness; nothing comes near full scale
    double gain = sample.kit == SampleCatalogue::Kit::metronome ? peakLevel(sample) / peak
                                                                : strokeLevel(sample) / std::max(strokeRms, 1e-9);
    gain = std::min(gain, highestPeak / peak);

    StereoSound sound;
    sound.left.reserve(left.size());
    sound.right.reserve(right.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        sound.left.push_back(static_cast<float>(left[i] * gain));
        sound.right.push_back(static_cast<float>(right[i] * gain));
    }
    return sound;
}
