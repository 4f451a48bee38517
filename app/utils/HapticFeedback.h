#pragma once

#include <functional>

// The touch feedback the pages ask for (a selection tick, light, medium and heavy impacts). A desktop has no
// actuator, so they do nothing unless a listener is installed: tests record them there.
namespace HapticFeedback {

enum class Kind
{
    selection,
    lightImpact,
    mediumImpact,
    heavyImpact,
};

void play(Kind kind);
// None removes the listener.
void setListener(std::function<void(Kind)> listener);

} // namespace HapticFeedback
