#pragma once

#include "Configuration/SampleLoader.h"
#include "EngineSampleLoader.h"

// The sample loader as the facade drives it. The loaded sounds and the progress go to the listener given
// here (the synthesiser, which passes the progress on to the facade).
class SampleLoaderEngineAdapter : public EngineSampleLoader
{
public:
    explicit SampleLoaderEngineAdapter(SampleLoader::Listener& listener) { loader.addListener(&listener); }

    void loadInstruments(const juce::String& json) override { loader.loadInstruments(json); }

    // Tests wait for a list to be loaded.
    bool waitUntilIdle(int timeoutMs) { return loader.waitUntilIdle(timeoutMs); }

private:
    SampleLoader loader;
};
