#pragma once

// The speech bubbles of the tutorial course's highway: praise, the drums to hit now and five introductions.
enum class TutorialBubbleType
{
    perfect,
    hitNow,
    tutorial1,
    tutorial2,
    tutorial3,
    tutorial4,
    tutorial5,
};
