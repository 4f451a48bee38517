#pragma once

#include "models/enums/ActivityType.h"

#include <QDateTime>
#include <QTimeZone>

// The calendar arithmetic of the activity statistics: the range a period covers, the date of each interval
// and the steps to the previous and next period. Everything is seen in one zone, starts at local midnight
// and moves in exact 24-hour steps, so a week across a clock change ends an hour off midnight, as the
// server counts it.
class ActivityPeriod
{
public:
    // firstDay: the locale's first day of the week, 0 for Sunday … 6 for Saturday.
    ActivityPeriod(ActivityType type, QDateTime date, int firstDay, QTimeZone zone);

    // The weekday of a date in the 0 = Sunday numbering.
    static int weekday(QDate date) { return date.dayOfWeek() % 7; }
    // How many days the week containing the date began before it.
    static int daysIntoWeek(QDate date, int firstDay);

    ActivityType type() const { return period; }
    // The selected date as seen in the zone.
    QDateTime date() const { return selected; }
    // Start inclusive, end exclusive.
    QDateTime start() const;
    QDateTime end() const;
    // The date of the interval at a position of the answer's list (weeks, months, years).
    QDateTime intervalDate(int index) const;
    QDateTime next() const;
    QDateTime previous() const;

private:
    QDateTime midnight(QDate date) const { return QDateTime(date, QTime(0, 0), zone); }
    // The same day number in the month `months` away, or its last day; at midnight.
    QDateTime monthStep(int months) const;
    QDateTime yearStep(int years) const;

    ActivityType period;
    QDateTime selected;
    int firstDay;
    QTimeZone zone;
};
