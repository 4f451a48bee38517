#pragma once

// The flavour of the guided-practice congratulation: a groove part, a fill part, or the last part before the
// full song was passed.
enum class CongratsType
{
    groove,
    fill,
    finalSong,
};
