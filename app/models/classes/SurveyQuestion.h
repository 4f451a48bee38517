#pragma once

#include "models/enums/QuestionType.h"

#include <QString>
#include <QStringList>

// A question of a questionnaire with its offered options, or a recorded answer with the chosen ones (both
// in order, without repeats). Two are the same question when their texts are equal.
struct SurveyQuestion
{
    QString question;
    QStringList answers;
    QuestionType type = QuestionType::radio;

    bool operator==(const SurveyQuestion& other) const { return question == other.question; }
    // The question followed by the answers.
    QString toString() const { return question + QLatin1Char(' ') + answers.join(QStringLiteral(", ")); }
};
