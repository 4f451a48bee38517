/*
 * Chooses a date skeleton by the period's type and lets the locale order the fields. The period's
 * own time zone governs both the formatting and the comparisons with now.
 */
#include "ActivityPeriodText.h"

#include "AppLocalizations.h"
#include "LocaleFormats.h"
#include "models/classes/ActivityPeriod.h"

namespace ActivityPeriodText {

QString dateFormat(const ActivityPeriod& period, const QDateTime& givenNow, const QLocale& locale, const AppLocalizations& texts)
{
    const QTimeZone zone = period.date().timeZone();
    const QDateTime d = period.date();
    // Brings now into the period's zone first; otherwise the year and day comparisons could
    // disagree around midnight.
    const QDateTime now = givenNow.toTimeZone(zone);
    const auto format = [&](const QDateTime& moment, const char* skeleton) {
        return LocaleFormats::dateWithSkeleton(moment, QString::fromLatin1(skeleton), locale, zone);
    };
    switch (period.type())
    {
    case ActivityType::year:
        return format(d, "y");
    case ActivityType::month:
        return format(d, d.date().year() == now.date().year() ? "MMMM" : "yMMMM");
    case ActivityType::week:
    {
        const char* skeleton = locale.language() == QLocale::Portuguese ? "MEd" : "MMMEd";
        const QDateTime first = period.start();
        // The end is exclusive: a start of 6 January 00:00 gives 12 January 23:59:59.999, so the
        // text names the 12th, not the 13th.
        const QDateTime last = first.addSecs(7 * 24 * 60 * 60).addMSecs(-1);
        return format(first, skeleton) + QStringLiteral(" - ") + format(last, skeleton);
    }
    case ActivityType::day:
    {
        // The month and day in the language's own order and marks ("December 27", "27. Dezember").
        const QString monthDay = format(d, "MMMMd");
        if (d.date() == now.date())
            return texts.todayTitle(monthDay);
        if (d.date() == now.addSecs(-24 * 60 * 60).date())
            return texts.yesterdayTitle(monthDay);
        // Days other than today and yesterday also show the weekday.
        return format(d, "MMMMEEEEd");
    }
    }
    return {};
}

} // namespace ActivityPeriodText
