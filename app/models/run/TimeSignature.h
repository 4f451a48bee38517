#pragma once

#include <QString>

// One change of metre of a song, from `time` (seconds).
struct TimeSignature
{
    double time = 0;
    int numerator = 4;
    int denominator = 4;

    QString debugText() const { return QStringLiteral("%1: %2/%3").arg(time).arg(numerator).arg(denominator); }
};
