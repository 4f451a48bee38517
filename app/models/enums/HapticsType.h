#pragma once

// The vibration strength of the second-generation sensors; its index is stored and sent to the engine.
enum class HapticsType
{
    off,
    low,
    medium,
    high,
};
