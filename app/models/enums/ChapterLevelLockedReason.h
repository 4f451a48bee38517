#pragma once

// Why a level page of the chapter pop-up shows its locked view.
enum class ChapterLevelLockedReason
{
    // A moderate or challenging level is closed while its chapter is open.
    levelLocked,
    // The basic level is closed, or the whole chapter is locked.
    chapterLocked,
};
