#pragma once

// Which pause popup a run shows: the tutorial's, guided practice's or a performance's (the only one that
// offers Resume).
enum class PauseDialogType
{
    gettingStarted,
    guidedPractice,
    performance,
};
