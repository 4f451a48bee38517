#pragma once

// How a practice run goes; the member's index is what the "practiceMode" preference stores.
enum class PracticeMode
{
    guidedPractice,
    freePractice,
};
