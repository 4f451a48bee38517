#pragma once

#include <juce_core/juce_core.h>

// The balance of a run at the default mixer, printed as tables: every velocity layer of every kit piece
// (peak, and RMS over its first 250 ms, from the embedded samples), the hardest kick and snare, a
// velocity-90 hit against the demo backing, the click and the count-in, ordinary runs and the loudest case
// through the output limiter. With a folder, the runs are also written there as WAV files to listen to.
namespace BalanceFigures {

int print(const juce::File& wavFolder);

} // namespace BalanceFigures
