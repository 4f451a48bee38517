/*
 * Expands a compact table of recorded groups into the full list of samples and derives the
 * resource names, instrument lists and name hash from it. The first call of all() runs
 * buildCatalogue, which walks the groups in table order, builds each name from kit prefix, stem,
 * number and layer tag, and then adds the two clicks. instrumentListJson filters that shared list
 * by kit. nameHash stands apart from the list: the resource lookup searches by it, and the
 * synthesiser seeds its noise from it.
 */
#include "SampleCatalogue.h"

#include <array>
#include <cstdint>

namespace {

using Instrument = SampleCatalogue::Instrument;
using Kit = SampleCatalogue::Kit;

enum class Numbering {
    twoDigits,      // "01"
    plain,          // "1"
    floorTomPair    // "1Tom03_01": the plain number, "Tom03_", then the number with two digits
};

// One recorded group: consecutive numbers split into four velocity layers.
struct Group
{
    Kit kit;
    const char* stem;
    // Only compared with 1, to give a lone sample the whole velocity range. How many samples come
    // out is decided by lastNumberOfLayer, so change the two together.
    int count;
    Numbering numbering;
    // Running end numbers, not sizes: {2, 7, 12, 17} means layers of 2, 5, 5 and 5 samples. The
    // values that are not 0 must rise from left to right.
    std::array<int, 4> lastNumberOfLayer;  // 0 where the layer is empty
    bool extraSoftSpelledOut;              // "xsoft" rather than "xsft"
    Instrument instrument;
    int variant;
    int midiNote;
};

// Can serve as a marker because sample numbers start at 1, so no layer ends at 0.
constexpr int noLayer = 0;

// Row order matters: it sets the order of all() and, within a kit, the ids in the JSON list. A
// stem ends in an underscore because the number is appended directly to it.
const Group groups[] = {
    {Kit::standard, "China_ChinaR_", 8, Numbering::twoDigits, {2, 4, 6, 8}, false, Instrument::china, 0, 52},
    {Kit::standard, "Crash_1_Crash_1_", 8, Numbering::plain, {2, 4, 6, 8}, false, Instrument::crash, 0, 49},
    {Kit::standard, "Crash_2_Crash_2_", 8, Numbering::plain, {2, 4, 6, 8}, false, Instrument::crash, 1, 57},
    {Kit::standard, "HiHat_Hihat_", 20, Numbering::twoDigits, {5, 10, 15, 20}, false, Instrument::closedHiHat, 0, 42},
    {Kit::standard, "HiHat_Open_Hihat_Open_", 20, Numbering::twoDigits, {5, 10, 15, 20}, false, Instrument::openHiHat, 0, 46},
    {Kit::standard, "HiHat_Semi_Open_Hihat_Semi_", 20, Numbering::twoDigits, {5, 10, 15, 20}, false,
     Instrument::semiOpenHiHat, 0, 146},
    {Kit::standard, "Hi_Floor_Tom_Hi_Floor_Tom_", 18, Numbering::floorTomPair, {3, 8, 13, 18}, false,
     Instrument::highFloorTom, 0, 43},
    {Kit::standard, "Hi_Tom_Tom01_", 17, Numbering::twoDigits, {2, 7, 12, 17}, false, Instrument::highTom, 0, 50},
    {Kit::standard, "Kick_Kick_", 18, Numbering::twoDigits, {4, 8, 13, 18}, true, Instrument::kick, 0, 36},
    {Kit::standard, "Low_Floor_Tom_Tom03_", 18, Numbering::twoDigits, {3, 8, 13, 18}, false,
     Instrument::lowFloorTom, 0, 41},
    {Kit::standard, "Low_Tom_Tom02_", 16, Numbering::twoDigits, {2, 6, 11, 16}, false, Instrument::lowTom, 0, 45},
    {Kit::standard, "Pedal_HH_Hihat_Foot_", 1, Numbering::twoDigits, {noLayer, noLayer, noLayer, 1}, false,
     Instrument::pedalHiHat, 0, 44},
    {Kit::standard, "Ride_Bell_Ride_Bell_", 16, Numbering::twoDigits, {4, 8, 12, 16}, false, Instrument::rideBell, 0, 53},
    {Kit::standard, "Ride_Ride_Bow_", 16, Numbering::twoDigits, {4, 8, 12, 16}, false, Instrument::ride, 0, 51},
    {Kit::standard, "Rimshot_Rimshot_", 20, Numbering::twoDigits, {5, 10, 15, 20}, true, Instrument::rimshot, 0, 37},
    {Kit::standard, "Snare_Snare_", 20, Numbering::twoDigits, {5, 10, 15, 20}, true, Instrument::snare, 0, 38},
    {Kit::jazz, "Crash_2_Crash_2_", 8, Numbering::plain, {2, 4, 6, 8}, false, Instrument::crash, 1, 57},
    {Kit::jazz, "Crash_Ride_Crash_Ride_", 16, Numbering::plain, {4, 8, 12, 16}, false, Instrument::crashRide, 0, 49},
    {Kit::jazz, "HiHat_HiHat_", 16, Numbering::plain, {4, 8, 12, 16}, false, Instrument::closedHiHat, 0, 42},
    {Kit::jazz, "HiHat_Open_HiHat_Open_", 16, Numbering::plain, {4, 8, 12, 16}, false, Instrument::openHiHat, 0, 46},
    {Kit::jazz, "Hi_Floor_Tom_Hi_Floor_Tom_", 16, Numbering::plain, {4, 8, 12, 16}, false, Instrument::lowFloorTom, 0, 41},
    {Kit::jazz, "Hi_Tom_Hi_Tom_", 16, Numbering::plain, {4, 8, 12, 16}, false, Instrument::highTom, 0, 50},
    {Kit::jazz, "Kick_Kick_", 16, Numbering::plain, {4, 8, 12, 16}, false, Instrument::kick, 0, 36},
    {Kit::jazz, "Low_Tom_Low_Tom_", 16, Numbering::plain, {4, 8, 12, 16}, false, Instrument::lowTom, 0, 45},
    {Kit::jazz, "Pedal_HH_Pedal_HH_", 16, Numbering::plain, {4, 8, 12, 16}, false, Instrument::pedalHiHat, 0, 44},
    {Kit::jazz, "Ride_Bel_Ride_Bel_", 16, Numbering::plain, {4, 8, 12, 16}, false, Instrument::rideBell, 0, 53},
    {Kit::jazz, "Ride_Ride_", 16, Numbering::plain, {4, 8, 12, 16}, false, Instrument::ride, 0, 51},
    {Kit::jazz, "Rimshot_Rimshot_", 16, Numbering::plain, {4, 8, 12, 16}, false, Instrument::rimshot, 0, 37},
    {Kit::jazz, "Snare_Snare_", 16, Numbering::plain, {4, 8, 12, 16}, false, Instrument::snare, 0, 38},
};

// MIDI velocity range of each layer in the built-in libraries.
constexpr std::array<int, 4> layerVelocityMin = {1, 33, 65, 97};
// Each range starts one above the end of the one before, so a velocity from 1 to 127 falls in
// exactly one layer.
constexpr std::array<int, 4> layerVelocityMax = {32, 64, 96, 127};

std::string twoDigits(int number)
{
    // Appending (rather than prepending to a temporary) keeps g++ 12 -O3 free of a false -Wrestrict.
    std::string text(number < 10 ? 1 : 0, '0');
    return text += std::to_string(number);
}

std::string numberText(Numbering numbering, int number)
{
    switch (numbering) {
    case Numbering::twoDigits:
        return twoDigits(number);
    case Numbering::plain:
        return std::to_string(number);
    // Number 3 gives "3Tom03_03".
    case Numbering::floorTomPair:
        return std::to_string(number) + "Tom03_" + twoDigits(number);
    }
    // Reached only by a value outside the enumerators. Without a default case, a compiler can warn
    // when a new enumerator is not handled.
    return {};
}

// The layer indexes the tag table unchecked and must be 0 to 3. The flag changes the tag of layer
// 0 alone.
std::string layerTag(int layer, bool extraSoftSpelledOut)
{
    static const char* const tags[] = {"xsft", "soft", "med", "hard"};
    return layer == 0 && extraSoftSpelledOut ? "xsoft" : tags[layer];
}

std::vector<SampleCatalogue::Sample> buildCatalogue()
{
    std::vector<SampleCatalogue::Sample> samples;
    for (const Group& group : groups) {
        const bool singleSample = group.count == 1;
        // Runs on through all layers of the group, while position restarts at 0 in each.
        int number = 1;
        for (int layer = 0; layer < 4; ++layer) {
            if (group.lastNumberOfLayer[layer] == noLayer)
                continue;
            // For {2, 7, 12, 17}, layer 0 has 2 - 1 + 1 = 2 samples and leaves number at 3, so
            // layer 1 has 7 - 3 + 1 = 5.
            const int layerSize = group.lastNumberOfLayer[layer] - number + 1;
            for (int position = 0; position < layerSize; ++position, ++number) {
                const std::string prefix = group.kit == Kit::standard ? "SampleLibraries_Standard_" : "Jazz_";
                // The values follow the field order of Sample. Many neighbours are ints, so
                // reordering those fields would still compile but mix the values up. Jazz kick
                // number 5 becomes "Jazz_Kick_Kick_5_soft_flac": layer 1, position 0 of 4, note
                // 36, velocities 33 to 64.
                samples.push_back({prefix + group.stem + numberText(group.numbering, number) + "_"
                                       + layerTag(layer, group.extraSoftSpelledOut) + "_flac",
                                   group.kit, group.instrument, group.variant, layer, position, layerSize,
                                   group.midiNote,
                                   // a group of one sample answers to every velocity
                                   singleSample ? 1 : layerVelocityMin[layer],
                                   singleSample ? 127 : layerVelocityMax[layer]});
            }
        }
    }
    // The clicks have fixed names without prefix, number or tag. A layer size of 1 means they get
    // no variation between takes when synthesised.
    samples.push_back({"metronome_flac", Kit::metronome, Instrument::metronomeBeat, 0, 3, 0, 1, 75, 1, 127});
    samples.push_back({"metronome_high_flac", Kit::metronome, Instrument::metronomeAccent, 0, 3, 0, 1, 76, 1, 127});
    return samples;
}

} // namespace

