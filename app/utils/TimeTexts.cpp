/*
 * Formats seconds by cutting off the fraction and splitting off the minutes, which run on past 59:
 * 3725 s gives "62:05".
 */
#include "TimeTexts.h"

#include <cmath>

QString TimeTexts::position(double seconds)
{
    // Tested before the cast, which is undefined for NaN or infinity.
    const long long whole = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
    const long long minutes = whole / 60;
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(whole - 60 * minutes, 2, 10, QLatin1Char('0'));
}

QString TimeTexts::remaining(double seconds) { return QLatin1Char('-') + position(seconds); }
