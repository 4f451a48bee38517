#pragma once

#include <juce_core/juce_core.h>

// The sample loader as the facade drives it. The default does nothing.
class EngineSampleLoader
{
public:
    virtual ~EngineSampleLoader() = default;

    // Queues an instrument list for loading on the loader's thread.
    virtual void loadInstruments(const juce::String& /*json*/) {}
};
