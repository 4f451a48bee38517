#include "ActivityTexts.h"

LocalizedText ActivityTexts::lastActivity(qint64 secondsSinceEpoch, const QDateTime& now)
{
    if (secondsSinceEpoch == 0)
        return { "noActivityTitle", {} };
    const QDateTime localNow = now.toLocalTime();
    const QDateTime time = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toLocalTime();
    const QDateTime midnight(localNow.date(), QTime(0, 0));
    const QDateTime yesterday = midnight.addSecs(-86400);
    if (time > midnight)
        return { "today", {} };
    if (time > yesterday)
        return { "yesterday", {} };
    return { "daysAgo", { time.secsTo(localNow) / 86400 } };
}

LocalizedText ActivityTexts::profilePlayingTime(qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60;
    if (seconds == 0)
        return { "minutesTitle", { 0 } };
    if (minutes == 60 * hours)
        return hours == 1 ? LocalizedText { "hourTitle", {} } : LocalizedText { "hoursTitle", { hours } };
    return { "durationTitle", { hours, minutes - 60 * hours } };
}

LocalizedText ActivityTexts::classroomPlayingTime(qint64 seconds)
{
    // As the profile's rule, except that a time under an hour and not whole reads in plain minutes.
    const LocalizedText profile = profilePlayingTime(seconds);
    const qint64 minutes = seconds / 60;
    if (profile.key != QStringLiteral("durationTitle") || minutes > 60)
        return profile;
    if (minutes == 1)
        return { "minuteTitle", {} };
    return { "minutesTitle", { minutes } };
}
