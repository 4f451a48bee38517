/*
 * Keeps an entry's lane and colour in step with its note number, and builds its debug text with
 * null for absent values.
 */
#include "NoteHit.h"

#include "DrumLanes.h"
#include "models/enums/TimingAccuracyExtension.h"

// Assigning the note field directly would leave position and color at the previous drum's values.
void NoteHit::setNote(int number)
{
    note = number;
    position = DrumLanes::lane(number);
    color = DrumLanes::hitColor(number);
}

QString NoteHit::debugText() const
{
    const auto optionalText = [](const auto& value) {
        return value ? QString::number(*value) : QStringLiteral("null");
    };
    return QStringLiteral("NoteHit{timingAccuracy: %1, time: %2, position: %3, timestamp: %4, note: %5, streak: %6, midi: %7}")
        .arg(timingAccuracyDebugText(timingAccuracy), optionalText(time))
        .arg(position)
        .arg(timestamp)
        .arg(note)
        .arg(optionalText(streak), midi ? midi->debugText() : QStringLiteral("null"));
}
