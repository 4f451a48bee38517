/*
 * Builds the survey's six questions afresh on each call, four with a single choice and two with
 * several, and returns them by value so that the caller owns the list.
 */
#include "SurveyType.h"

// The parameter is unnamed because the result does not depend on it.
std::vector<SurveyQuestion> SurveyTypes::questions(SurveyType)
{
    // Used by the first and the fourth question, so a change to this scale changes both.
    const QStringList satisfaction { "Very satisfied", "Satisfied", "Neutral", "Unsatisfied", "Very unsatisfied" };
    // The braces fill each question by position: text, options, type. The "Other:" marker is not
    // listed among the checkbox options.
    return {
        { "How satisfied are you with your overall experience in Tambrix?", satisfaction, QuestionType::radio },
        { "Which features do you use the most? (Check all that apply)",
            { "Practice Mode", "Perform Mode", "Note Highway", "Sheet Music", "Activity Tracking", "Leaderboards", "Free Play",
                "Finger Drumming" },
            QuestionType::checkbox },
        { "What new features would you like to see added to Tambrix?",
            { "Improved guided practice tools", "Popular songs", "Adding your own songs", "Acoustic drums support",
                "More social features (e.g., challenges)", "More beginner lessons", "More intermediate lessons",
                "More advanced lessons", "Improved activity tracking" },
            QuestionType::checkbox },
        { "How satisfied are you with the quality of the lessons and content?", satisfaction, QuestionType::radio },
        { "How easy is it to navigate and use the app?", { "Very easy", "Easy", "Neutral", "Difficult", "Very difficult" },
            QuestionType::radio },
        { "How often do you use Tambrix to play or practice drums?",
            { "Daily", "A few times a week", "Once a week", "A few times a month", "Once a month or less" }, QuestionType::radio },
    };
}
