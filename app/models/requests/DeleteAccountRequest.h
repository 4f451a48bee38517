#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Body of the account deletion's code step, with the reason the user gave.
struct DeleteAccountRequest
{
    QString vid;
    QString code;
    QString timeZone;
    QString platform;
    QString reason;
    QString explanation;

    nlohmann::ordered_json toJson() const
    {
        return {
            { "vid", vid.toStdString() },
            { "code", code.toStdString() },
            { "timeZone", timeZone.toStdString() },
            { "platform", platform.toStdString() },
            { "reason", reason.toStdString() },
            { "explanation", explanation.toStdString() },
        };
    }
};
