#pragma once

// The screens of the survey, in order (the progress bar counts with this order).
enum class SurveyScreenState
{
    intro,
    question,
    feedback,
    sending,
    finished,
    failed,
};
