#pragma once

#include <QString>

// One tempo change of a song: from `time` (seconds) the song runs at `bpm` quarter notes a minute.
struct Tempo
{
    double time = 0;
    double bpm = 0;

    QString debugText() const { return QStringLiteral("%1: %2").arg(time).arg(bpm); }
};
