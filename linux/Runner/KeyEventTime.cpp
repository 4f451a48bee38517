#include "KeyEventTime.h"

std::chrono::steady_clock::time_point KeyEventTime::pressedAt(
    std::uint64_t stampMs, std::chrono::steady_clock::time_point handledAt)
{
    const auto handledMs = std::chrono::duration_cast<std::chrono::milliseconds>(handledAt.time_since_epoch()).count();
    // The difference in 32 bits survives the server's count wrapping; a coarse server clock may read a
    // millisecond or two ahead.
    const auto waitedMs = static_cast<std::int32_t>(static_cast<std::uint32_t>(handledMs) - static_cast<std::uint32_t>(stampMs));
    if (waitedMs < -5 || waitedMs > 1000)
        return handledAt;
    return handledAt - std::chrono::milliseconds(waitedMs > 0 ? waitedMs : 0);
}
