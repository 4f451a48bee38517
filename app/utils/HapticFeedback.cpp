/*
 * Passes each requested touch to the single installed listener, which a function-local static
 * holds from first use; setting another replaces it.
 */
#include "HapticFeedback.h"

namespace HapticFeedback {

namespace {
std::function<void(Kind)>& listener()
{
    static std::function<void(Kind)> installed;
    return installed;
}
} // namespace

void play(Kind kind)
{
    if (listener())
        listener()(kind);
}

void setListener(std::function<void(Kind)> newListener) { listener() = std::move(newListener); }

} // namespace HapticFeedback
