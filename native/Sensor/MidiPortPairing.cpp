/*
 * A stateless lookup that returns the strongest match it finds and keeps the input's position,
 * already checked against the output list, as the last resort.
 */
#include "MidiPortPairing.h"

namespace tambrix {

int MidiPortPairing::findOutputFor(const juce::Array<MidiPortInfo>& inputs, const juce::Array<MidiPortInfo>& outputs,
                                   int inputIndex)
{
    const int byPosition = juce::isPositiveAndBelow(inputIndex, outputs.size()) ? inputIndex : -1;
    if (!juce::isPositiveAndBelow(inputIndex, inputs.size()))
        return byPosition;
    const auto& input = inputs.getReference(inputIndex);

    if (input.identifier.isNotEmpty())
        for (int i = 0; i < outputs.size(); ++i)
            if (outputs.getReference(i).identifier == input.identifier)
                return i;

    int rank = 0;
    for (int i = 0; i < inputIndex; ++i)
        if (inputs.getReference(i).name == input.name)
            ++rank;
    // The rank drops only on a name match: for the last of inputs A, B, B it starts at 1, so the
    // first output B is passed over.
    for (int i = 0; i < outputs.size(); ++i)
        if (outputs.getReference(i).name == input.name && rank-- == 0)
            return i;

    return byPosition;
}

} // namespace tambrix
