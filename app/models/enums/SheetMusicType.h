#pragma once

// The kind of one item of the drum notation.
enum class SheetMusicType
{
    note,
    rest,
};
