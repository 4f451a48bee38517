#pragma once

#include <functional>

// Sounds a note that the learner entered on screen (a kit item or a finger pad) through the engine.
namespace KitNotePlayer {

void play(int midiNote);
// Tests and benchmarks put their own sender here; empty means the process's engine bridge.
std::function<void(int)>& override();

} // namespace KitNotePlayer
