#pragma once

// The screens of the review prompt, in the order Continue walks them.
enum class ReviewScreenState
{
    intro,
    review,
    feedback,
    loading,
    finished,
};

// How the user rated the application on the first screen.
enum class ReviewResponse
{
    positive,
    negative,
};
