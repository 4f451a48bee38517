/*
 * Joins the id and code with the time zone and platform in one flat JSON object, each taken as is
 * from its field.
 */
#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Body of a code flow's code step.
struct VerifyCodeRequest
{
    QString vid;
    QString code;
    QString timeZone;
    QString platform;

    nlohmann::ordered_json toJson() const
    {
        return {
            { "vid", vid.toStdString() },
            { "code", code.toStdString() },
            { "timeZone", timeZone.toStdString() },
            { "platform", platform.toStdString() },
        };
    }
};
