// The embedded FLAC samples: every resource name the instrument lists use resolves, and the sounds are
// what their names say.
#include "BinaryData.h"
#include "Configuration/EmbeddedSampleDecoder.h"
#include "catalogue/SampleCatalogue.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

// The resource names, written out group by group independently of the generator's catalogue.
std::vector<std::string> expectedNames()
{
    // One run of numbered recordings, from 1 to count, split into four velocity layers.
    struct Group
    {
        const char* prefix;
        const char* stem;
        int count;
        int digits;  // 2: "01"; 1: "1"; 0: "1Tom03_01"
        // The last number of each layer, in ascending order. The final entry must equal count, or
        // the layer index would run past the four tags.
        std::vector<int> layerEnds;
        // The softest layer's tag, spelled differently from group to group.
        const char* extraSoft;
    };
    const char* const S = "SampleLibraries_Standard_";
    const char* const J = "Jazz_";
    const std::vector<Group> groups = {
        {S, "China_ChinaR_", 8, 2, {2, 4, 6, 8}, "xsft"},
        {S, "Crash_1_Crash_1_", 8, 1, {2, 4, 6, 8}, "xsft"},
        {S, "Crash_2_Crash_2_", 8, 1, {2, 4, 6, 8}, "xsft"},
        {S, "HiHat_Hihat_", 20, 2, {5, 10, 15, 20}, "xsft"},
        {S, "HiHat_Open_Hihat_Open_", 20, 2, {5, 10, 15, 20}, "xsft"},
        {S, "HiHat_Semi_Open_Hihat_Semi_", 20, 2, {5, 10, 15, 20}, "xsft"},
        {S, "Hi_Floor_Tom_Hi_Floor_Tom_", 18, 0, {3, 8, 13, 18}, "xsft"},
        {S, "Hi_Tom_Tom01_", 17, 2, {2, 7, 12, 17}, "xsft"},
        {S, "Kick_Kick_", 18, 2, {4, 8, 13, 18}, "xsoft"},
        {S, "Low_Floor_Tom_Tom03_", 18, 2, {3, 8, 13, 18}, "xsft"},
        {S, "Low_Tom_Tom02_", 16, 2, {2, 6, 11, 16}, "xsft"},
        {S, "Ride_Bell_Ride_Bell_", 16, 2, {4, 8, 12, 16}, "xsft"},
        {S, "Ride_Ride_Bow_", 16, 2, {4, 8, 12, 16}, "xsft"},
        {S, "Rimshot_Rimshot_", 20, 2, {5, 10, 15, 20}, "xsoft"},
        {S, "Snare_Snare_", 20, 2, {5, 10, 15, 20}, "xsoft"},
        {J, "Crash_2_Crash_2_", 8, 1, {2, 4, 6, 8}, "xsft"},
    };
    std::vector<Group> all = groups;
    // These twelve groups share one numbering and layer split, so the stem is all that differs.
    for (const char* stem : {"Crash_Ride_Crash_Ride_", "HiHat_HiHat_", "HiHat_Open_HiHat_Open_", "Hi_Floor_Tom_Hi_Floor_Tom_",
                             "Hi_Tom_Hi_Tom_", "Kick_Kick_", "Low_Tom_Low_Tom_", "Pedal_HH_Pedal_HH_", "Ride_Bel_Ride_Bel_",
                             "Ride_Ride_", "Rimshot_Rimshot_", "Snare_Snare_"})
        all.push_back({J, stem, 16, 1, {4, 8, 12, 16}, "xsft"});

    auto two = [](int n) {
        // Pads to two digits: 7 gives "07", while 12 gets no zero in front.
        std::string text(n < 10 ? 1 : 0, '0');
        return text += std::to_string(n);
    };
    std::vector<std::string> names;
    for (const auto& g : all)
        for (int n = 1; n <= g.count; ++n) {
            // Finds the first layer end not below n. With ends 4, 8, 13 and 18, number 4 is still
            // in layer 0 and number 5 is in layer 1, "soft".
            const int layer = static_cast<int>(std::lower_bound(g.layerEnds.begin(), g.layerEnds.end(), n) - g.layerEnds.begin());
            const char* tags[] = {g.extraSoft, "soft", "med", "hard"};
            // With digits at 0 the number appears twice: 3 gives "3Tom03_03".
            const std::string number = g.digits == 2 ? two(n) : g.digits == 1 ? std::to_string(n) : std::to_string(n) + "Tom03_" + two(n);
            names.push_back(std::string(g.prefix) + g.stem + number + "_" + tags[layer] + "_flac");
        }
    names.push_back("SampleLibraries_Standard_Pedal_HH_Hihat_Foot_01_hard_flac");
    names.push_back("metronome_flac");
    names.push_back("metronome_high_flac");
    return names;
}

