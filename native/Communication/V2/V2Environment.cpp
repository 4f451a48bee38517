#include "V2Environment.h"

#include <juce_events/juce_events.h>

namespace tambrix {

V2Environment V2Environment::system()
{
    V2Environment environment;
    environment.callAfterDelay = [](int ms, std::function<void()> work) {
        juce::Timer::callAfterDelay(ms, std::move(work));
    };
    environment.postToMessageThread = [](std::function<void()> work) {
        juce::MessageManager::callAsync(std::move(work));
    };
    environment.createTimer = [] { return RepeatingTimer::createJuceTimer(); };
    environment.nextTransferId = [] {
        return static_cast<uint32_t>(juce::Random::getSystemRandom().nextInt64());
    };
    return environment;
}

} // namespace tambrix
