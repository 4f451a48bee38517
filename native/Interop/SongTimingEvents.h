#pragma once

#include "Music/MidiHandler.h"

// The tempo map and metre of a song as the MIDI-file loader reads them from the file: the loader's own
// records, so they pass from the loader through the facade to the song player and the sender unchanged.
using SongTempoEvent = MidiHandler::TempoEvent;                 // seconds; beats per minute
using SongTimeSignatureEvent = MidiHandler::TimeSignatureEvent; // seconds; numerator, denominator
