#include "LocaleFormats.h"

#include <QLocale>

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>

namespace {

icu::Locale icuLocale(const QString& languageCode)
{
    const QString name = languageCode.isEmpty() ? QLocale().name() : languageCode;
    return icu::Locale(name.toStdString().c_str());
}

QString toQString(const icu::UnicodeString& text)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.getBuffer()), text.length());
}

} // namespace

QString LocaleFormats::percent(double fraction, const QString& languageCode)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createPercentInstance(icuLocale(languageCode), status));
    if (U_FAILURE(status) || !format || !std::isfinite(fraction))
        return QString::number(std::lround(std::isfinite(fraction) ? fraction * 100 : 0)) + QLatin1Char('%');
    format->setMaximumFractionDigits(0);
    icu::UnicodeString text;
    format->format(fraction, text);
    return toQString(text);
}
