#pragma once

#include "models/classes/SurveyQuestion.h"

#include <vector>

// The questionnaires the survey can run; the one there is asks about the user's experience. Its questions
// and options are sent to the server as they stand, so they are the same in every language.
enum class SurveyType
{
    active,
};

namespace SurveyTypes {

// A new list each time, always with the same content.
std::vector<SurveyQuestion> questions(SurveyType type);

// The free answer's marker among the checkbox choices.
inline const QString otherMarker = QStringLiteral("Other:");

} // namespace SurveyTypes
