#pragma once

#include <optional>

// What the playing area's views draw in one frame: the song time the highway and the sheet music show,
// whether the clock is animating back to a paused position, the count-in click just played (1 to n; none
// outside a count-in) and whether the song clock is running.
struct PlayAlongFrame
{
    double songTime = 0;
    bool rewinding = false;
    std::optional<int> countdownClick;
    bool clockRunning = false;

    bool operator==(const PlayAlongFrame&) const = default;
};
