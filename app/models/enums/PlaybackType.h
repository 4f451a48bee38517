#pragma once

// The transport state of a run.
enum class PlaybackType
{
    countdown,
    playing,
    paused,
};
