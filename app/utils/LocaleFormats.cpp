#include "LocaleFormats.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/numfmt.h>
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
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale language = icuLocale(locale);
    std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(language, status));
    if (U_FAILURE(status) || !generator)
        return locale.toString(moment.toLocalTime().date(), QLocale::ShortFormat);
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString("yMMMd"), status);
    icu::SimpleDateFormat format(pattern, language, status);
    if (U_FAILURE(status))
        return locale.toString(moment.toLocalTime().date(), QLocale::ShortFormat);
    icu::UnicodeString text;
    format.format(UDate(double(moment.toMSecsSinceEpoch())), text);
    return fromIcu(text);
}

QString LocaleFormats::groupedNumber(qint64 value, const QLocale& locale)
{
    QLocale grouped(locale);
    grouped.setNumberOptions(grouped.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(value);
}

QString LocaleFormats::numericDate(const QDate& date, const QLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale language = icuLocale(locale);
    std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(language, status));
    if (U_FAILURE(status) || !generator)
        return locale.toString(date, QLocale::ShortFormat);
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString("yMd"), status);
    icu::SimpleDateFormat format(pattern, language, status);
    if (U_FAILURE(status))
        return locale.toString(date, QLocale::ShortFormat);
    // Midnight in UTC, formatted in UTC: the day never moves with the machine's zone.
    format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString("Etc/UTC")));
    const QDateTime midnight(date, QTime(0, 0), QTimeZone::utc());
    icu::UnicodeString text;
    format.format(UDate(double(midnight.toMSecsSinceEpoch())), text);
    return fromIcu(text);
}
