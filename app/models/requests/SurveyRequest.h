/*
 * Builds the survey body in two nested loops, keeping the order of the questions and of the
 * answers within each.
 */
#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <vector>

// Body of the survey: every question with the answers chosen, and free feedback.
struct SurveyRequest
{
    struct Question
    {
        QString question;
        std::vector<QString> answers;
    };

    std::vector<Question> questions;
    QString feedback;

    nlohmann::ordered_json toJson() const
    {
        // Starting from array() makes a survey without questions send [], where a
        // default-constructed value would send null; the inner answers list does the same.
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Question& entry : questions)
        {
            nlohmann::ordered_json answers = nlohmann::ordered_json::array();
            for (const QString& answer : entry.answers)
                answers.push_back(answer.toStdString());
            list.push_back({ { "question", entry.question.toStdString() }, { "answers", answers } });
        }
        return { { "questions", list }, { "feedback", feedback.toStdString() } };
    }
};
