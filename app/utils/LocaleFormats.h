#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

// Numbers, dates and zones in the conventions of a display language, through ICU. One helper for every
// screen: add a function here rather than formatting by hand.
class LocaleFormats
{
public:
    // A fraction as a whole percentage in the language's percent pattern (0.45 in English is "45%").
    static QString percent(double fraction, const QLocale& locale);
    // A value from 0 to 1 as the summaries show it: truncated to a whole percent and capped at 100 % (0.999 is
    // "99%", 1.3 is "100%"); a value that is not a number shows as 0 %.
    static QString wholePercent(double value, const QLocale& locale);
    static QString yearMonthDay(const QDateTime& moment, const QLocale& locale);
    // The moment in the language's best pattern for a date skeleton ("MMMEd", "yMMMM", "E"…), seen in the
    // given zone.
    static QString dateWithSkeleton(const QDateTime& moment, const QString& skeleton, const QLocale& locale, const QTimeZone& zone);
    // An integer with the language's grouping separators ("293,449" in English).
    static QString groupedInteger(qint64 value, const QLocale& locale);
    // The language's first day of the week: 0 for Sunday, 1 for Monday … 6 for Saturday.
    static int firstDayOfWeek(const QLocale& locale);
    // The IANA name of the system's time zone ("Europe/Berlin").
    static QString systemTimeZoneName();
    // A calendar date in the language's numeric pattern for the skeleton "yMd" ("5/17/1995" in English). The
    // date is shown as given, whatever the local zone.
    static QString numericDate(const QDate& date, const QLocale& locale);
};
