#pragma once

#include <QtGlobal>

// The review prompt's events.
class RetentionAnalytics
{
public:
    static void surveyExperiencePresented();
    static void surveyPositiveExperience();
    static void surveyNegativeExperience();
    static void surveySkipReviewTapped();
    static void surveyExperienceDismissed();
    // Whole seconds since the prompt opened.
    static void surveyExperienceFinished(qint64 durationSeconds);
};
