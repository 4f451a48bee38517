/*
 * Keeps a song's tempo changes and converts between seconds and quarter beats with a running beat
 * total per change. Tempos are added, then sorted, and only then queried, because the lookups and
 * the total assume ascending times.
 */
#include "TempoMap.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

bool TempoMap::add(Tempo tempo)
{
    // A tempo above 0 keeps the beat totals from falling and the division in beatsToSeconds valid.
    if (!std::isfinite(tempo.time) || !std::isfinite(tempo.bpm) || tempo.bpm <= 0)
    {
        qDebug() << "Tempo map: dropped the tempo" << tempo.debugText();
        return false;
    }
    entries.push_back(tempo);
    return true;
}

void TempoMap::sort()
{
    std::stable_sort(entries.begin(), entries.end(), [](const Tempo& a, const Tempo& b) { return a.time < b.time; });
}

double TempoMap::bpmAt(double seconds) const
{
    if (entries.empty())
        return defaultBpm;
    double bpm = entries.front().bpm;
    // A change at 10.0 therefore already counts at 9.95; the beat conversions use the exact times
    // instead.
    const double limit = seconds + lookAhead;
    for (const Tempo& tempo : entries)
    {
        if (tempo.time > limit)
            break;
        bpm = tempo.bpm;
    }
    return bpm;
}

bool TempoMap::ensurePrefix()
{
    if (built)
        return true;
    if (entries.empty())
        return false;
    tempoTimesteps.clear();
    tempoBpms.clear();
    prefixBeats.clear();
    for (const Tempo& tempo : entries)
    {
        tempoTimesteps.push_back(tempo.time);
        tempoBpms.push_back(tempo.bpm);
    }
    prefixBeats.push_back(0);
    // Each total adds the beats of the previous stretch: 120 bpm from 0 and 60 bpm from 10 seconds
    // give totals 0 and 20.
    for (size_t i = 1; i < tempoTimesteps.size(); ++i)
        prefixBeats.push_back(prefixBeats[i - 1] + (tempoTimesteps[i] - tempoTimesteps[i - 1]) * tempoBpms[i - 1] / 60);
    built = true;
    return true;
}

double TempoMap::secondsToBeats(double seconds)
{
    if (entries.empty() || !ensurePrefix())
        return 0;
    const auto above = std::upper_bound(tempoTimesteps.begin(), tempoTimesteps.end(), seconds);
    // The last change at or before the time, or the first one for earlier times. With those
    // tempos, 15 seconds is 20 + 5 * 60 / 60 = 25 beats.
    const size_t k = above == tempoTimesteps.begin() ? 0 : size_t(above - tempoTimesteps.begin()) - 1;
    return prefixBeats[k] + (seconds - tempoTimesteps[k]) * tempoBpms[k] / 60;
}

double TempoMap::beatsToSeconds(double beats)
{
    if (entries.empty() || !ensurePrefix())
        return 0;
    const auto above = std::upper_bound(prefixBeats.begin(), prefixBeats.end(), beats);
    const size_t k = above == prefixBeats.begin() ? 0 : size_t(above - prefixBeats.begin()) - 1;
    return tempoTimesteps[k] + (beats - prefixBeats[k]) * 60 / tempoBpms[k];
}
