/*
 * Works out the bounds, interval dates and neighbours of a day, week, month or year around one
 * selected date. The constructor first moves that date into the zone, and the later methods read
 * the local calendar day from it, so the zone decides which day is meant. start() anchors the
 * period at a local midnight, and end() builds on it except for years. next() and previous()
 * return a new date and change nothing in the object.
 */
#include "ActivityPeriod.h"

#include <algorithm>

namespace {

constexpr qint64 daySeconds = 24 * 60 * 60;

} // namespace

// The date is converted with givenZone before that argument is moved into the zone member, which
// is declared last; reordering the members would break this. The double modulo brings a first day
// outside 0 to 6 into range: 7 becomes 0 and -1 becomes 6.
ActivityPeriod::ActivityPeriod(ActivityType type, QDateTime date, int first, QTimeZone givenZone)
    : period(type)
    , selected(date.toTimeZone(givenZone))
    , firstDay(((first % 7) + 7) % 7)
    , zone(std::move(givenZone))
{
}

// The added 7 keeps the result in 0 to 6 when the weekday number lies below firstDay. With Monday
// (1) first, a Wednesday gives 3 - 1 = 2 and a Sunday gives 0 - 1 = -1, which becomes 6.
int ActivityPeriod::daysIntoWeek(QDate date, int firstDay)
{
    return ((weekday(date) - firstDay) % 7 + 7) % 7;
}

QDateTime ActivityPeriod::start() const
{
    const QDate day = selected.date();
    switch (period)
    {
    case ActivityType::day:
        return midnight(day);
    case ActivityType::week:
        return midnight(day).addSecs(-daySeconds * daysIntoWeek(day, firstDay));
    case ActivityType::month:
        return midnight(QDate(day.year(), day.month(), 1));
    case ActivityType::year:
        return midnight(QDate(day.year(), 1, 1));
    }
    return midnight(day);
}

QDateTime ActivityPeriod::end() const
{
    const QDate day = selected.date();
    switch (period)
    {
    case ActivityType::day:
        return start().addSecs(daySeconds);
    case ActivityType::week:
        return start().addSecs(7 * daySeconds);
    case ActivityType::month:
        // Counts 24-hour steps, 30 of them for April, while the year case below asks for a real
        // local midnight.
        return start().addSecs(daySeconds * day.daysInMonth());
    case ActivityType::year:
        return midnight(QDate(day.year() + 1, 1, 1));
    }
    return start().addSecs(daySeconds);
}

QDateTime ActivityPeriod::intervalDate(int index) const
{
    const QDate day = selected.date();
    switch (period)
    {
    case ActivityType::day:
        return selected;
    case ActivityType::week:
        // Index 0 is the first day of the week and the selected time of day is kept. For a
        // Wednesday in a week starting on Monday, index 0 moves back two days and index 2 is the
        // selected date itself.
        return selected.addSecs(daySeconds * (index - daysIntoWeek(day, firstDay)));
    case ActivityType::month:
        return midnight(QDate(day.year(), day.month(), 1).addDays(index));
    case ActivityType::year:
        return midnight(QDate(day.year(), 1, 1).addMonths(index));
    }
    return selected;
}

QDateTime ActivityPeriod::next() const
{
    switch (period)
    {
    case ActivityType::day:
        return selected.addSecs(daySeconds);
    case ActivityType::week:
        return selected.addSecs(7 * daySeconds);
    case ActivityType::month:
        return monthStep(1);
    case ActivityType::year:
        return yearStep(1);
    }
    return selected;
}

QDateTime ActivityPeriod::previous() const
{
    switch (period)
    {
    case ActivityType::day:
        return selected.addSecs(-daySeconds);
    case ActivityType::week:
        return selected.addSecs(-7 * daySeconds);
    case ActivityType::month:
        return monthStep(-1);
    case ActivityType::year:
        return yearStep(-1);
    }
    return selected;
}

// Steps from the first of the month, which exists in every month, and then caps the day: 31
// January plus one month gives 28 or 29 February.
QDateTime ActivityPeriod::monthStep(int months) const
{
    const QDate day = selected.date();
    const QDate first = QDate(day.year(), day.month(), 1).addMonths(months);
    return midnight(QDate(first.year(), first.month(), std::min(day.day(), first.daysInMonth())));
}

QDateTime ActivityPeriod::yearStep(int years) const
{
    const QDate day = selected.date();
    const int year = day.year() + years;
    // 29 February of a year without one becomes 1 March.
    if (day.month() == 2 && day.day() == 29 && !QDate::isLeapYear(year))
        return midnight(QDate(year, 3, 1));
    return midnight(QDate(year, day.month(), day.day()));
}
