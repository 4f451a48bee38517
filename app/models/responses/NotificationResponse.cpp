/*
 * Reads a notification and words its age. The caller passes the present time in, so the result
 * depends on the arguments and the record alone.
 */
#include "NotificationResponse.h"

#include "utils/JsonReader.h"

NotificationResponse NotificationResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "NotificationResponse");
    NotificationResponse notification;
    notification.id = reader.requiredString("id");
    notification.title = reader.requiredString("title");
    notification.body = reader.requiredString("body");
    notification.hasRead = reader.requiredBool("hasRead");
    notification.type = reader.requiredInt("type");
    notification.createdAt = reader.requiredDateTime("createdAt");
    if (const auto* user = reader.optional("destinationUser"))
        notification.destinationUser = ProfileResponse::fromJson(*user);
    return notification;
}

QString NotificationResponse::difference(const QDateTime& now) const
{
    // Whole-number division cuts off the rest: 3599 s gives "59m" and 7199 s gives "1h".
    const qint64 seconds = createdAt.secsTo(now);
    if (seconds < 3600)
        return QString::number(seconds / 60) + "m";
    // Checked before the hours line, so 86400 s gives "1d" and not "24h".
    if (seconds >= 86400)
        return QString::number(seconds / 86400) + "d";
    return QString::number(seconds / 3600) + "h";
}
