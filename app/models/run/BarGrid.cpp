/*
 * Walks the song one quarter note at a time, counts beats and records a bar start whenever the
 * count fills the metre.
 */
#include "BarGrid.h"

#include <cmath>

namespace BarGrid {

namespace {

const TimeSignature* signatureAt(const std::vector<TimeSignature>& signatures, double t)
{
    const TimeSignature* found = nullptr;
    // The scan doesn't stop at the first match, so a later entry wins; a signature at 2.0 s
    // already counts at 1.95 s.
    for (const TimeSignature& signature : signatures)
        if (signature.time < t + 0.1)
            found = &signature;
    return found;
}

} // namespace

std::vector<double> barTimestamps(const std::vector<TimeSignature>& signatures,
    const std::function<double(double)>& bpmAt, double songDuration)
{
    std::vector<double> bars { 0 };
    // An infinite duration would never end the loop.
    if (!std::isfinite(songDuration))
        songDuration = 0;
    int beat = 0;
    const TimeSignature* previous = nullptr;
    double t = 0;
    while (t < songDuration || beat > 1)
    {
        const TimeSignature* signature = signatureAt(signatures, t);
        double step = 60 / bpmAt(t);
        if (signature == nullptr)
            previous = nullptr;
        else
        {
            const double quarters = double(beat) * signature->denominator / 4;
            // In 4/4 at 120 bpm the count reaches 4 at 2.0 s, giving the second bar.
            if ((previous != nullptr && previous->numerator == quarters) || signature->numerator <= quarters)
            {
                bars.push_back(t);
                beat = 1;
            }
            else
                ++beat;
            previous = signature;
        }
        // The negated test also catches NaN.
        if (!(step > 0.000001))
            step = 0.001;
        t += step;
    }
    return bars;
}

} // namespace BarGrid
