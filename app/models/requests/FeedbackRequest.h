/*
 * Turns two free texts into a JSON object; a text left empty is still sent, as an empty string.
 */
#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Body of the review prompt's feedback.
struct FeedbackRequest
{
    QString issue;
    QString improvements;

    nlohmann::ordered_json toJson() const
    {
        return {
            { "issue", issue.toStdString() },
            { "improvements", improvements.toStdString() },
        };
    }
};