// A decoded sample with its format. The zero defaults remain when a name does not resolve.
struct Decoded
{
    double sampleRate = 0;
    int channels = 0;
    int bits = 0;
    juce::AudioBuffer<float> audio;
};

Decoded decode(const std::string& name)
{
    Decoded result;
    const auto reader = EmbeddedSampleDecoder::openReader(name);
    // An unknown name gives zero rate and channels, so the format checks fail with the name in the
    // message instead of crashing on a null reader.
    if (reader == nullptr)
        return result;
    result.sampleRate = reader->sampleRate;
    result.channels = static_cast<int>(reader->numChannels);
    result.bits = static_cast<int>(reader->bitsPerSample);
    result.audio.setSize(result.channels, static_cast<int>(reader->lengthInSamples));
    reader->read(&result.audio, 0, result.audio.getNumSamples(), 0, true, true);
    return result;
}

// Root mean square over both channels together. The buffer must not be empty, as the sum is
// divided by the number of samples.
double rms(const juce::AudioBuffer<float>& audio)
{
    double sum = 0;
    for (int c = 0; c < audio.getNumChannels(); ++c)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            sum += audio.getSample(c, i) * audio.getSample(c, i);
    return std::sqrt(sum / (audio.getNumChannels() * audio.getNumSamples()));
}

// Brightness: the energy of the first difference over the energy of the signal, which grows with the
// share of high frequencies (about (2 pi f / rate)^2 for a tone of f).
double brightness(const juce::AudioBuffer<float>& audio)
{
    // Starts just above zero so that silence gives 0 instead of a division by zero.
    double energy = 1e-12;
    double differenceEnergy = 0;
    const float* x = audio.getReadPointer(0);
    // Starts at 1 because each difference needs the sample before it. The first channel stands for
    // the sound.
    for (int i = 1; i < audio.getNumSamples(); ++i) {
        energy += x[i] * x[i];
        differenceEnergy += (x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    }
    return differenceEnergy / energy;
}

// The stroke as a listener hears it: the first 200 or 250 ms, where the loudness of a hit is judged.
juce::AudioBuffer<float> strokeOf(const juce::AudioBuffer<float>& audio, int strokeFrames = 44100 / 5)
{
    // A sample shorter than the window is used whole. The default is 8820 frames, 200 ms.
    const int frames = std::min(audio.getNumSamples(), strokeFrames);
    juce::AudioBuffer<float> stroke(audio.getNumChannels(), frames);
    for (int c = 0; c < audio.getNumChannels(); ++c)
        stroke.copyFrom(c, 0, audio, c, 0, frames);
    return stroke;
}

// The same measure as a frequency: a tone of f gives f, noise its spectrum's root-mean-square frequency.
double brightnessHz(const juce::AudioBuffer<float>& audio)
{
    // Inverts the approximation above: at 1000 Hz brightness is about 0.0203, and its root scales
    // back to about 1000. High tones read low, 10 kHz as about 9.2 kHz, but the order of two tones
    // is kept.
    return std::sqrt(brightness(audio)) * 44100.0 / (2.0 * 3.14159265358979);
}

// the time after which the level stays below 1 % of the sample's peak
double ringSeconds(const juce::AudioBuffer<float>& audio)
{
    // One percent is 40 dB below the peak. The peak is taken over all channels, the decay from the
    // first.
    const float threshold = audio.getMagnitude(0, audio.getNumSamples()) * 0.01f;
    // Keeps the last frame above the threshold, so a quiet gap in the middle does not end the
    // ring. Silence gives 0.
    int last = 0;
    for (int i = 0; i < audio.getNumSamples(); ++i)
        if (std::abs(audio.getSample(0, i)) > threshold)
            last = i;
    return last / 44100.0;
}

} // namespace

