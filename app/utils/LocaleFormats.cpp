/*
 * Formats numbers and dates with ICU and falls back to plain Qt formatting when ICU cannot supply
 * a formatter. The number and date functions build a key from all that shapes the formatter, fetch
 * or make it in a per-thread cache, and copy the ICU text into a QString. The other public date
 * functions go through `dateWithSkeleton`, and `wholePercent` goes through `percent`.
 */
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
#include <string>
#include <unordered_map>

namespace {

icu::Locale icuLocale(const QLocale& locale) { return icu::Locale(locale.name().toUtf8().constData()); }

// Both string types hold UTF-16, so the units are copied without conversion and the result does
// not depend on `text` afterwards.
QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Making an ICU formatter costs far more than formatting with it, and the charts format their labels on every
// frame: formatters are kept per thread (one is not to be shared between threads), by what they were made from.
template <class Format, class Make>
Format* cachedFormat(const std::string& key, Make make)
{
    // Each pairing of format type and lambda instantiates its own map, so the limit of 64 below
    // holds for each map separately.
    thread_local std::unordered_map<std::string, std::unique_ptr<Format>> formats;
    auto found = formats.find(key);
    if (found == formats.end())
    {
        std::unique_ptr<Format> made = make();
        // A failure is not stored, so the next call with this key tries again.
        if (!made)
            return nullptr;
        // Clearing frees the formatters handed out earlier: use a returned pointer at once and
        // don't keep it across another call.
        if (formats.size() >= 64)
            formats.clear();
        found = formats.emplace(key, std::move(made)).first;
    }
    return found->second.get();
}

// For German in Germany and the kind "percent" this gives "percent|de_DE".
std::string keyOf(const QLocale& locale, const char* kind) { return kind + (QLatin1Char('|') + locale.name()).toStdString(); }

} // namespace

QString LocaleFormats::percent(double fraction, const QLocale& locale)
{
    icu::NumberFormat* format = cachedFormat<icu::NumberFormat>(keyOf(locale, "percent"), [&] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::NumberFormat> made(icu::NumberFormat::createPercentInstance(icuLocale(locale), status));
        if (U_FAILURE(status))
            made.reset();
        return made;
    });
    // Without ICU the sign simply follows the rounded number, whatever the language: 0.45 becomes
    // "45%".
    if (format == nullptr)
        return QString::number(qRound(fraction * 100)) + QLatin1Char('%');
    icu::UnicodeString text;
    format->format(fraction, text);
    return fromIcu(text);
}

QString LocaleFormats::wholePercent(double value, const QLocale& locale)
{
    // Rounded to a millionth of a percent before the cut, so a share such as 0.29, whose product with 100 is
    // 28.999… in binary, shows as the 29 it is.
    const double whole = std::isfinite(value) ? std::min(std::trunc(std::round(value * 1e8) / 1e6), 100.0) : 0.0;
    // `percent` multiplies by 100 again, hence the division. For 0.456 the steps are 45600000,
    // 45.6, 45 and 0.45, shown as 45 %.
    return percent(whole / 100, locale);
}

QString LocaleFormats::yearMonthDay(const QDateTime& moment, const QLocale& locale)
{
    return dateWithSkeleton(moment, QStringLiteral("yMMMd"), locale, QTimeZone::systemTimeZone());
}

QString LocaleFormats::dateWithSkeleton(const QDateTime& moment, const QString& skeleton, const QLocale& locale, const QTimeZone& zone)
{
    // Only the fallback uses `seen`; the ICU formatter takes the instant itself and applies its
    // own zone. An invalid zone means local time.
    const QDateTime seen = zone.isValid() ? moment.toTimeZone(zone) : moment.toLocalTime();
    const auto fallback = [&] { return locale.toString(seen.date(), QLocale::ShortFormat); };
    // Skeleton and zone belong in the key because both are fixed in the formatter when it is made;
    // without them a call could get another call's pattern or zone.
    const std::string key = keyOf(locale, "date") + '|' + skeleton.toStdString() + '|' + (zone.isValid() ? zone.id().toStdString() : "local");
    icu::SimpleDateFormat* format = cachedFormat<icu::SimpleDateFormat>(key, [&]() -> std::unique_ptr<icu::SimpleDateFormat> {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale language = icuLocale(locale);
        std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(language, status));
        if (U_FAILURE(status) || !generator)
            return nullptr;
        const QByteArray skeletonText = skeleton.toUtf8();
        // ICU functions do nothing once the status holds a failure, so the one check after both
        // steps covers the pattern and the formatter.
        const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString::fromUTF8(skeletonText.constData()), status);
        auto made = std::make_unique<icu::SimpleDateFormat>(pattern, language, status);
        if (U_FAILURE(status))
            return nullptr;
        // The formatter takes ownership of the zone object. Without this call it keeps ICU's
        // default zone.
        if (zone.isValid())
            made->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.id().constData())));
        return made;
    });
    if (format == nullptr)
        return fallback();
    icu::UnicodeString text;
    // UDate is a double counting milliseconds since the epoch, the same unit Qt returns.
    format->format(UDate(double(moment.toMSecsSinceEpoch())), text);
    return fromIcu(text);
}

QString LocaleFormats::groupedInteger(qint64 value, const QLocale& locale)
{
    icu::NumberFormat* format = cachedFormat<icu::NumberFormat>(keyOf(locale, "integer"), [&] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::NumberFormat> made(icu::NumberFormat::createInstance(icuLocale(locale), status));
        if (U_FAILURE(status) || !made)
            return std::unique_ptr<icu::NumberFormat>();
        made->setGroupingUsed(true);
        return made;
    });
    if (format == nullptr)
        return QString::number(value);
    icu::UnicodeString text;
    // qint64 and int64_t can be distinct types of equal size (long long and long); the cast picks
    // ICU's 64-bit overload without ambiguity.
    format->format(static_cast<int64_t>(value), text);
    return fromIcu(text);
}

int LocaleFormats::firstDayOfWeek(const QLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icuLocale(locale), status));
    // Qt counts Monday as 1 up to Sunday as 7, so the remainder changes only Sunday, to 0. On the
    // ICU path Sunday goes from 1 to 0 and Saturday from 7 to 6.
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
