#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Body of the request for a new code.
struct ResendCodeRequest
{
    QString vid;

    nlohmann::ordered_json toJson() const
    {
        return {
            { "vid", vid.toStdString() },
        };
    }
};
