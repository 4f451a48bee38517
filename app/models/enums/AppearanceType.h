#pragma once

// Light or dark painting of the play-along, highway, notation and course screens.
enum class AppearanceType
{
    light,
    dark,
};
