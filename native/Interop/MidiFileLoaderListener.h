#pragma once

#include "Music/MidiHandler.h"

// What the MIDI-file loader reports, on its own thread, while it reads a song's file.
using MidiFileLoaderListener = MidiHandler::Listener;
