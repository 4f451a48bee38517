#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Body of the e-mail change's first step.
struct ChangeEmailRequest
{
    QString newEmail;

    nlohmann::ordered_json toJson() const
    {
        return {
            { "newEmail", newEmail.toStdString() },
        };
    }
};
