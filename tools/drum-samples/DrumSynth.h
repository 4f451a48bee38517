#pragma once

#include <string>
#include <vector>

// The drum sounds of the previews, made from noise, sine sweeps and a few inharmonic partials: one second or
// two of mono audio at 44.1 kHz, samples in -1..1.
namespace DrumSynth {

inline constexpr int sampleRate = 44100;

// The names are the sample files' ("kick", "snare", "hi-hat", "crash", "ride", "high-tom", "mid-tom",
// "floor-tom"); an unknown name gives silence.
std::vector<float> render(const std::string& name);
const std::vector<std::string>& names();

} // namespace DrumSynth
