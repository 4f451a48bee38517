/*
 * Chooses the catalogue key and arguments for a last visit or a playing time, and turns such a
 * pair into readable text later. The first three functions need no catalogue; only shown() does,
 * so the same record can be shown in whichever language is passed.
 */
#include "ActivityTexts.h"

#include "AppLocalizations.h"

LocalizedText ActivityTexts::lastActivity(qint64 secondsSinceEpoch, const QDateTime& now)
{
    if (secondsSinceEpoch == 0)
        return { "noActivityTitle", {} };
    const QDateTime localNow = now.toLocalTime();
    const QDateTime time = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toLocalTime();
    const QDateTime midnight(localNow.date(), QTime(0, 0));
    const QDateTime yesterday = midnight.addSecs(-86400);
    // Both comparisons are strict, so a time at midnight exactly goes to the next case. The days
    // below are whole 24-hour periods up to now, not calendar days: 49 hours give 2.
    if (time > midnight)
        return { "today", {} };
    if (time > yesterday)
        return { "yesterday", {} };
    return { "daysAgo", { time.secsTo(localNow) / 86400 } };
}

// 5400 seconds are 1 hour and 90 minutes in total, so the remainder is 30 and both numbers are
// shown. 7200 seconds leave no remainder and read as 2 hours.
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
    // 2700 seconds come back from the profile's rule as 0 hours 45 minutes and are reworded here
    // as 45 minutes.
    if (profile.key != QStringLiteral("durationTitle") || minutes > 60)
        return profile;
    if (minutes == 1)
        return { "minuteTitle", {} };
    return { "minutesTitle", { minutes } };
}

QString ActivityTexts::shown(const LocalizedText& text, const AppLocalizations& texts)
{
    // A missing argument reads as 0 instead of reaching past the end of the list.
    const auto argument = [&](std::size_t position) { return position < text.arguments.size() ? int(text.arguments[position]) : 0; };
    if (text.key == QLatin1String("daysAgo"))
        return texts.daysAgo(argument(0));
    if (text.key == QLatin1String("durationTitle"))
        return texts.durationTitle(argument(0), argument(1));
    if (text.key == QLatin1String("hoursTitle"))
        return texts.hoursTitle(argument(0));
    if (text.key == QLatin1String("minutesTitle"))
        return texts.minutesTitle(argument(0));
    if (const auto key = AppLocalizations::keyNamed(text.key.toStdString()))
        return texts.text(*key);
    return text.key;
}
