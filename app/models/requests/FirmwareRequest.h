#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>

// Body of a firmware image download: the firmware token and the sensor's session-validation bytes.
struct FirmwareRequest
{
    QString token;
    QByteArray validation;

    nlohmann::ordered_json toJson() const
    {
        return { { "token", token.toStdString() }, { "data", validation.toBase64().toStdString() } };
    }
};
