/*
 * Copies three texts unchanged into a JSON object, with no trimming or checking, so the fields
 * must be final before toJson runs.
 */
#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Body of the registration.
struct RegisterRequest
{
    QString email;
    QString password;
    QString name;

    nlohmann::ordered_json toJson() const
    {
        return {
            { "email", email.toStdString() },
            { "password", password.toStdString() },
            { "name", name.toStdString() },
        };
    }
};