TEST(EmbeddedSamples, EveryNameResolvesToAFlacFileOf44100HzStereo16Bit)
{
    const auto names = expectedNames();
    // 243 numbered names from the standard kit, 200 from the jazz kit, the foot hi-hat and two
    // clicks.
    ASSERT_EQ(names.size(), 446u);
    ASSERT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 446u);
    // Together with the distinct names that all resolve below, an equal list size means there is
    // no additional resource.
    EXPECT_EQ(BinaryData::namedResourceListSize, 446);

    for (const auto& name : names) {
        // Starts at -1, so a lookup that leaves the size untouched fails the size check.
        int size = -1;
        const char* bytes = BinaryData::getNamedResource(name.c_str(), size);
        // A null pointer or a short resource must end the test here, because the next check reads
        // four bytes.
        ASSERT_NE(bytes, nullptr) << name;
        ASSERT_GT(size, 4) << name;
        EXPECT_EQ(std::string(bytes, 4), "fLaC") << name;

        const Decoded sample = decode(name);
        EXPECT_EQ(sample.sampleRate, 44100.0) << name;
        EXPECT_EQ(sample.channels, 2) << name;
        EXPECT_EQ(sample.bits, 16) << name;
        const double seconds = sample.audio.getNumSamples() / 44100.0;
        EXPECT_GE(seconds, 0.2) << name;
        EXPECT_LE(seconds, 6.2) << name;
        // the softest ride bell stroke peaks near -23 dBFS; silence or a near-silent take is a fault
        EXPECT_GT(sample.audio.getMagnitude(0, sample.audio.getNumSamples()), 0.02f) << name;
    }
}

TEST(EmbeddedSamples, UnknownEmptyAndNullNamesGiveNothing)
{
    // Near misses: no suffix, the wrong spelling of the kick's softest tag, a trailing space and a
    // different case. Lookup must match the name exactly.
    for (const char* name : {"metronome", "SampleLibraries_Standard_Kick_Kick_01_xsft_flac", "", "metronome_flac ",
                             "Metronome_flac", static_cast<const char*>(nullptr)}) {
        // A value other than 0 shows that a failed lookup resets the size.
        int size = 123;
        EXPECT_EQ(BinaryData::getNamedResource(name, size), nullptr) << (name ? name : "null");
        EXPECT_EQ(size, 0);
    }
}

TEST(EmbeddedSamples, EachVelocityLayerIsAtLeast3dBLouderAndBrighterThanTheOneBelow)
{
    // mean loudness and brightness of the stroke per instrument and layer
    struct Figures
    {
        double loudness = 0;
        double brightness = 0;
        int count = 0;
        std::string example;
        // The mean is taken on the linear levels and then converted: means of 0.1 and 0.0707 give
        // -20 and about -23 dB, just the 3 dB required.
        double decibels() const { return 20.0 * std::log10(loudness / count); }
        double hertz() const { return brightness / count; }
    };
    // Both stroke lengths must pass, so the layer steps do not hinge on one choice of window.
    for (const int strokeFrames : {44100 / 5, 44100 / 4}) {
        std::map<std::pair<std::string, int>, Figures> figures;
        for (const auto& sample : SampleCatalogue::all()) {
            // Skips the clicks and entries without a layer size, which have no velocity layers to
            // compare.
            if (sample.kit == SampleCatalogue::Kit::metronome || sample.layerSize < 1)
                continue;
            // The slashes keep the numbers apart, so 1/12 and 11/2 do not fall into one group.
            const auto group = std::to_string(static_cast<int>(sample.kit)) + "/" + std::to_string(static_cast<int>(sample.instrument))
                               + "/" + std::to_string(sample.variant);
            const Decoded decoded = decode(sample.name);
            const auto stroke = strokeOf(decoded.audio, strokeFrames);
            auto& f = figures[{group, sample.layer}];
            f.loudness += rms(stroke);
            f.brightness += brightnessHz(stroke);
            ++f.count;
            f.example = sample.name;
        }
        for (const auto& [key, f] : figures) {
            const auto below = figures.find({key.first, key.second - 1});
            // The lowest layer of a group has nothing beneath it.
            if (below == figures.end())
                continue;
            const Figures& b = below->second;
            EXPECT_GE(f.decibels() - b.decibels(), 3.0) << f.example << " over " << strokeFrames << " frames";
            // At least five percent higher in mean frequency, so a layer that is merely louder
            // fails.
            EXPECT_GE(f.hertz(), b.hertz() * 1.05) << f.example << " is no brighter than the layer below";
        }
    }
}

