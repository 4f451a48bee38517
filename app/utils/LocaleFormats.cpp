#include "LocaleFormats.h"

#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/numfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

icu::Locale icuLocale(const QLocale& locale) { return icu::Locale(locale.name().toUtf8().constData()); }

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace

QString LocaleFormats::percent(double fraction, const QLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createPercentInstance(icuLocale(locale), status));
    if (U_FAILURE(status) || !format)
        return QString::number(qRound(fraction * 100)) + QLatin1Char('%');
    icu::UnicodeString text;
    format->format(fraction, text);
    return fromIcu(text);
}

QString LocaleFormats::wholePercent(double value, const QLocale& locale)
{
    const double whole = std::isfinite(value) ? std::min(std::trunc(value * 100), 100.0) : 0.0;
    return percent(whole / 100, locale);
}

QString LocaleFormats::yearMonthDay(const QDateTime& moment, const QLocale& locale)
{
    return dateWithSkeleton(moment, QStringLiteral("yMMMd"), locale, QTimeZone::systemTimeZone());
}

QString LocaleFormats::dateWithSkeleton(const QDateTime& moment, const QString& skeleton, const QLocale& locale, const QTimeZone& zone)
{
    const QDateTime seen = zone.isValid() ? moment.toTimeZone(zone) : moment.toLocalTime();
    const auto fallback = [&] { return locale.toString(seen.date(), QLocale::ShortFormat); };
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale language = icuLocale(locale);
    std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(language, status));
    if (U_FAILURE(status) || !generator)
        return fallback();
    const QByteArray skeletonText = skeleton.toUtf8();
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString::fromUTF8(skeletonText.constData()), status);
    icu::SimpleDateFormat format(pattern, language, status);
    if (U_FAILURE(status))
        return fallback();
    if (zone.isValid())
        format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.id().constData())));
    icu::UnicodeString text;
    format.format(UDate(double(moment.toMSecsSinceEpoch())), text);
    return fromIcu(text);
}

QString LocaleFormats::groupedInteger(qint64 value, const QLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(icuLocale(locale), status));
    if (U_FAILURE(status) || !format)
        return QString::number(value);
    format->setGroupingUsed(true);
    icu::UnicodeString text;
    format->format(static_cast<int64_t>(value), text);
    return fromIcu(text);
}

int LocaleFormats::firstDayOfWeek(const QLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icuLocale(locale), status));
    if (U_FAILURE(status) || !calendar)
        return static_cast<int>(locale.firstDayOfWeek()) % 7;
    // ICU counts from 1 for Sunday.
    return (static_cast<int>(calendar->getFirstDayOfWeek(status)) - 1 + 7) % 7;
}

QString LocaleFormats::systemTimeZoneName()
{
    return QString::fromUtf8(QTimeZone::systemTimeZoneId());
}

QString LocaleFormats::numericDate(const QDate& date, const QLocale& locale)
{
    // Midnight in UTC, formatted in UTC: the day never moves with the machine's zone.
    return dateWithSkeleton(QDateTime(date, QTime(0, 0), QTimeZone::utc()), QStringLiteral("yMd"), locale, QTimeZone::utc());
}
