#pragma once

// How hard the learner plays the foot sensors; stored by its index under "pedalPlayingStyle".
enum class PedalPlayingStyle
{
    soft,
    medium,
    hard,
};
