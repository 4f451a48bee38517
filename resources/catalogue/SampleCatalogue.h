#pragma once

#include <string>
#include <vector>

// Every embedded drum sample and metronome click: its resource name, what it sounds like, its velocity
// layer and the note and velocity range an instrument list plays it for. The generator synthesises the
// samples from this list, the engine's lookup is built from it, and tests and benchmarks build the
// built-in instrument lists from it.
class SampleCatalogue
{
public:
    enum class Kit { standard, jazz, metronome };

    enum class Instrument {
        kick, snare, rimshot, highTom, lowTom, highFloorTom, lowFloorTom,
        closedHiHat, semiOpenHiHat, openHiHat, pedalHiHat,
        ride, rideBell, crash, crashRide, china,
        metronomeBeat, metronomeAccent
    };

    struct Sample
    {
        std::string name;       // the resource name, e.g. "Jazz_Kick_Kick_1_xsft_flac"
        Kit kit;
        Instrument instrument;
        int variant;            // tells apart two instruments of one kind in a kit (the two crashes)
        int layer;              // velocity layer, 0 the quietest to 3 the loudest
        int positionInLayer;    // 0-based position among the samples of the same group and layer
        int layerSize;          // samples of the same group and layer
        int midiNote;           // the note an instrument list plays it for
        int velocityMin;        // MIDI velocity range of an instrument list entry
        int velocityMax;
    };

    // All 446 samples: the 244 of "Standard", the 200 of "Jazz", then the two clicks.
    static const std::vector<Sample>& all();

    // The instrument list that the application sends for a kit's sounds: a JSON array of objects with
    // "id", "velocity_min", "velocity_max", "sound_file", "library_id" and "midi_note". The clicks are not in
    // it: the sample loader adds them by itself.
    static std::string instrumentListJson(Kit kit);

    // 31 * h + c over the name's bytes taken as signed 8-bit values, wrapping in 32 bits.
    static int nameHash(const char* name);
};
