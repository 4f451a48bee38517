#pragma once

#include <juce_core/juce_core.h>

namespace tambrix {

// A text written on one thread and read on others: a reader sees the old or the new text as a whole.
class SharedText
{
public:
    void set(const juce::String& newText)
    {
        const juce::SpinLock::ScopedLockType lock(spinLock);
        text = newText;
    }

    juce::String get() const
    {
        const juce::SpinLock::ScopedLockType lock(spinLock);
        return text;
    }

private:
    mutable juce::SpinLock spinLock;
    juce::String text;
};

} // namespace tambrix
