#pragma once

#include "Tempo.h"

#include <vector>

// A song's tempo changes and the conversions along them: the tempo at a time, seconds to quarter beats and
// back. The beat prefix is built once, at the first conversion that finds tempos, from its own copy of the
// times and tempos: tempos that arrive later never change it or put it out of step.
class TempoMap
{
public:
    static constexpr double defaultBpm = 120;
    // A tempo change counts from this long before its time.
    static constexpr double lookAhead = 0.1 + 0.000001;

    const std::vector<Tempo>& tempos() const { return entries; }
    bool empty() const { return entries.empty(); }

    void clear() { entries.clear(); }
    // False (and nothing kept) for a time that is not finite or a tempo that is not a finite value above 0.
    bool add(Tempo tempo);
    // Orders the tempos by time; equal times keep their arrival order.
    void sort();

    // The song's bpm at `seconds`: 120 without tempos.
    double bpmAt(double seconds) const;
    // Quarter beats from the song start; 0 without tempos. Before the first tempo it extrapolates with it.
    double secondsToBeats(double seconds);
    double beatsToSeconds(double beats);

    bool prefixBuilt() const { return built; }

private:
    // False when there is nothing to build from.
    bool ensurePrefix();

    std::vector<Tempo> entries;
    bool built = false;
    std::vector<double> tempoTimesteps;
    std::vector<double> tempoBpms;
    std::vector<double> prefixBeats;
};
