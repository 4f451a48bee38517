#pragma once

#include "TimeSignature.h"

#include <functional>
#include <vector>

// The bar start times of a song, found by walking it in quarter-note steps along its tempo map and metre.
namespace BarGrid {

// The signature in force at a step is the last one (in list order) starting less than 0.1 s after it. A
// bar closes when the counted quarters reach its numerator (in its denominator's unit), or the previous
// step's numerator where the metre changes to a longer one. The bar in progress at the song's end is
// completed. Always starts with 0.
std::vector<double> barTimestamps(const std::vector<TimeSignature>& signatures,
    const std::function<double(double seconds)>& bpmAt, double songDuration);

} // namespace BarGrid
