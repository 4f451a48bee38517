#pragma once

#include "ProfileResponse.h"

#include <QDateTime>

// One server notification.
struct NotificationResponse
{
    QString id;
    QString title;
    QString body;
    bool hasRead = false;
    qint64 type = 0;
    QDateTime createdAt;
    std::optional<ProfileResponse> destinationUser;

    static NotificationResponse fromJson(const nlohmann::ordered_json& json);
    // The age as a short text: minutes "59m" under an hour, days "1d" from a day on, else hours "5h".
    QString difference(const QDateTime& now) const;
};
