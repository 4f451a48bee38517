#include "LocaleFormats.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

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