TEST(EmbeddedSamples, InstrumentsSoundLikeTheirNames)
{
    // All nine are from the hard layer, so differences come from the instrument and not from the
    // strength of the stroke.
    const auto kick = decode("SampleLibraries_Standard_Kick_Kick_16_hard_flac");
    const auto snare = decode("SampleLibraries_Standard_Snare_Snare_18_hard_flac");
    const auto lowFloorTom = decode("SampleLibraries_Standard_Low_Floor_Tom_Tom03_16_hard_flac");
    const auto highTom = decode("SampleLibraries_Standard_Hi_Tom_Tom01_15_hard_flac");
    const auto closedHiHat = decode("SampleLibraries_Standard_HiHat_Hihat_18_hard_flac");
    const auto semiOpenHiHat = decode("SampleLibraries_Standard_HiHat_Semi_Open_Hihat_Semi_18_hard_flac");
    const auto openHiHat = decode("SampleLibraries_Standard_HiHat_Open_Hihat_Open_18_hard_flac");
    const auto crash = decode("SampleLibraries_Standard_Crash_1_Crash_1_8_hard_flac");
    const auto ride = decode("SampleLibraries_Standard_Ride_Ride_Bow_14_hard_flac");

    // low drums are dark, cymbals bright
    EXPECT_LT(brightness(lowFloorTom.audio), brightness(highTom.audio));
    EXPECT_LT(brightness(highTom.audio), brightness(snare.audio));
    // Brightness grows with the square of frequency, so a factor of 4 means about twice the
    // frequency, and the 20 for the crash about 4.5 times.
    EXPECT_LT(brightness(kick.audio) * 4, brightness(snare.audio));
    EXPECT_LT(brightness(snare.audio), brightness(closedHiHat.audio));
    EXPECT_LT(brightness(kick.audio) * 20, brightness(crash.audio));
    // the hi-hat rings longer the more it is open; crash and ride ring longest
    EXPECT_LT(ringSeconds(closedHiHat.audio), ringSeconds(semiOpenHiHat.audio));
    EXPECT_LT(ringSeconds(semiOpenHiHat.audio), ringSeconds(openHiHat.audio));
    EXPECT_LT(ringSeconds(openHiHat.audio), ringSeconds(crash.audio));
    EXPECT_LT(ringSeconds(snare.audio), ringSeconds(ride.audio));
}

TEST(EmbeddedSamples, TheTwoClicksAreDistinct)
{
    const auto beat = decode("metronome_flac");
    const auto accent = decode("metronome_high_flac");
    ASSERT_EQ(beat.audio.getNumSamples(), accent.audio.getNumSamples());
    // A factor of 2 in brightness is about 1.4 in frequency.
    EXPECT_LT(brightness(beat.audio) * 2, brightness(accent.audio));  // the accent is higher
    EXPECT_LT(ringSeconds(beat.audio), 0.2);
}

TEST(EmbeddedSamples, HashesOfAllNamesDiffer)
{
    std::set<int> hashes;
    for (const auto& name : expectedNames())
        hashes.insert(SampleCatalogue::nameHash(name.c_str()));
    // The set drops duplicates, so a full count means no two names share a hash.
    EXPECT_EQ(hashes.size(), 446u);
    // 31 * h + c over signed bytes, wrapping in 32 bits
    EXPECT_EQ(SampleCatalogue::nameHash("ab"), 31 * 97 + 98);
    // Both bytes are above 127 and count as negative: 31 * -61 - 87 = -1978. Read as unsigned they
    // would give 6214.
    EXPECT_EQ(SampleCatalogue::nameHash("\xc3\xa9"), 31 * -61 + -87);
}
