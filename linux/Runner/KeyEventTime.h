#pragma once

#include <chrono>
#include <cstdint>

// When the user pressed a key, from its event's time stamp. Under X the stamp is the server's time in
// milliseconds, which on Linux counts the same monotonic clock as std::chrono::steady_clock, cut to 32 bits; a
// stamp that does not read as a moment of the last second (another clock, no stamp) gives the moment the
// event is handled.
class KeyEventTime
{
public:
    static std::chrono::steady_clock::time_point pressedAt(
        std::uint64_t stampMs, std::chrono::steady_clock::time_point handledAt);
};
