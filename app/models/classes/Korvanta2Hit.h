#pragma once

// One hit counted by the guided hit test: the target note when it was counted and which stick made it.
struct Korvanta2Hit
{
    int note = 0;
    bool isLeft = false;

    bool operator==(const Korvanta2Hit&) const = default;
};
