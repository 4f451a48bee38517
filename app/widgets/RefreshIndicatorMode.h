#pragma once

// Where a pull to refresh stands.
enum class RefreshIndicatorMode
{
    drag,     // pulled, not far enough yet
    armed,    // pulled far enough: letting go refreshes
    snap,     // let go while armed, moving to the refresh position
    refresh,  // the refresh action runs
    done,     // the action completed, the indicator shrinks away
    canceled, // let go too early, the indicator slides away
};
