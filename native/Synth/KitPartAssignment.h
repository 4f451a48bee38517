#pragma once

#include <juce_core/juce_core.h>

// One pad of an electronic drum kit: the note the kit sends for a drum part.
class KitPartAssignment : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<KitPartAssignment>;

    KitPartAssignment(juce::String device, int partId, int note)
        : deviceName(std::move(device)), assignmentPartId(partId), midiNote(note)
    {
    }

    const juce::String deviceName;
    const int assignmentPartId;
    const int midiNote;
};

using KitPartAssignmentList = juce::ReferenceCountedArray<KitPartAssignment>;