const std::vector<SampleCatalogue::Sample>& SampleCatalogue::all()
{
    // Built once, on the first call; C++ makes that initialisation thread-safe. The returned
    // reference stays valid until the program's static objects are destroyed.
    static const std::vector<Sample> samples = buildCatalogue();
    return samples;
}

std::string SampleCatalogue::instrumentListJson(Kit kit)
{
    const int libraryId = kit == Kit::jazz ? 2 : 1;
    std::string json = "[";
    int id = 0;
    for (const Sample& sample : all()) {
        if (sample.kit != kit)
            continue;
        // Here id still counts the objects already written, so the first gets no comma. Ids start
        // at 1 in each kit's list and are therefore not unique across kits.
        if (id > 0)
            json += ",";
        // The name goes in without JSON escaping, which works because catalogue names hold only
        // letters, digits and underscores.
        json += "{\"id\":" + std::to_string(++id) + ",\"velocity_min\":" + std::to_string(sample.velocityMin)
                + ",\"velocity_max\":" + std::to_string(sample.velocityMax) + ",\"sound_file\":\"" + sample.name
                + "\",\"library_id\":" + std::to_string(libraryId)
                + ",\"midi_note\":" + std::to_string(sample.midiNote) + "}";
    }
    return json + "]";
}

// The embedded index is sorted by this value and the synthesiser's noise depends on it, so a
// changed formula requires regenerating both index and samples. The name must not be null;
// getNamedResource checks that before calling. An empty name gives 0.
int SampleCatalogue::nameHash(const char* name)
{
    // Unsigned, because signed overflow would be undefined. "ab" gives 31 * 97 + 98 = 3105. The
    // signed char cast makes a byte such as 0xC3 count as -61 even where plain char is unsigned.
    std::uint32_t hash = 0;
    for (const char* c = name; *c != 0; ++c)
        hash = 31u * hash + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(*c)));
    // Can be negative, so the index has to be in signed order for the binary search to work.
    return static_cast<int>(hash);
}
