#pragma once

#include <vector>

// The Standard kit's sounds for a note on the drums' channel, rendered offline through the same sampler,
// each from its first audible sample and scaled to a peak of 1: one of them is what a recording of a hit on
// that drum must hold. The kit's velocity layers are laid out by the program's own kit list, and the sampler
// picks among a layer's alternatives at random, so there is one render of each sample the velocities and
// seeds reach. Rendered once per note.
const std::vector<std::vector<float>>& standardKitSoundsOf(int note);
