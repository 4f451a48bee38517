#pragma once

// The dynamics mark of a bar of drum notation, decided from the velocities of its notes.
enum class Dynamics
{
    normal,
    crescendo,
    decrescendo,
};
