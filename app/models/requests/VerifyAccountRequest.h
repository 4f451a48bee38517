#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Body of a code flow's first step: the address the code goes to.
struct VerifyAccountRequest
{
    QString email;

    nlohmann::ordered_json toJson() const
    {
        return {
            { "email", email.toStdString() },
        };
    }
};
