#pragma once

// How the learner's heel rests on a foot sensor; stored by its index under "pedalHeelPosition".
enum class PedalHeelPosition
{
    down,
    up,
};
