#pragma once

// What a foot sensor plays; the index is what the settings store.
enum class PedalAssignmentItem
{
    hiHat,
    kick,
};
